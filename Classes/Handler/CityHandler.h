#pragma once
// Applies the "City" replies: taxes, levies and pacifying, the city's new name, gathering
// on fields, troops called back or sent home, the resource synchronisation (which also
// recalibrates the clock), fields and cities given up, and the city's soldiers.

#include "Handler/HandlerRoutes.h"
#include "Protocol/CityMessages.h"

class CityHandler : public RoutedHandler<CityHandler> {
public:
    static constexpr const char* kType = "City";
    static const HandlerRoutes<CityHandler>& routes();

    void onMessage(std::shared_ptr<Protocol::City::ChangeTaxResponse> reply);
    void onMessage(std::shared_ptr<Protocol::City::LevyResourceResponse> reply);
    void onMessage(std::shared_ptr<Protocol::City::PacifyPeopleResponse> reply);
    void onMessage(std::shared_ptr<Protocol::City::ChangeCityNameResponse> reply);
    void onMessage(std::shared_ptr<Protocol::City::GatherFieldStartResponse> reply);
    void onMessage(std::shared_ptr<Protocol::City::GatherFieldEndResponse> reply);
    void onMessage(std::shared_ptr<Protocol::City::GatherAllFieldsStartResponse> reply);
    void onMessage(std::shared_ptr<Protocol::City::GatherAllFieldsEndResponse> reply);
    void onMessage(std::shared_ptr<Protocol::City::CallBackFieldTroopResponse> reply);
    void onMessage(std::shared_ptr<Protocol::City::KickBackFieldTroopResponse> reply);
    void onMessage(std::shared_ptr<Protocol::City::SynchCityResourceResponse> reply);
    void onMessage(std::shared_ptr<Protocol::City::DiscardFieldResponse> reply);
    void onMessage(std::shared_ptr<Protocol::City::DiscardCityResponse> reply);
    void onMessage(std::shared_ptr<Protocol::City::GetCitySoldierInfoRespons> reply);
    void onMessage(std::shared_ptr<Protocol::City::GetCitySoldierRespons> reply);
};
