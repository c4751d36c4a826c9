#pragma once
// The "Friend" replies are read only by the friend dialogs (each stands on the screen-only
// list); the handler has no route.

#include "Handler/HandlerRoutes.h"
#include "Protocol/FriendMessages.h"

class FriendHandler : public RoutedHandler<FriendHandler> {
public:
    static constexpr const char* kType = "Friend";
    static const HandlerRoutes<FriendHandler>& routes();
};
