#pragma once
// The shape every module of the message catalogue keeps.
//
// A module is one header and one source in Protocol/, its classes in Protocol::<Module>:
//   - each class is its field list, named VH_FIELDS_<Module>_<Class>, handed to VH_REQUEST,
//     VH_RESPONSE or (pushed notifications) VH_NOTIFY of Net/MessageFields.h; class names
//     and keys stay exactly as the server and the protocol spell them;
//   - a request's constructor takes its fields in list order; a response's decode reads them;
//   - irregular steps are the class's own afterDecode (defaults when a key is absent) and
//     dumpHook (the debug file, written only through DebugDump);
//   - the source defines `registerMessages(MessageRegistry&)`, which adds every response of
//     the module with addResponses<...> (and notifications with addNotifications<...>); that
//     function is listed once in Protocol/ProtocolModules.cpp.
// Requests are not registered: the factory only builds what arrives.

#include "Net/MessageFields.h"
#include "Net/MessageRegistry.h"
#include "Protocol/DebugDump.h"

// The list of a class without fields: only "type" and "action" travel.
#define VH_NO_FIELDS(F)

namespace Protocol {

template <class... T>
void addResponses(MessageRegistry& registry)
{
    (registry.add<T>(), ...);
}

} // namespace Protocol
