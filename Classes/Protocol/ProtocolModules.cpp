#include "Protocol/ProtocolModules.h"

#include "Net/MessageRegistry.h"

#include <vector>

// One entry per module of the catalogue: X(<Module>) stands for Protocol::<Module>::
// registerMessages, defined in the module's source. A module that is not built yet is simply
// absent; its replies are dropped as unknown pairs.
#define VH_CATALOGUE_MODULES(X) \
    X(Notify) \
    X(User) \
    X(Building) \
    X(City) \
    X(Army) \
    X(Wall) \
    X(Technic) \
    X(Store) \
    X(Hotel) \
    X(Office) \
    X(School) \
    X(World) \
    X(Market) \
    X(Goods) \
    X(Battle) \
    X(Trick) \
    X(Target) \
    X(Test) \
    X(Qa) \
    X(Task) \
    X(Report) \
    X(Union) \
    X(Chat) \
    X(Mail) \
    X(Rank) \
    X(Friend) \
    X(Buffer) \
    X(Shop) \
    X(Event)

namespace Protocol {

// Declared here, so this file needs none of the module headers.
#define VH_DECLARE_MODULE(Module) namespace Module { void registerMessages(MessageRegistry& registry); }
VH_CATALOGUE_MODULES(VH_DECLARE_MODULE)
#undef VH_DECLARE_MODULE

namespace {

using ModuleRegistration = void (*)(MessageRegistry&);

const std::vector<ModuleRegistration>& moduleList()
{
#define VH_LIST_MODULE(Module) &Module::registerMessages,
    static const std::vector<ModuleRegistration> modules = {VH_CATALOGUE_MODULES(VH_LIST_MODULE)};
#undef VH_LIST_MODULE
    return modules;
}

} // namespace

void registerModules(MessageRegistry& registry)
{
    for (ModuleRegistration registerModule : moduleList())
        registerModule(registry);
}

} // namespace Protocol
