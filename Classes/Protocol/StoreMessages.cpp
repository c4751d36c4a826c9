/*
 * Registers the one reply type of the Store module.
 */
#include "Protocol/StoreMessages.h"

namespace Protocol {
namespace Store {

void registerMessages(MessageRegistry& registry)
{
    addResponses<ModifyStoreRateResponse>(registry);
}

} // namespace Store
} // namespace Protocol
