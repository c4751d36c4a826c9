#include "Protocol/TestMessages.h"

namespace Protocol {
namespace Test {

void registerMessages(MessageRegistry& registry)
{
    addResponses<TestResponse>(registry);
}

} // namespace Test
} // namespace Protocol
