#pragma once
// The "Rank" replies are read only by the leaderboard dialogs; the handler routes them and
// changes nothing.

#include "Handler/HandlerRoutes.h"
#include "Protocol/RankMessages.h"

class RankHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "Rank"; }
    void dispatch(std::shared_ptr<AppMessage> message) override;

    template <class Reply>
    void onMessage(std::shared_ptr<Reply>) {}
};
