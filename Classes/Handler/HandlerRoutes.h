#pragma once
// The dispatch every handler shares: an ordered table of routes, one per response class the
// handler applies; the class brings its wire type and action. A message goes to the typed
// onMessage of each route whose action equals its own, when it is of that route's class;
// every route is tried. A catalogue reply that matches no route and is not one of the
// screen-only replies (Handler/ScreenOnlyReplies.h) logs one line.
//
//   class ArmyHandler : public RoutedHandler<ArmyHandler> {
//   public:
//       static constexpr const char* kType = "Army";
//       static const HandlerRoutes<ArmyHandler>& routes();   // VH_ROUTE(ArmyHandler, Class), ...
//       void onMessage(std::shared_ptr<Protocol::Army::StartDraftQueueRespons> reply);
//   };

#include "Handler/BaseNetHandler.h"

#include <memory>
#include <vector>

namespace HandlerRouting {

constexpr bool sameText(const char* a, const char* b)
{
    return *a == *b && (*a == '\0' || sameText(a + 1, b + 1));
}

template <class R>
bool isA(const AppMessage& message)
{
    return dynamic_cast<const R*>(&message) != nullptr;
}

// The line for a message of the handler's type that no route took; silent for screen-only
// replies and for pairs the catalogue does not know (the HTTP client's own replies).
void noteUnrouted(const AppMessage& message);

} // namespace HandlerRouting

template <class H>
struct HandlerRoute {
    const char* action;
    bool (*accepts)(const AppMessage& message);
    void (*call)(H& handler, const std::shared_ptr<AppMessage>& message);

    bool takes(const AppMessage& message) const { return message.actionRef() == action && accepts(message); }
};

template <class H>
using HandlerRoutes = std::vector<HandlerRoute<H>>;

// Calls H::onMessage with a pointer that shares ownership with the message; the route has
// already checked the class.
template <class H, class R>
void routeTo(H& handler, const std::shared_ptr<AppMessage>& message)
{
    handler.onMessage(std::static_pointer_cast<R>(message));
}

template <class H, class R>
constexpr HandlerRoute<H> makeRoute()
{
    static_assert(HandlerRouting::sameText(H::kType, R::kType), "a route's reply must be of its handler's type");
    return HandlerRoute<H>{R::kAction, &HandlerRouting::isA<R>, &routeTo<H, R>};
}

#define VH_ROUTE(Handler, Response) makeRoute<Handler, Response>()

template <class H>
void dispatchRoutes(H& handler, const HandlerRoutes<H>& routes, const std::shared_ptr<AppMessage>& message)
{
    if (!message || message->typeRef() != handler.getType())
        return;
    bool routed = false;
    for (const HandlerRoute<H>& route : routes) {
        if (route.takes(*message)) {
            route.call(handler, message);
            routed = true;
        }
    }
    if (!routed)
        HandlerRouting::noteUnrouted(*message);
}

// A handler whose dispatch is its route table.
template <class H>
class RoutedHandler : public BaseNetHandler {
public:
    const char* getType() const override { return H::kType; }
    void dispatch(std::shared_ptr<AppMessage> message) override
    {
        dispatchRoutes(static_cast<H&>(*this), H::routes(), message);
    }
    bool routesMessage(const AppMessage& message) const override
    {
        if (message.typeRef() != H::kType)
            return false;
        for (const HandlerRoute<H>& route : H::routes())
            if (route.takes(message))
                return true;
        return false;
    }
};
