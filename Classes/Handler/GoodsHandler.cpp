/*
 * Applies the replies to used goods: it updates queues, buildings and the user record, then tells
 * the screens through events and toasts. Speed-up replies carry a raw queue that is decoded into
 * the type chosen by useType and handed to the progress queue controller. Many of the overloads
 * end with GoodsUsed, raised after the state has changed. Several events carry pointers to locals,
 * to the reply or to store entries, so the order of raising and removing matters.
 */
#include "Handler/GoodsHandler.h"

#include "Service/ProgressQueueController.h"
#include "Service/HandlerHooks.h"
#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"
#include "Util/LocalizationManager.h"

using namespace HandlerSupport;
namespace Goods = Protocol::Goods;

const HandlerRoutes<GoodsHandler>& GoodsHandler::routes()
{
    static const HandlerRoutes<GoodsHandler> table = {
        VH_ROUTE(GoodsHandler, Goods::UseGoodsResponse),
        VH_ROUTE(GoodsHandler, Goods::ChangeCityPositionResponse),
        VH_ROUTE(GoodsHandler, Goods::ChangeCityPositionPointingResponse),
        VH_ROUTE(GoodsHandler, Goods::UseMojiaGoodsResponse),
        VH_ROUTE(GoodsHandler, Goods::UseRapidMarchResponse),
        VH_ROUTE(GoodsHandler, Goods::UseTrainerResponse),
        VH_ROUTE(GoodsHandler, Goods::UseFireBarrelResponse),
        VH_ROUTE(GoodsHandler, Goods::UseTuiEnLingGoodsResponse),
        VH_ROUTE(GoodsHandler, Goods::ChangeUserFlagCharResponse),
        VH_ROUTE(GoodsHandler, Goods::UseAddHeroExpBookResponse),
        VH_ROUTE(GoodsHandler, Goods::UseHeroBufferGoodsResponse),
    };
    return table;
}

namespace {

// The speed-up kinds of "useType".
constexpr int kBuildingSpeedUp = 0;
constexpr int kResearchSpeedUp = 1;
// The same numbers mean different queues in different replies: 0 is a building in
// UseMojiaGoodsResponse but a barrack queue in UseTrainerResponse.
constexpr int kBarrackSpeedUp = 0;
constexpr int kDefenceSpeedUp = 1;
constexpr int kWallKind = 20;
// Upper bound for the index into the "rank_name" texts.
constexpr int kHighestNobility = 11;

} // namespace

void GoodsHandler::onMessage(std::shared_ptr<Goods::UseGoodsResponse> reply)
{
    HandlerHooks::showUseGoods(reply->itemType, reply->value, reply->goods, reply->msg);
    syncResource();
    // The event carries the address of this local copy, so a listener must not keep the pointer
    // after the handler returns.
    MemGood used = reply->goods;
    raise(GoodsUsed, {&used});
}

void GoodsHandler::onMessage(std::shared_ptr<Goods::ChangeCityPositionResponse> reply)
{
    raise(SwitchToCity, {reply->targetCid, 1});
}

void GoodsHandler::onMessage(std::shared_ptr<Goods::ChangeCityPositionPointingResponse> reply)
{
    raise(SwitchToCity, {reply->targetCid, 1});
}

void GoodsHandler::onMessage(std::shared_ptr<Goods::UseMojiaGoodsResponse> reply)
{
    // The reply's queue carries no help id; an asked help stays with the entry.
    if (reply->useType == kBuildingSpeedUp) {
        // The queue is decoded as a building, and the held help id is copied into it before the
        // refresh, since the refresh passes this entry on as the new state.
        MemBuilding building;
        building.decode(reply->queue);
        if (const MemBuilding* held = store()->getBuildingQueue(building.id))
            building.helpId = held->helpId;
        queues()->refreshBuildingQueue(&building, false);
        // The city's own building record is separate from the queue entry and is brought up to
        // date from the same data; if the store has no such building, this step is skipped.
        if (MemBuilding* stored = store()->getBuilding(building.id))
            stored->refresh(building);
    } else if (reply->useType == kResearchSpeedUp) {
        MemTechnicQueue queue;
        queue.decode(reply->queue);
        if (const MemTechnicQueue* held = store()->getTechnicQueue(queue.id))
            queue.helpId = held->helpId;
        queues()->refreshTechnicQueue(&queue, false);
        // Research has its own event in addition to GoodsUsed. A useType that is neither kind
        // changes no queue and raises GoodsUsed alone.
        raise(TechnicQueueSpedUp, {&queue});
    }
    raise(GoodsUsed);
}

