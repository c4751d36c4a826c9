/*
 * Hands the two Trick replies to the registry, without the requests.
 */
#include "Protocol/TrickMessages.h"

namespace Protocol {
namespace Trick {

void registerMessages(MessageRegistry& registry)
{
    addResponses<GetTrickListRespons, UseTrickRespons>(registry);
}

} // namespace Trick
} // namespace Protocol
