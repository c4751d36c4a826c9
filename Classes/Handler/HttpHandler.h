#pragma once
// Applies the "Http" messages the HTTP client puts into the received queue: a chat
// translation goes to the chat rows. Account-server replies are the log-on scene's.

#include "Handler/HandlerRoutes.h"
#include "Protocol/HttpResponses.h"

class HttpHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "Http"; }
    void dispatch(std::shared_ptr<AppMessage> message) override;

    void onMessage(std::shared_ptr<Protocol::Http::GetTranslateRespons> reply);
};
