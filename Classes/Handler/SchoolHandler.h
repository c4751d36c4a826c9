#pragma once
// Applies the drill ground's replies (wire type "Ground"): cured and called-back soldiers,
// and a troop that leaves the city joins the troop queue.

#include "Handler/HandlerRoutes.h"
#include "Protocol/SchoolMessages.h"

class SchoolHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "Ground"; }
    void dispatch(std::shared_ptr<AppMessage> message) override;

    void onMessage(std::shared_ptr<Protocol::School::CureWoundedSoldierRespons> reply);
    void onMessage(std::shared_ptr<Protocol::School::DismissWoundedSoldierRespons> reply);
    void onMessage(std::shared_ptr<Protocol::School::StartTroopRespons> reply);
    void onMessage(std::shared_ptr<Protocol::School::CallbackEscapeSoldierRespons> reply);
    // Replies only the asking dialog reads.
    template <class Reply>
    void onMessage(std::shared_ptr<Reply>) {}
};
