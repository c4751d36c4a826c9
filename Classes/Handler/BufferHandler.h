#pragma once
// The "Buffer" replies are read only by the dialogs that asked (each stands on the screen-only
// list); the handler has no route.

#include "Handler/HandlerRoutes.h"
#include "Protocol/BufferMessages.h"

class BufferHandler : public RoutedHandler<BufferHandler> {
public:
    static constexpr const char* kType = "Buffer";
    static const HandlerRoutes<BufferHandler>& routes();
};
