/*
 * Registers the shop's five reply types, so this list must grow with each new response class.
 */
#include "Protocol/ShopMessages.h"

namespace Protocol {
namespace Shop {

void registerMessages(MessageRegistry& registry)
{
    addResponses<GetShopInfoByTypeResponse, GetShopInfoByGidsResponse, BuyGoodsResponse, BuyGoodsAndUseResponse,
                 GetGoldShopExpireTimeResponse>(registry);
}

} // namespace Shop
} // namespace Protocol
