/*
 * Logs catalogue replies that neither a route nor a screen accounts for.
 */
#include "Handler/HandlerRoutes.h"

#include "Handler/ScreenOnlyReplies.h"
#include "Net/MessageRegistry.h"
#include "Protocol/ProtocolModules.h"

#include "base/Log.h"

namespace HandlerRouting {

void noteUnrouted(const AppMessage& message)
{
    // Either early return keeps the log quiet; a message must pass both checks to be reported.
    if (ScreenOnlyReplies::contains(message))
        return;
    if (!Protocol::catalogue().contains(message.typeRef(), message.actionRef()))
        return;
    engine::log("unrouted reply %s/%s", message.typeRef().c_str(), message.actionRef().c_str());
}

} // namespace HandlerRouting
