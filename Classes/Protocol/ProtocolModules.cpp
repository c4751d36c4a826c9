#include "Protocol/ProtocolModules.h"

#include "Net/MessageRegistry.h"
#include "Protocol/ErrorResponse.h"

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

std::unique_ptr<AppMessage> makeErrorResponse(const std::string& type, const std::string& action)
{
    return std::make_unique<ErrorResponse>(type, action);
}

} // namespace

void registerErrorResponse(MessageRegistry& registry)
{
    registry.setErrorCreator(&makeErrorResponse);
}

void forEachModule(const std::function<void(const char* name, void (*registerModule)(MessageRegistry&))>& fn)
{
#define VH_VISIT_MODULE(Module) fn(#Module, &Module::registerMessages);
    VH_CATALOGUE_MODULES(VH_VISIT_MODULE)
#undef VH_VISIT_MODULE
}

void registerModules(MessageRegistry& registry)
{
    registerErrorResponse(registry);
    for (ModuleRegistration registerModule : moduleList())
        registerModule(registry);
}

const MessageRegistry& catalogue()
{
    // Built on first use (the network thread's first reply, or a test), never during static
    // initialisation, so no module depends on another file's statics being ready.
    static const MessageRegistry registry = [] {
        MessageRegistry r;
        registerModules(r);
        return r;
    }();
    return registry;
}

} // namespace Protocol
