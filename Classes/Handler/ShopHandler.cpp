/*
 * Settles purchases on the client: both purchase handlers take the cost off the stored gold, show
 * a toast, raise an event for listeners and report the purchase to Countly. The expire-time reply
 * only updates the store.
 */
#include "Handler/ShopHandler.h"

#include "Base/CountlyJni.h"
#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"
#include "Service/GoodsUtil.h"
#include "Util/StringUtil.h"
#include "Util/SaturatingMath.h"

using namespace HandlerSupport;
namespace Shop = Protocol::Shop;

const HandlerRoutes<ShopHandler>& ShopHandler::routes()
{
    static const HandlerRoutes<ShopHandler> table = {
        VH_ROUTE(ShopHandler, Shop::BuyGoodsResponse),
        VH_ROUTE(ShopHandler, Shop::BuyGoodsAndUseResponse),
        VH_ROUTE(ShopHandler, Shop::GetGoldShopExpireTimeResponse),
    };
    return table;
}

namespace {

// The spins a spin pack gives, as its toast says, and the spin resource's goods code.
constexpr int kSpinPackSpins = 7000;
constexpr int kSpinResource = 999900;

} // namespace

void ShopHandler::onMessage(std::shared_ptr<Shop::BuyGoodsResponse> reply)
{
    MemUser* user = store()->getUser();
    // The reply brings the cost, not the new balance, so 500 gold less a cost of 120 leaves 380;
    // applying the same reply twice would charge twice.
    user->money = SaturatingMath::subtract32(user->money, reply->moneyCost);
    const MemGood& goods = reply->goods;
    toastFormat(ToastSuccess, "toast_message_shop_buy_goods_success", {goods.name, StringUtil::intToString(goods.count)});
    // This passes the address of the reply's goods, not a copy, so it is valid only as long as the
    // reply lives.
    raise(GoodsBought, {&reply->goods, reply->mySpinCount});
    CountlyJni::sendEventBuyGoods(goods.gid, reply->buyCount, reply->moneyCost);
}

void ShopHandler::onMessage(std::shared_ptr<Shop::BuyGoodsAndUseResponse> reply)
{
    MemUser* user = store()->getUser();
    user->money = SaturatingMath::subtract32(user->money, reply->moneyCost);
    const std::string spinName = GoodsUtil::getResourceGoodsName(kSpinResource);
    // The count shown is the fixed 7000, not a figure from the reply, so a different pack size
    // needs a change here too.
    toastFormat(ToastSuccess, "toast_message_shop_buy_and_use_goods_success",
                {spinName, StringUtil::intToString(kSpinPackSpins)});
    raise(GoodsBoughtAndUsed, {reply->mySpinCount});
    syncResource();
    CountlyJni::sendEventBuyGoods(reply->goods.gid, reply->buyCount, reply->moneyCost);
}

void ShopHandler::onMessage(std::shared_ptr<Shop::GetGoldShopExpireTimeResponse> reply)
{
    store()->setGoldShopExpireTime(reply->goldShopExpireTime);
}
