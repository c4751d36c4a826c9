/*
 * Registers the ten Building replies, among them the finishBuilding one, which the server sends
 * unasked and which therefore needs registering just the same.
 */
#include "Protocol/BuildingMessages.h"

namespace Protocol {
namespace Building {

void registerMessages(MessageRegistry& registry)
{
    addResponses<AllValidResponse, UpgradeResponse, StopUpgradeResponse, UpgradeImmediatelyResponse,
                 DestroyResponse, StopDestroyResponse, FinishBuildingResponse, GetBuildingInfoResponse,
                 GetBuildingDetailInfoResponse, GetBuildingStateRespons>(registry);
}

} // namespace Building
} // namespace Protocol
