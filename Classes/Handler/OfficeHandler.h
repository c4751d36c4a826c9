#pragma once
// Applies the "Office" replies: the city's chief, the hero counts of the city and the player,
// the heroes with points to spend, and the success toasts of the recruit hall.

#include "Handler/HandlerRoutes.h"
#include "Protocol/OfficeMessages.h"

class OfficeHandler : public RoutedHandler<OfficeHandler> {
public:
    static constexpr const char* kType = "Office";
    static const HandlerRoutes<OfficeHandler>& routes();

    void onMessage(std::shared_ptr<Protocol::Office::SetCityChiefResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Office::DismissHeroResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Office::ReleaseHeroResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Office::SureSummonHeroResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Office::SureCallbackHeroResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Office::AddHeroPointResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Office::ClearHeroPointResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Office::GetHeroListWithLargessRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Office::LargessHeroResponse> reply);
};
