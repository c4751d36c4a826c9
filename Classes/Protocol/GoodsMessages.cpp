/*
 * Hands the Goods module's response classes to the registry in one call.
 */
#include "Protocol/GoodsMessages.h"

namespace Protocol {
namespace Goods {

void registerMessages(MessageRegistry& registry)
{
    // The closing three answer no request of this module, yet they need registering like the rest.
    // Order here follows the header, which makes an omission easy to spot.
    addResponses<UseGoodsResponse, GetSingleGoodsResponse, GetGoodsByGidsRespons, GetMojiaGoodsResponse,
                 UseMojiaGoodsResponse, GetTrainersResponse, UseTrainerResponse, GetRapidMarchResponse,
                 UseRapidMarchResponse, GetProductSpeedGoodsResponse, GetHeroExpGoodsListResponse,
                 UseAddHeroExpBookResponse, UseHeroBufferGoodsResponse, ChangeCityPositionResponse,
                 ChangeCityPositionPointingResponse, UseFireBarrelResponse, GetTuiEnLingGoodsResponse,
                 UseTuiEnLingGoodsResponse, ChangeUserFlagCharResponse>(registry);
}

} // namespace Goods
} // namespace Protocol
