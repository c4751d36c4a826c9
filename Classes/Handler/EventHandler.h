#pragma once
// Applies the "Event" replies: the small facts the city bars show between dialogs (sign-in,
// the wheel's free turn, online rewards, event times) and the facts sent after login.

#include "Handler/HandlerRoutes.h"
#include "Protocol/EventMessages.h"

class EventHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "Event"; }
    void dispatch(std::shared_ptr<AppMessage> message) override;

    void onMessage(std::shared_ptr<Protocol::Event::PlayTurnTableResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Event::GetEventListRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Event::GetOnlineRewardResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Event::GetLoginShowInfoResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Event::SignTodayResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Event::GetOnlineTimeResponse> reply);
    // Replies only the asking dialog reads.
    template <class Reply>
    void onMessage(std::shared_ptr<Reply>) {}
};
