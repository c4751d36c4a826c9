#include "Handler/SchoolHandler.h"

#include "Service/ProgressQueueController.h"
#include "Handler/HandlerSupport.h"

using namespace HandlerSupport;
namespace School = Protocol::School;

void SchoolHandler::dispatch(std::shared_ptr<AppMessage> message)
{
    static const std::vector<HandlerRoute<SchoolHandler>> routes = {
        VH_ROUTE(SchoolHandler, "getWoundedSoldier", School::GetWoundedSoldireResponse),
        VH_ROUTE(SchoolHandler, "cureWoundedSoldier", School::CureWoundedSoldierRespons),
        VH_ROUTE(SchoolHandler, "dismissWoundedSoldier", School::DismissWoundedSoldierRespons),
        VH_ROUTE(SchoolHandler, "startTroop", School::StartTroopRespons),
        VH_ROUTE(SchoolHandler, "getResistTactics", School::GetResistTacticsRespons),
        VH_ROUTE(SchoolHandler, "getAttackTactics", School::GetAttackTacticsRespons),
        VH_ROUTE(SchoolHandler, "getStartTroopInfo", School::GetStartTroopInfoRespons),
        VH_ROUTE(SchoolHandler, "getBattleOperation", School::GetBattleOperationRespons),
        VH_ROUTE(SchoolHandler, "setBattleOperation", School::SetBattleOperationRespons),
        VH_ROUTE(SchoolHandler, "getStartTroopInfoByXY", School::GetStartTroopIndoByXYRespons),
        VH_ROUTE(SchoolHandler, "getEscapeSoldier", School::GetEscapeSoldierRespons),
        VH_ROUTE(SchoolHandler, "callbackEscapeSoldier", School::CallbackEscapeSoldierRespons),
        VH_ROUTE(SchoolHandler, "dismissEscapeSoldier", School::DismissEscapeSoldierRespons),
    };
    dispatchRoutes(*this, routes, message);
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
    sendBuildingState();
}

void SchoolHandler::onMessage(std::shared_ptr<School::StartTroopRespons> reply)
{
    playEffect("music/troop_start.ogg");
    queues()->refreshTroopQueue(&reply->troop, true);
    sendSoldierInfo();
    syncResource();
}

void SchoolHandler::onMessage(std::shared_ptr<School::CallbackEscapeSoldierRespons>)
{
    syncResource();
}
