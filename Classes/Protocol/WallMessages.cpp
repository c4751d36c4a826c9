#include "Protocol/WallMessages.h"

namespace Protocol {
namespace Wall {

void registerMessages(MessageRegistry& registry)
{
    addResponses<StartReinforceQueueRespons, ReinforceQueueImmediatelyRespons, DissolveDefenceRespons,
                 StopReinforceQueueRespons>(registry);
}

} // namespace Wall
} // namespace Protocol
