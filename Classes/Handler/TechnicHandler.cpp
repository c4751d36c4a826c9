/*
 * Carries research replies into the technic queue, the stored technic levels and the player's
 * gold. Start, stop and instant upgrade each hand the store the levels from the reply's list,
 * while a finished research updates a single technic from its queue entry. Queue changes go
 * through the queue controller.
 */
#include "Handler/TechnicHandler.h"

#include "Service/ProgressQueueController.h"
#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"
#include "Model/MemArmyOffer.h"
#include "Net/JsonRead.h"
#include "Service/CollegeUtil.h"
#include "Util/LocalizationManager.h"

using namespace HandlerSupport;
namespace Technic = Protocol::Technic;

const HandlerRoutes<TechnicHandler>& TechnicHandler::routes()
{
    static const HandlerRoutes<TechnicHandler> table = {
        VH_ROUTE(TechnicHandler, Technic::StartUpgradeTechnicRespons),
        VH_ROUTE(TechnicHandler, Technic::StopUpgradeTechnicRespons),
        VH_ROUTE(TechnicHandler, Technic::FinishTechnicResponse),
        VH_ROUTE(TechnicHandler, Technic::UpgradeImmediatelyRespons),
    };
    return table;
}

namespace {

// The player's technic levels as the reply's "techList" gives them, in reply order.
void refreshTechnics(const Json::Value& data)
{
    // The levels are gathered first and handed over in one call; if no element is visited, the
    // store still gets an empty list.
    std::vector<MemSysTechnic> technics;
    JsonRead::forEachElement(data, "techList", [&technics](const Json::Value& element) {
        MemCollegeTech tech;
        tech.decode(element);
        MemSysTechnic owned;
        owned.cid = tech.cid;
        owned.level = tech.level;
        owned.tid = tech.tid;
        technics.push_back(owned);
    });
    store()->refreshSysTech(technics);
}

} // namespace

void TechnicHandler::onMessage(std::shared_ptr<Technic::StartUpgradeTechnicRespons> reply)
{
    playEffect("music/research_start.ogg");
    // A reply without a queue entry leaves the queue alone, but the syncs and the level refresh
    // below still run.
    if (JsonRead::has(reply->data, "queue")) {
        MemTechnicQueue queue;
        queue.decode(JsonRead::member(reply->data, "queue"));
        // The entry is a local, so its address must not be kept beyond this call.
        queues()->refreshTechnicQueue(&queue, true);
    }
    syncResource();
    sendBuildingState();
    refreshTechnics(reply->data);
}

void TechnicHandler::onMessage(std::shared_ptr<Technic::StopUpgradeTechnicRespons> reply)
{
    queues()->removeTechnicQueueByTid(JsonRead::getInt(reply->data, "stopedTid"));
    syncResource();
    sendBuildingState();
    refreshTechnics(reply->data);
}

void TechnicHandler::onMessage(std::shared_ptr<Technic::FinishTechnicResponse> reply)
{
    MemTechnicQueue& queue = reply->technic;
    // This reply holds one technic, not a list, so the overload for a single technic is used. It
    // runs before the event, so listeners can already read the new level.
    store()->refreshSysTech(queue.cid, queue.id, queue.level, queue.tid);
    raise(TechnicFinished, {queue.tid});
    queues()->refreshTechnicQueue(&queue, false);
    // The reply gives the whole balance, so it is assigned, not added or subtracted.
    store()->getUser()->money = reply->userMoney;
    sendBuildingState();
}

void TechnicHandler::onMessage(std::shared_ptr<Technic::UpgradeImmediatelyRespons> reply)
{
    store()->getUser()->money = JsonRead::getInt(reply->data, "money");
    syncResource();
    refreshTechnics(reply->data);
    // The name is looked up from the tid that CollegeUtil holds, not from the reply, so that tid
    // must still be the upgraded technic when the reply arrives.
    const std::string name = CollegeUtil::getTechName(CollegeUtil::getUpgradeNowTid());
    // This text is a printf-style format with one %s.
    toast(ToastSuccess, LocalizationManager::getInstance()->getFormattedString("toast_message_technic_upgrade_success", {name}));
}