void GoodsHandler::onMessage(std::shared_ptr<Goods::UseRapidMarchResponse> reply)
{
    // The held entry is looked up and announced before the queue is refreshed, so listeners can
    // compare the old march with the new one. Refreshing first could leave them with two views of
    // the new state.
    MemReportTroop* before = store()->getTroopQueue(reply->troop.troop.id);
    raise(TroopMarchChanged, {before, &reply->troop});
    queues()->refreshTroopQueue(&reply->troop, false);
    raise(GoodsUsed);
}

void GoodsHandler::onMessage(std::shared_ptr<Goods::UseTrainerResponse> reply)
{
    // Unlike the building and research case, no help id is carried over here; the decoded entry
    // goes to the controller as it is.
    if (reply->useType == kBarrackSpeedUp) {
        MemBarrackQueue queue;
        queue.decode(reply->queue);
        queues()->refreshBarrackQueue(&queue, false);
        raise(BarrackQueueSpedUp, {&queue});
    } else if (reply->useType == kDefenceSpeedUp) {
        MemDefenceQueue queue;
        queue.decode(reply->queue);
        queues()->refreshDefenceQueue(&queue, false);
        raise(DefenceQueueSpedUp, {&queue});
    }
    raise(GoodsUsed);
}

void GoodsHandler::onMessage(std::shared_ptr<Goods::UseFireBarrelResponse> reply)
{
    if (MemBuilding* building = store()->getBuilding(reply->buildingId)) {
        // A burnt wall takes its defences with it.
        if (building->bid == kWallKind)
            queues()->clearDefenceQueues();
        // The level is zeroed and the event raised while the building is still in the store,
        // because listeners receive a pointer to that entry. Removing it first would leave the
        // pointer dangling.
        building->level = 0;
        raise(BuildingWorkFinished, {2, building});
        store()->removeBuilding(reply->buildingId);
    }
    raise(GoodsUsed);
}

void GoodsHandler::onMessage(std::shared_ptr<Goods::UseTuiEnLingGoodsResponse> reply)
{
    store()->getUser()->nobility = reply->nobility;
    // The user keeps the server's value unchanged; only the text index is limited. Nobility 5
    // gives index 5, while 12 or -1 gives index 0.
    const int index = reply->nobility >= 0 && reply->nobility <= kHighestNobility ? reply->nobility : 0;
    LocalizationManager* strings = LocalizationManager::getInstance();
    toastFormat(ToastSuccess, "toast_message_nobility_promoted", {strings->getString("rank_name", index)});
    raise(GoodsUsed);
}

void GoodsHandler::onMessage(std::shared_ptr<Goods::ChangeUserFlagCharResponse> reply)
{
    store()->getUser()->flagchar = reply->newchar;
    toastKey("toast_message_flagchar_changed");
}

void GoodsHandler::onMessage(std::shared_ptr<Goods::UseAddHeroExpBookResponse> reply)
{
    toastFormat(ToastSuccess, "toast_message_hero_addexp_success", {reply->hero.name});
    // The hero is not written to the store here. Listeners get a pointer into the reply, which
    // stays alive while this handler holds it.
    raise(HeroExpAdded, {&reply->hero});
}

void GoodsHandler::onMessage(std::shared_ptr<Goods::UseHeroBufferGoodsResponse> reply)
{
    toastKey("toast_message_hero_add_buffer_success");
    raise(HeroBufferChanged, {&reply->hero});
}
