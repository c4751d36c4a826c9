#pragma once
// Applies the "Wall" replies: wall defences enter and leave the defence queue, the gold of an
// instant build, and the wall draft count.

#include "Handler/HandlerRoutes.h"
#include "Protocol/WallMessages.h"

class WallHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "Wall"; }
    void dispatch(std::shared_ptr<AppMessage> message) override;

    void onMessage(std::shared_ptr<Protocol::Wall::StartReinforceQueueRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Wall::ReinforceQueueImmediatelyRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Wall::DissolveDefenceRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Wall::StopReinforceQueueRespons> reply);
};
