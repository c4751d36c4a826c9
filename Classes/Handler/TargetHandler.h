#pragma once
// Applies the "Target" replies: a taken target reward reopens the newcomer targets.

#include "Handler/HandlerRoutes.h"
#include "Protocol/TargetMessages.h"

class TargetHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "Target"; }
    void dispatch(std::shared_ptr<AppMessage> message) override;

    void onMessage(std::shared_ptr<Protocol::Target::GetTargetRewardResponse> reply);
    // Read by the asking dialog.
    void onMessage(std::shared_ptr<Protocol::Target::GetTargetListResponse>) {}
};
