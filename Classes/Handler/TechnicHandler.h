#pragma once
// Applies the "Technic" replies: research entries in the queue, the player's technic levels,
// the gold of finished and instant research.

#include "Handler/HandlerRoutes.h"
#include "Protocol/TechnicMessages.h"

class TechnicHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "Technic"; }
    void dispatch(std::shared_ptr<AppMessage> message) override;

    void onMessage(std::shared_ptr<Protocol::Technic::StartUpgradeTechnicRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Technic::StopUpgradeTechnicRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Technic::FinishTechnicResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Technic::UpgradeImmediatelyRespons> reply);
    // The detail list is read by the asking dialog.
    void onMessage(std::shared_ptr<Protocol::Technic::GetTechnicDetailInfoRespons>) {}
};
