#pragma once
// Applies the "Event" replies: the small facts the city bars show between dialogs (sign-in,
// the wheel's free turn, online rewards, event times) and the facts sent after login.

#include "Handler/HandlerRoutes.h"
#include "Protocol/EventMessages.h"

class EventHandler : public RoutedHandler<EventHandler> {
public:
    static constexpr const char* kType = "Event";
    static const HandlerRoutes<EventHandler>& routes();

    void onMessage(std::shared_ptr<Protocol::Event::PlayTurnTableResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Event::GetEventListRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Event::GetOnlineRewardResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Event::GetLoginShowInfoResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Event::SignTodayResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Event::GetOnlineTimeResponse> reply);
};
