#pragma once
// Applies the "Hotel" replies: a hired hero counts in the city and for the player; an inquiry
// refreshes the player's record.

#include "Handler/HandlerRoutes.h"
#include "Protocol/HotelMessages.h"

class HotelHandler : public RoutedHandler<HotelHandler> {
public:
    static constexpr const char* kType = "Hotel";
    static const HandlerRoutes<HotelHandler>& routes();

    void onMessage(std::shared_ptr<Protocol::Hotel::ResetRecruitHeroResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Hotel::RecruitHeroResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Hotel::RecruitStarHeroRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Hotel::AskDetailRespons> reply);
};
