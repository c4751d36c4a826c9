/*
 * Watches five kinds of timed queue, asks the server to complete entries whose end time has
 * passed, and applies the answers. For each kind it keeps, by queue id, a set of requested
 * entries, a wait in milliseconds and a retry count. checkPerFrame sends a request for a due entry
 * once and marks it; handleCompleteQueue either finishes the entry or sets a growing wait, then
 * lifts the mark so that the entry can be asked for again. The refresh and remove methods change
 * the DataManager tables first and raise the matching logic event afterwards, so listeners read
 * the new state.
 */
#include "Service/ProgressQueueController.h"

#include "Service/GameServices.h"
#include "Base/LocalStoreManager.h"
#include "Service/CollegeUtil.h"
#include "Service/ServiceHooks.h"
#include "Model/DataManager.h"
#include "Protocol/BuildingMessages.h"
#include "Protocol/UserMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Util/StringUtil.h"

#include <memory>

namespace {

constexpr int kToastSuccess = 1;
// A troop in this state is passed over by checkPerFrame even when its end time has gone by.
constexpr int kTroopStateNeverChecked = 4;
constexpr int kBuildingStateUpgrade = 1;
constexpr int kBuildingStateDemolition = 2;
constexpr int kRatedBuildingKind = 6;
constexpr int kWallKind = 20;

void raise(LogicTriggerEvent event, const TriggerArgs& args = TriggerArgs())
{
    GameServices::getInstance()->getLogicMessageController()->trigger(event, args);
}

DataManager* store()
{
    return DataManager::getInstance();
}

// The localized format with its one placeholder filled by name.
void toastSuccess(const char* key, const std::string& name)
{
    ServiceHooks::showToast(kToastSuccess, LocalizationManager::getInstance()->formatString(key, {name}));
}

// The kinds in the order they are checked each frame.
constexpr int kCheckOrder[] = {
    ProgressQueueController::QueueBuilding, ProgressQueueController::QueueDefence,
    ProgressQueueController::QueueTraining, ProgressQueueController::QueueResearch,
    ProgressQueueController::QueueTroop,
};

} // namespace

ProgressQueueController::ProgressQueueController()
    : m_buildingName(&StringUtil::getBuildingNameString), m_technicName(&CollegeUtil::getTechName)
{
}

void ProgressQueueController::init()
{
    reset();
}

void ProgressQueueController::reset()
{
    // Drops the requested marks too, which the refreshAll methods keep, so an entry that is still
    // due is asked for again at the next check.
    for (KindState& kind : m_kinds)
        kind = KindState();
}

ProgressQueueController::KindState* ProgressQueueController::state(int queueType)
{
    // Kinds 1 to 5 map to slots 0 to 4 and any other number gives null. checkDue, retryLater and
    // forget use the result unchecked, so they may only be called with a valid kind.
    return queueType >= 1 && queueType <= 5 ? &m_kinds[queueType - 1] : nullptr;
}

const ProgressQueueController::KindState* ProgressQueueController::state(int queueType) const
{
    return queueType >= 1 && queueType <= 5 ? &m_kinds[queueType - 1] : nullptr;
}

