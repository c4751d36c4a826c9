/*
 * Hands the Event module's response classes to the registry in one call.
 */
#include "Protocol/EventMessages.h"

namespace Protocol {
namespace Event {

void registerMessages(MessageRegistry& registry)
{
    // A response class left out of this list still compiles, but it is not registered here.
    // Requests stay out, being sent and not received.
    addResponses<GetEventListRespons, GetSoldierKillInfoRespons, GetUnionKillRankRespons,
                 GetNewComerRewardListRespons, GetPayConsumeInfoRespons, ReceivePayConsumeRewardRespons,
                 GetKingdomRoadInfoRespons, GetSignInfoResponse, SignTodayResponse, GetSignCountRewardResponse,
                 GetSignTodayInfoResponse, GetOnlineRewardInfoResponse, GetOnlineRewardResponse,
                 GetOnlineTimeResponse, GetTurnTableResponse, PlayTurnTableResponse, GameNewsResponse,
                 GetLoginShowInfoResponse, GetGcmRegSettingResponse, SettingGcmRegResponse>(registry);
}

} // namespace Event
} // namespace Protocol
