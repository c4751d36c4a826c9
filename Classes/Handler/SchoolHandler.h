#pragma once
// Applies the drill ground's replies (wire type "Ground"): cured and called-back soldiers,
// and a troop that leaves the city joins the troop queue.

#include "Handler/HandlerRoutes.h"
#include "Protocol/SchoolMessages.h"

class SchoolHandler : public RoutedHandler<SchoolHandler> {
public:
    static constexpr const char* kType = "Ground";
    static const HandlerRoutes<SchoolHandler>& routes();

    void onMessage(std::shared_ptr<Protocol::School::CureWoundedSoldierRespons> reply);
    void onMessage(std::shared_ptr<Protocol::School::DismissWoundedSoldierRespons> reply);
    void onMessage(std::shared_ptr<Protocol::School::StartTroopRespons> reply);
    void onMessage(std::shared_ptr<Protocol::School::CallbackEscapeSoldierRespons> reply);
};