// nowSeconds must be on the same clock as the stored end times, while frameMillis is the time
// since the last call and only runs down waits. An entry is due from the very second of its end
// time.
void ProgressQueueController::checkPerFrame(int64_t nowSeconds, double frameMillis)
{
    DataManager* data = store();
    for (int queueType : kCheckOrder) {
        switch (queueType) {
        case QueueBuilding:
            // The loop runs over the store's own table, so entries must not be removed from it
            // while checkDue sends a request.
            for (const auto& entry : data->getBuildingQueueTable())
                if (entry.second->stateEndtime <= nowSeconds)
                    checkDue(queueType, entry.second->id, frameMillis);
            break;
        case QueueDefence:
            for (const auto& entry : data->getDefenceQueueTable())
                if (entry.second->stateEndTime <= nowSeconds)
                    checkDue(queueType, entry.second->qid, frameMillis);
            break;
        case QueueTraining:
            for (const auto& entry : data->getBarrackQueueTable())
                if (entry.second->stateEndTime <= nowSeconds)
                    checkDue(queueType, entry.second->qid, frameMillis);
            break;
        case QueueResearch:
            for (const auto& entry : data->getTechnicQueueTable())
                if (entry.second->stateEndtime <= nowSeconds)
                    checkDue(queueType, entry.second->id, frameMillis);
            break;
        case QueueTroop:
            for (const auto& entry : data->getTroopQueueTable()) {
                const MemTroop& troop = entry.second->troop;
                if (troop.state != kTroopStateNeverChecked && troop.endtime <= nowSeconds)
                    checkDue(queueType, troop.id, frameMillis);
            }
            break;
        default:
            break;
        }
    }
}

void ProgressQueueController::checkDue(int queueType, int id, double frameMillis)
{
    KindState& kind = *state(queueType);
    auto wait = kind.wait.find(id);
    // A wait at or below zero no longer blocks, but its entry stays until forget removes it or
    // retryLater overwrites it.
    if (wait != kind.wait.end() && wait->second > 0) {
        // The call that uses up the wait still returns, and the request goes out on the next one.
        // With 1000 ms and frames of 16 ms, the 63rd call leaves -8 and the 64th sends. The cast
        // drops fractions, so 983.3 is kept as 983.
        wait->second = static_cast<int64_t>(static_cast<double>(wait->second) - frameMillis);
        return;
    }
    // Without this mark a due entry would send a new request every frame until its answer came.
    if (kind.requested.count(id))
        return;
    kind.requested.insert(id);
    // The kind's number goes into the request as it stands, so renumbering the kinds would change
    // what is sent.
    ServiceHooks::sendRequest(
        std::make_shared<Protocol::User::CompleteQueueRequest>(store()->getCurrentCityId(), id, queueType));
}

// Wait before try n, growing as 2^n - 1 seconds: 1 gives 1000 ms, 2 gives 3000 ms, 3 gives 7000
// ms. At the cap of 52 the product is about 4.5e18, still below the int64_t limit of about 9.2e18.
int64_t ProgressQueueController::getWaitMillis(int n)
{
    // No upper bound is set by the protocol; the shift is kept inside 64 bits.
    if (n <= 0)
        return 0;
    if (n > 52)
        n = 52;
    return SaturatingMath::secondsToMillis((int64_t(1) << n) - 1);
}

int ProgressQueueController::incAndGetRetryCount(int queueType, int id)
{
    KindState* kind = state(queueType);
    if (!kind)
        return 1;
    // A missing id starts at 0 through operator[], so the first failure returns 1. An unknown kind
    // also returns 1, but nothing is stored.
    return ++kind->retry[id];
}

void ProgressQueueController::resetRetryCount(int queueType, int id)
{
    if (KindState* kind = state(queueType))
        kind->retry.erase(id);
}

void ProgressQueueController::retryLater(int queueType, int id)
{
    // The count is raised first and the new count picks the wait, so failures in a row wait 1, 3,
    // then 7 seconds.
    state(queueType)->wait[id] = getWaitMillis(incAndGetRetryCount(queueType, id));
}

// Clears the retry count and wait but not the requested mark, which handleCompleteQueue lifts
// itself.
void ProgressQueueController::forget(int queueType, int id)
{
    resetRetryCount(queueType, id);
    state(queueType)->wait.erase(id);
}

