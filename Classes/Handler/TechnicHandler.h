#pragma once
// Applies the "Technic" replies: research entries in the queue, the player's technic levels,
// the gold of finished and instant research.

#include "Handler/HandlerRoutes.h"
#include "Protocol/TechnicMessages.h"

class TechnicHandler : public RoutedHandler<TechnicHandler> {
public:
    static constexpr const char* kType = "Technic";
    static const HandlerRoutes<TechnicHandler>& routes();

    void onMessage(std::shared_ptr<Protocol::Technic::StartUpgradeTechnicRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Technic::StopUpgradeTechnicRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Technic::FinishTechnicResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Technic::UpgradeImmediatelyRespons> reply);
};
