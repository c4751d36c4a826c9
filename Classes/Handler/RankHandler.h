#pragma once
// The "Rank" replies are read only by the leaderboard dialogs (each stands on the screen-only
// list); the handler has no route.

#include "Handler/HandlerRoutes.h"
#include "Protocol/RankMessages.h"

class RankHandler : public RoutedHandler<RankHandler> {
public:
    static constexpr const char* kType = "Rank";
    static const HandlerRoutes<RankHandler>& routes();
};