void ProgressQueueController::handleCompleteQueue(int queueType, int queueId, bool needTry, MemReportTroop* troop,
                                                  MemBuilding* building)
{
    KindState* kind = state(queueType);
    if (!kind)
        return;
    // Troops take their own path for both outcomes, because a troop answer can carry new data even
    // when needTry is set.
    if (queueType == QueueTroop) {
        finishTroop(queueId, needTry, troop);
    } else if (needTry) {
        retryLater(queueType, queueId);
    } else {
        switch (queueType) {
        case QueueTraining:
            finishTraining(queueId);
            break;
        case QueueDefence:
            finishDefence(queueId);
            break;
        case QueueBuilding:
            finishBuilding(queueId, building);
            break;
        default:
            finishResearch(queueId);
            break;
        }
    }
    // Lifted last and for both outcomes. After a retry the stored wait holds the next request
    // back; if the mark stayed, that request would never be sent. isRequested still answers true
    // while the finish methods run.
    kind->requested.erase(queueId);
}

void ProgressQueueController::finishTraining(int queueId)
{
    DataManager* data = store();
    // The record is read before removeBarrackQueue takes it out of the store. If it is already
    // gone, as with a repeated answer, no soldiers are added twice, yet the completion event is
    // still raised.
    if (const MemBarrackQueue* queue = data->getBarrackQueue(queueId)) {
        data->addSoldiers(queue->sid, queue->count);
        toastSuccess("toast_message_army_training_complete", queue->sname);
    }
    removeBarrackQueue(queueId);
    forget(QueueTraining, queueId);
    raise(BarrackQueueCompleted);
}

void ProgressQueueController::finishDefence(int queueId)
{
    DataManager* data = store();
    // Same order as in finishTraining: credit and toast from the record first, then remove it.
    if (const MemDefenceQueue* queue = data->getDefenceQueue(queueId)) {
        data->addDefences(queue->did, queue->count);
        toastSuccess("toast_message_defence_build_complete", queue->dname);
    }
    removeDefenceQueue(queueId);
    forget(QueueDefence, queueId);
    raise(DefenceQueueCompleted);
}

void ProgressQueueController::finishBuilding(int queueId, MemBuilding* replyBuilding)
{
    DataManager* data = store();
    // The queue record tells which work was under way, while the building is the object that gets
    // updated. If either is missing, only the queue entry is cleaned up.
    const MemBuilding* queue = data->getBuildingQueue(queueId);
    MemBuilding* building = data->getBuilding(queueId);
    if (queue && building) {
        if (!replyBuilding) {
            // The building is gone: finished as a demolition down to nothing.
            building->state = 0;
            building->level = 0;
            finishDemolition(building);
        } else if (queue->state == kBuildingStateUpgrade) {
            // The reply is copied in before the event and the toast, so both see the new level.
            // Level 1 after the refresh therefore means a first build, and any other level an
            // upgrade.
            building->refresh(*replyBuilding);
            raise(BuildingWorkFinished, {1, building});
            toastSuccess(building->level == 1 ? "toast_message_building_build_success"
                                              : "toast_message_building_upgrade_success",
                         m_buildingName(building->bid));
            promptRating(*building);
        } else if (queue->state == kBuildingStateDemolition) {
            building->refresh(*replyBuilding);
            finishDemolition(building);
        }
    }
    // Comes after the branches above because they still read queue->state from this entry.
    removeBuildingQueue(queueId);
    forget(QueueBuilding, queueId);
}

void ProgressQueueController::finishDemolition(MemBuilding* building)
{
    // Raised while the building is still in the store, since the event carries its pointer. The
    // leading 2 marks a demolition, where an upgrade sends 1.
    raise(BuildingWorkFinished, {2, building});
    // A building with levels left stays in the store; only level 0 removes it, and for the wall
    // kind the defence queues go first.
    if (building->level != 0)
        return;
    if (building->bid == kWallKind)
        clearDefenceQueues();
    store()->removeBuilding(building->id);
}

// Only reads the flags, never sets them. With nothing stored, level 3 raises the first step, but
// level 5 raises nothing, because score_first_step_value defaults to true and must have been
// stored as false. Levels are matched exactly.
void ProgressQueueController::promptRating(const MemBuilding& building)
{
    if (building.bid != kRatedBuildingKind)
        return;
    LocalStoreManager* prefs = LocalStoreManager::getInstance();
    const bool firstStep = prefs->getBoolean("score_first_step", false);
    const bool firstStepValue = prefs->getBoolean("score_first_step_value", true);
    const bool secondStep = prefs->getBoolean("score_second_step", false);
    if (building.level == 3 && !firstStep)
        raise(RatePromptFirstStep);
    if (building.level == 5 && !firstStepValue && !secondStep)
        raise(RatePromptSecondStep);
}

