/*
 * Registers the five Battle replies, so that the registry can build each of them when it arrives.
 */
#include "Protocol/BattleMessages.h"

namespace Protocol {
namespace Battle {

void registerMessages(MessageRegistry& registry)
{
    addResponses<GetBattleDataResponse, SetSoldierTacticsResponse, SetAllSoldierNextStepTacticsResponse,
                 SetAllSoldierNextStepDiffrentTacticsResponse, EndCurrentRoundCommandResponse>(registry);
}

} // namespace Battle
} // namespace Protocol
