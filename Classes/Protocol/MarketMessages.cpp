/*
 * Hands the Market replies to the registry; a new reply class has to be added to the list below as
 * well.
 */
#include "Protocol/MarketMessages.h"

namespace Protocol {
namespace Market {

void registerMessages(MessageRegistry& registry)
{
    addResponses<BuyFromMerchantResponse, SellToMerchantResponse, GetUserBuyListRespons, BuyFromUserRespons,
                 GetUserSellDataRespons, SellToUserRespons, DoGetCityTradeRespons, CancelSellRespons,
                 AccelerateSellRespons>(registry);
}

} // namespace Market
} // namespace Protocol
