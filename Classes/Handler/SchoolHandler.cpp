/*
 * Follows up the drill ground's replies mainly through the shared sync and send helpers, changing
 * no soldier numbers here. Only the start-troop reply is read; the others serve as a bare signal
 * of success.
 */
#include "Handler/SchoolHandler.h"

#include "Service/ProgressQueueController.h"
#include "Handler/HandlerSupport.h"

using namespace HandlerSupport;
namespace School = Protocol::School;

const HandlerRoutes<SchoolHandler>& SchoolHandler::routes()
{
    static const HandlerRoutes<SchoolHandler> table = {
        VH_ROUTE(SchoolHandler, School::CureWoundedSoldierRespons),
        VH_ROUTE(SchoolHandler, School::DismissWoundedSoldierRespons),
        VH_ROUTE(SchoolHandler, School::StartTroopRespons),
        VH_ROUTE(SchoolHandler, School::CallbackEscapeSoldierRespons),
    };
    return table;
}

void SchoolHandler::onMessage(std::shared_ptr<School::CureWoundedSoldierRespons>)
{
    syncResource();
    sendBuildingState();
    sendSoldierInfo();
    toastKey("toast_message_sure_soldier_success");
}

void SchoolHandler::onMessage(std::shared_ptr<School::DismissWoundedSoldierRespons>)
{
    // Unlike a cure, a dismissal syncs no resources and shows no toast.
    sendBuildingState();
}

void SchoolHandler::onMessage(std::shared_ptr<School::StartTroopRespons> reply)
{
    playEffect("music/troop_start.ogg");
    // The controller gets a pointer into the reply, which the shared_ptr parameter keeps alive for
    // the length of this call.
    queues()->refreshTroopQueue(&reply->troop, true);
    sendSoldierInfo();
    syncResource();
}

void SchoolHandler::onMessage(std::shared_ptr<School::CallbackEscapeSoldierRespons>)
{
    syncResource();
}
