#include "Protocol/ProtocolModules.h"

#include "Net/MessageRegistry.h"

#include <vector>

namespace Protocol {

namespace {

using ModuleRegistration = void (*)(MessageRegistry&);

// One line per module: `&User::registerMessages,` with its header included above. A module
// that is not built yet is simply absent; its replies are dropped as unknown pairs.
const std::vector<ModuleRegistration>& moduleList()
{
    static const std::vector<ModuleRegistration> modules = {
    };
    return modules;
}

} // namespace

void registerModules(MessageRegistry& registry)
{
    for (ModuleRegistration registerModule : moduleList())
        registerModule(registry);
}

} // namespace Protocol
