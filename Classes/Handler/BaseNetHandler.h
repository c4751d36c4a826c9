#pragma once
// The base of the response handlers: one per wire type, applying that type's responses to
// the player's state on the game thread before the waiting dialog hears of them.

#include "Net/AppMessage.h"

#include <memory>

class BaseNetHandler {
public:
    virtual ~BaseNetHandler() = default;

    // The wire type served, e.g. "User" (the drill ground's handler answers "Ground").
    virtual const char* getType() const = 0;
    // Applies one non-error message of that type; an action the handler does not know is
    // ignored.
    virtual void dispatch(std::shared_ptr<AppMessage> message) { (void)message; }
    // Whether a route of this handler applies the message (the route check walks the
    // catalogue with one message of each pair).
    virtual bool routesMessage(const AppMessage& message) const
    {
        (void)message;
        return false;
    }
};
