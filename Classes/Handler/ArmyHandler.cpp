/*
 * Turns server replies about soldier drafts into changes of the barrack queue, the player's gold
 * and the draft count. The route table pairs the reply types with the onMessage overloads below.
 * Starting and stopping a draft share refreshRunningDrafts, which reads the reply's queue list; an
 * instant draft touches no queue.
 */
#include "Handler/ArmyHandler.h"

#include "Service/ProgressQueueController.h"
#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"
#include "Net/JsonRead.h"
#include "Util/SaturatingMath.h"

using namespace HandlerSupport;
namespace Army = Protocol::Army;

const HandlerRoutes<ArmyHandler>& ArmyHandler::routes()
{
    static const HandlerRoutes<ArmyHandler> table = {
        VH_ROUTE(ArmyHandler, Army::StartDraftQueueRespons),
        VH_ROUTE(ArmyHandler, Army::DraftQueueImmediatelyRespons),
        VH_ROUTE(ArmyHandler, Army::DissolveSoldierRespons),
        VH_ROUTE(ArmyHandler, Army::StopDraftQueueRespons),
    };
    return table;
}

namespace {

// Only running drafts (state 1) belong in the queue; waiting ones come with later replies.
void refreshRunningDrafts(const Json::Value& data)
{
    // The decoded queue lives for one element only, and its address is what the controller gets. A
    // list with states 1 and 0 refreshes just the first.
    JsonRead::forEachElement(data, "queues", [](const Json::Value& element) {
        MemBarrackQueue queue;
        queue.decode(element);
        if (queue.state == 1)
            queues()->refreshBarrackQueue(&queue, true);
    });
}

void countDraft()
{
    store()->setDraftSoldier(SaturatingMath::add32(store()->getDraftSoldier(), 1));
}

} // namespace

void ArmyHandler::onMessage(std::shared_ptr<Army::StartDraftQueueRespons> reply)
{
    playEffect("music/soldier_build.ogg");
    refreshRunningDrafts(reply->data);
    syncResource();
    sendBuildingState();
    countDraft();
}

void ArmyHandler::onMessage(std::shared_ptr<Army::DraftQueueImmediatelyRespons> reply)
{
    store()->getUser()->money = reply->money;
    toastFormat(ToastSuccess, "toast_message_army_training_complete", {reply->soldierName});
    syncResource();
    countDraft();
}

void ArmyHandler::onMessage(std::shared_ptr<Army::DissolveSoldierRespons>)
{
    syncResource();
    toastKey("toast_message_dissolve_soldier_success");
}

void ArmyHandler::onMessage(std::shared_ptr<Army::StopDraftQueueRespons> reply)
{
    // The stopped draft leaves first; the refresh below then brings in whichever drafts the reply
    // reports as running.
    queues()->removeBarrackQueue(JsonRead::getInt(reply->data, "stopedQid"));
    syncResource();
    refreshRunningDrafts(reply->data);
    sendBuildingState();
}
