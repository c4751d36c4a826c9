#pragma once
// The dispatch every handler shares: an ordered table of (action, response class) routes.
// A message goes to the typed onMessage of each route whose action equals its own, when it is
// of that route's class; every route is tried, and a message that matches none is ignored.

#include "Handler/BaseNetHandler.h"

#include <memory>
#include <vector>

template <class H>
struct HandlerRoute {
    const char* action;
    void (*call)(H& handler, const std::shared_ptr<AppMessage>& message);
};

// Calls H::onMessage with a pointer that shares ownership with the message, when the message
// is of class R.
template <class H, class R>
void routeTo(H& handler, const std::shared_ptr<AppMessage>& message)
{
    if (auto typed = std::dynamic_pointer_cast<R>(message))
        handler.onMessage(std::move(typed));
}

template <class H>
void dispatchRoutes(H& handler, const std::vector<HandlerRoute<H>>& routes, const std::shared_ptr<AppMessage>& message)
{
    if (!message || message->typeRef() != handler.getType())
        return;
    for (const HandlerRoute<H>& route : routes)
        if (message->actionRef() == route.action)
            route.call(handler, message);
}

#define VH_ROUTE(Handler, action, Response) HandlerRoute<Handler>{action, &routeTo<Handler, Response>}
