#pragma once
// Applies the "Hotel" replies: a hired hero counts in the city and for the player; an inquiry
// refreshes the player's record.

#include "Handler/HandlerRoutes.h"
#include "Protocol/HotelMessages.h"

class HotelHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "Hotel"; }
    void dispatch(std::shared_ptr<AppMessage> message) override;

    void onMessage(std::shared_ptr<Protocol::Hotel::ResetRecruitHeroResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Hotel::RecruitHeroResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Hotel::RecruitStarHeroRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Hotel::AskDetailRespons> reply);
    // Replies only the asking dialog reads.
    template <class Reply>
    void onMessage(std::shared_ptr<Reply>) {}
};
