#pragma once
// Applies the "Trick" replies: a trick used tells the buffer and trick panels.

#include "Handler/HandlerRoutes.h"
#include "Protocol/TrickMessages.h"

class TrickHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "Trick"; }
    void dispatch(std::shared_ptr<AppMessage> message) override;

    void onMessage(std::shared_ptr<Protocol::Trick::UseTrickRespons> reply);
    // The trick list is read by the asking dialog.
    void onMessage(std::shared_ptr<Protocol::Trick::GetTrickListRespons>) {}
};
