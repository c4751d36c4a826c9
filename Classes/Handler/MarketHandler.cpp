/*
 * Applies the market replies along two paths. Merchant trades carry the city's new resources,
 * which are stored at once together with the locally charged fee. Replies about trades between
 * players raise an event first and then ask the server for fresh resources, and in most cases for
 * the building state too.
 */
#include "Handler/MarketHandler.h"

#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"
#include "Util/SaturatingMath.h"

using namespace HandlerSupport;
namespace Market = Protocol::Market;

const HandlerRoutes<MarketHandler>& MarketHandler::routes()
{
    static const HandlerRoutes<MarketHandler> table = {
        VH_ROUTE(MarketHandler, Market::BuyFromMerchantResponse),
        VH_ROUTE(MarketHandler, Market::SellToMerchantResponse),
        VH_ROUTE(MarketHandler, Market::SellToUserRespons),
        VH_ROUTE(MarketHandler, Market::BuyFromUserRespons),
        VH_ROUTE(MarketHandler, Market::AccelerateSellRespons),
        VH_ROUTE(MarketHandler, Market::CancelSellRespons),
    };
    return table;
}

namespace {

// What every trade with the merchant costs, charged when its reply arrives.
constexpr int kMerchantFee = 100;

// Shared by buying and selling, which differ only in their toast text.
void merchantTraded(const MemCityResource& resource, const char* toastKeyName)
{
    store()->getCityResource()->refresh(resource);
    MemUser* user = store()->getUser();
    // The fee is deducted here and not read from the reply: 250 money becomes 150. Calling this
    // twice for one trade would charge it twice.
    user->money = SaturatingMath::subtract32(user->money, kMerchantFee);
    toastKey(toastKeyName);
}

} // namespace

void MarketHandler::onMessage(std::shared_ptr<Market::BuyFromMerchantResponse> reply)
{
    merchantTraded(reply->cityResource, "market_merchant_txt_buy_success");
}

void MarketHandler::onMessage(std::shared_ptr<Market::SellToMerchantResponse> reply)
{
    merchantTraded(reply->cityResource, "market_merchant_txt_sell_success");
}

void MarketHandler::onMessage(std::shared_ptr<Market::SellToUserRespons>)
{
    raise(SoldToPlayer);
    sendBuildingState();
    syncResource();
}

void MarketHandler::onMessage(std::shared_ptr<Market::BuyFromUserRespons> reply)
{
    // Passes the trade's id so that listeners can tell which offer was bought.
    raise(BoughtFromPlayer, {reply->trade.id});
    sendBuildingState();
    syncResource();
}

void MarketHandler::onMessage(std::shared_ptr<Market::AccelerateSellRespons>)
{
    // Speeding up a sale syncs resources but does not request the building state.
    raise(SellAccelerated);
    syncResource();
}

void MarketHandler::onMessage(std::shared_ptr<Market::CancelSellRespons>)
{
    raise(SellEnded);
    sendBuildingState();
    syncResource();
}
