/*
 * Registers the four Qa reply classes, including those that carry no fields.
 */
#include "Protocol/QaMessages.h"

namespace Protocol {
namespace Qa {

void registerMessages(MessageRegistry& registry)
{
    addResponses<AddResourceResponse, AddAllGoodsResponse, CompleteTaskRespons, AddSoldierResponse>(registry);
}

} // namespace Qa
} // namespace Protocol
