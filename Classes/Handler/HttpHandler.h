#pragma once
// Applies the "Http" messages the HTTP client puts into the received queue: a chat
// translation goes to the chat rows. Account-server replies are the log-on scene's.

#include "Handler/HandlerRoutes.h"
#include "Protocol/HttpResponses.h"

class HttpHandler : public RoutedHandler<HttpHandler> {
public:
    static constexpr const char* kType = "Http";
    static const HandlerRoutes<HttpHandler>& routes();

    void onMessage(std::shared_ptr<Protocol::Http::GetTranslateRespons> reply);
};