void ProgressQueueController::finishResearch(int queueId)
{
    // Raised before the technic is refreshed and its queue removed, unlike in training and
    // defence, so listeners still find the old state.
    raise(TechnicQueueCompleted);
    DataManager* data = store();
    if (const MemTechnicQueue* queue = data->getTechQueueByQid(queueId)) {
        toastSuccess("toast_message_technic_upgrade_success", m_technicName(queue->tid));
        data->refreshSysTech(queue->cid, queue->id, queue->level, queue->tid);
    }
    removeTechnicQueue(queueId);
    forget(QueueResearch, queueId);
}

void ProgressQueueController::finishTroop(int queueId, bool needTry, MemReportTroop* troop)
{
    MemReportTroop* stored = store()->getTroopQueue(queueId);
    // A reply whose state differs from the stored one counts as progress, so the back-off starts
    // afresh even with needTry set. With the same state, or with either troop missing, needTry
    // lengthens the wait.
    if (!needTry || (stored && troop && troop->troop.state != stored->troop.state))
        forget(QueueTroop, queueId);
    else
        retryLater(QueueTroop, queueId);
    // Raised before the store changes, so that listeners can compare the old troop with the new
    // one. Either pointer may be null.
    raise(TroopMarchChanged, {stored, troop});
    // The reply's troop replaces the stored one; without a troop the queue entry is removed,
    // whatever needTry says.
    if (troop)
        refreshTroopQueue(troop, true);
    else
        removeTroopQueue(queueId);
}

void ProgressQueueController::sendBuildingStateRequest()
{
    const int cityId = store()->getCurrentCityId();
    ServiceHooks::sendRequest(std::make_shared<Protocol::Building::GetBuildingStateRequest>(cityId));
}

bool ProgressQueueController::refreshBuildingQueue(MemBuilding* building, bool add)
{
    if (!building)
        return false;
    const bool added = store()->refreshBuildingQueue(building, add);
    // The event prefers the store's own object over the caller's, which may be short-lived, and
    // falls back to the caller's when the store holds none under this id. The other refresh
    // methods do the same. The return value is true only for an added entry.
    MemBuilding* held = store()->getBuildingQueue(building->id);
    raise(added ? BuildingQueueAdded : BuildingQueueChanged, {held ? held : building});
    return added;
}

bool ProgressQueueController::refreshTroopQueue(MemReportTroop* troop, bool add)
{
    if (!troop)
        return false;
    const bool added = store()->refreshTroopQueue(troop, add);
    MemReportTroop* held = store()->getTroopQueue(troop->troop.id);
    raise(added ? TroopQueueAdded : TroopQueueChanged, {held ? held : troop});
    return added;
}

bool ProgressQueueController::refreshBarrackQueue(MemBarrackQueue* queue, bool add)
{
    if (!queue)
        return false;
    const bool added = store()->refreshBarrackQueue(queue, add);
    MemBarrackQueue* held = store()->getBarrackQueue(queue->qid);
    raise(added ? BarrackQueueAdded : BarrackQueueChanged, {held ? held : queue});
    // Only a change to a known queue asks for the building states again; a newly added one does
    // not.
    if (!added)
        sendBuildingStateRequest();
    return added;
}

bool ProgressQueueController::refreshDefenceQueue(MemDefenceQueue* queue, bool add)
{
    if (!queue)
        return false;
    const bool added = store()->refreshDefenceQueue(queue, add);
    MemDefenceQueue* held = store()->getDefenceQueue(queue->qid);
    raise(added ? DefenceQueueAdded : DefenceQueueChanged, {held ? held : queue});
    return added;
}

