#pragma once
// Applies the "Target" replies: a taken target reward reopens the newcomer targets.

#include "Handler/HandlerRoutes.h"
#include "Protocol/TargetMessages.h"

class TargetHandler : public RoutedHandler<TargetHandler> {
public:
    static constexpr const char* kType = "Target";
    static const HandlerRoutes<TargetHandler>& routes();

    void onMessage(std::shared_ptr<Protocol::Target::GetTargetRewardResponse> reply);
};
