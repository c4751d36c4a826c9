#pragma once
// Applies the "Trick" replies: a trick used tells the buffer and trick panels.

#include "Handler/HandlerRoutes.h"
#include "Protocol/TrickMessages.h"

class TrickHandler : public RoutedHandler<TrickHandler> {
public:
    static constexpr const char* kType = "Trick";
    static const HandlerRoutes<TrickHandler>& routes();

    void onMessage(std::shared_ptr<Protocol::Trick::UseTrickRespons> reply);
};