bool ProgressQueueController::refreshTechnicQueue(MemTechnicQueue* queue, bool add)
{
    if (!queue)
        return false;
    const bool added = store()->refreshTechnicQueue(queue, add);
    MemTechnicQueue* held = store()->getTechnicQueue(queue->id);
    raise(added ? TechnicQueueAdded : TechnicQueueChanged, {held ? held : queue});
    if (!added)
        sendBuildingStateRequest();
    return added;
}

bool ProgressQueueController::removeBuildingQueue(int id)
{
    const bool removed = store()->removeBuildingQueue(id);
    // The event follows a real removal only, so removing the same id twice raises it once.
    if (removed)
        raise(BuildingQueueRemoved, {id});
    return removed;
}

bool ProgressQueueController::removeTroopQueue(int id)
{
    const bool removed = store()->removeTroopQueue(id);
    if (removed)
        raise(TroopQueueRemoved, {id});
    return removed;
}

bool ProgressQueueController::removeBarrackQueue(int id)
{
    const bool removed = store()->removeBarrackQueue(id);
    if (removed) {
        raise(BarrackQueueRemoved, {id});
        sendBuildingStateRequest();
    }
    return removed;
}

bool ProgressQueueController::removeDefenceQueue(int id)
{
    const bool removed = store()->removeDefenceQueue(id);
    if (removed)
        raise(DefenceQueueRemoved, {id});
    return removed;
}

bool ProgressQueueController::removeTechnicQueue(int id)
{
    const bool removed = store()->removeTechnicQueue(id);
    if (removed)
        raise(TechnicQueueRemoved, {id});
    return removed;
}

bool ProgressQueueController::removeTechnicQueueByTid(int tid)
{
    // Removal works by queue id, so the technic's id is translated first.
    return removeTechnicQueue(store()->getTechQueueIdByTid(tid));
}

void ProgressQueueController::clearDefenceQueues()
{
    // The ids are collected first because removeDefenceQueue erases from the table that the loop
    // would be walking.
    std::vector<int> ids;
    for (const auto& entry : store()->getDefenceQueueTable())
        ids.push_back(entry.first);
    for (int id : ids)
        removeDefenceQueue(id);
}

void ProgressQueueController::refreshAllQueues(const Json::Value& data)
{
    store()->refreshQueues(data);
    // Waits and retry counts belong to the old tables and start afresh, so the next failure waits
    // 1 second again. The requested marks stay, which keeps an entry with an answer pending from
    // being asked for twice.
    for (KindState& kind : m_kinds) {
        kind.wait.clear();
        kind.retry.clear();
    }
    raise(AllQueuesRefreshed);
}

void ProgressQueueController::refreshAllTroopQueues(const std::vector<MemReportTroop>& troops)
{
    store()->refreshTroopQueues(troops);
    // Only the troop kind is cleared; the back-off of the other four goes on.
    KindState& troop = *state(QueueTroop);
    troop.wait.clear();
    troop.retry.clear();
    raise(AllTroopQueuesRefreshed);
}

bool ProgressQueueController::isRequested(int queueType, int id) const
{
    const KindState* kind = state(queueType);
    return kind && kind->requested.count(id) > 0;
}

int64_t ProgressQueueController::getWait(int queueType, int id) const
{
    const KindState* kind = state(queueType);
    if (!kind)
        return 0;
    auto it = kind->wait.find(id);
    // An id without a wait gives 0, but a wait that has run out can be negative, such as -8 after
    // a 16 ms frame took the last 8 ms.
    return it == kind->wait.end() ? 0 : it->second;
}

int ProgressQueueController::getRetryCount(int queueType, int id) const
{
    const KindState* kind = state(queueType);
    if (!kind)
        return 0;
    // Uses find rather than operator[], so asking for a count does not create an entry.
    auto it = kind->retry.find(id);
    return it == kind->retry.end() ? 0 : it->second;
}
