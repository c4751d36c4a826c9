/*
 * Hands the sixteen Office response classes to the message registry; the request classes need no
 * entry there.
 */
#include "Protocol/OfficeMessages.h"

namespace Protocol {
namespace Office {

void registerMessages(MessageRegistry& registry)
{
    // A response class left out of this list has no entry, and its replies count as unknown.
    addResponses<GetHeroDetailResponse, GetHeroListWithLargessRespons, AddHeroPointResponse, ClearHeroPointResponse,
                 ChangeHeroNameResponse, GetLargessInfoResponse, GetHeroBufferGoodsResponse, LargessHeroResponse,
                 DismissHeroResponse, ReleaseHeroResponse, TrySummonHeroResponse, SureSummonHeroResponse,
                 GetCallbackHeroListResponse, TryCallbackHeroResponse, SureCallbackHeroResponse,
                 SetCityChiefResponse>(registry);
}

} // namespace Office
} // namespace Protocol
