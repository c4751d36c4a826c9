/*
 * Carries the wall defence replies into the defence queue, the user's money and the draft count in
 * the store. Starting a build and finishing one at once each count one draft, while dissolving and
 * stopping leave the count alone. Every handler here also asks for a resource sync.
 */
#include "Handler/WallHandler.h"

#include "Service/ProgressQueueController.h"
#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"
#include "Net/JsonRead.h"
#include "Util/SaturatingMath.h"

using namespace HandlerSupport;
namespace Wall = Protocol::Wall;

const HandlerRoutes<WallHandler>& WallHandler::routes()
{
    static const HandlerRoutes<WallHandler> table = {
        VH_ROUTE(WallHandler, Wall::StartReinforceQueueRespons),
        VH_ROUTE(WallHandler, Wall::ReinforceQueueImmediatelyRespons),
        VH_ROUTE(WallHandler, Wall::DissolveDefenceRespons),
        VH_ROUTE(WallHandler, Wall::StopReinforceQueueRespons),
    };
    return table;
}

namespace {

void countDefenceDraft()
{
    // Saturating, so a count at 2147483647 stays there instead of wrapping to a negative number.
    store()->setDraftDefence(SaturatingMath::add32(store()->getDraftDefence(), 1));
}

} // namespace

void WallHandler::onMessage(std::shared_ptr<Wall::StartReinforceQueueRespons> reply)
{
    playEffect("music/defence_build.ogg");
    JsonRead::forEachElement(reply->data, "queues", [](const Json::Value& element) {
        // The record lives only for this element. One whose state is not 1 is decoded and dropped
        // without touching the queue.
        MemDefenceQueue queue;
        queue.decode(element);
        if (queue.state == 1)
            queues()->refreshDefenceQueue(&queue, true);
    });
    syncResource();
    countDefenceDraft();
}

void WallHandler::onMessage(std::shared_ptr<Wall::ReinforceQueueImmediatelyRespons> reply)
{
    store()->getUser()->money = reply->money;
    toastFormat(ToastSuccess, "toast_message_defence_build_complete", {reply->defenceName});
    syncResource();
    countDefenceDraft();
}

void WallHandler::onMessage(std::shared_ptr<Wall::DissolveDefenceRespons>)
{
    syncResource();
    toastKey("toast_message_dissolve_defence_success");
}

void WallHandler::onMessage(std::shared_ptr<Wall::StopReinforceQueueRespons> reply)
{
    // The key must match the reply letter for letter, including its spelling.
    queues()->removeDefenceQueue(JsonRead::getInt(reply->data, "stopedQid"));
    syncResource();
}
