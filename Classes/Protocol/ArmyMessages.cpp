/*
 * Adds the four Army replies to the registry, so that arriving ones can be built.
 */
#include "Protocol/ArmyMessages.h"

namespace Protocol {
namespace Army {

void registerMessages(MessageRegistry& registry)
{
    addResponses<StartDraftQueueRespons, DraftQueueImmediatelyRespons, DissolveSoldierRespons,
                 StopDraftQueueRespons>(registry);
}

} // namespace Army
} // namespace Protocol
