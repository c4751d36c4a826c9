#pragma once
// Applies the "Wall" replies: wall defences enter and leave the defence queue, the gold of an
// instant build, and the wall draft count.

#include "Handler/HandlerRoutes.h"
#include "Protocol/WallMessages.h"

class WallHandler : public RoutedHandler<WallHandler> {
public:
    static constexpr const char* kType = "Wall";
    static const HandlerRoutes<WallHandler>& routes();

    void onMessage(std::shared_ptr<Protocol::Wall::StartReinforceQueueRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Wall::ReinforceQueueImmediatelyRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Wall::DissolveDefenceRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Wall::StopReinforceQueueRespons> reply);
};
