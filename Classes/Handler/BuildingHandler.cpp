/*
 * Applies building replies to the shown city, keeping the stored building, its queue entry and the
 * raised events in step. Start and stop handlers come in pairs, for construction (event argument
 * 1) and demolition (2). refreshHeld updates a building the store already holds; handlers that may
 * meet a new one add it themselves. Two small tables map a building's kind and level to a tutorial
 * signal, which is sent once the store and queue are up to date.
 */
#include "Handler/BuildingHandler.h"

#include "Base/AudioManager.h"
#include "Base/LocalStoreManager.h"
#include "Service/ProgressQueueController.h"
#include "Service/ResourceIncreaseController.h"
#include "Service/HandlerHooks.h"
#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Util/StringUtil.h"

using namespace HandlerSupport;
namespace Building = Protocol::Building;

namespace {

constexpr const char* kHammerSound = "music/building_hammer.ogg";
constexpr int kGovernment = 6;

struct GuideSignal {
    int bid;
    int level;
    const char* signal;
};

// Starting work on a building: the level is the one before the work completes.
constexpr GuideSignal kUpgradeSignals[] = {
    {5, 0, "start_to_build_house"},  {5, 1, "start_to_upgrade_house"}, {1, 0, "start_to_build_farm"},
    {2, 0, "start_to_build_lumber"}, {3, 0, "start_to_build_quarry"},  {4, 0, "start_to_build_mine"},
    {10, 0, "start_to_build_hotel"}, {11, 0, "start_to_build_office"},
};

// An instant upgrade: the level is the new one.
constexpr GuideSignal kImmediateSignals[] = {
    {10, 1, "start_to_build_hotel"},
    {11, 1, "start_to_build_office"},
};

// Scans the table in order and returns the first row where both bid and level match, or null. In
// kUpgradeSignals, bid 5 at level 1 gives "start_to_upgrade_house", while bid 5 at level 2 has no
// row. N lets tables of different lengths share the search.
template <std::size_t N>
const char* findSignal(const GuideSignal (&table)[N], int bid, int level)
{
    for (const GuideSignal& entry : table)
        if (entry.bid == bid && entry.level == level)
            return entry.signal;
    return nullptr;
}

// Accepts null, so a lookup result can be passed straight in when no row matched.
void sendSignal(const char* signal)
{
    if (signal)
        HandlerHooks::triggerGuideSignal(signal);
}

// Refreshes the held building with the reply's; false when the store does not hold it.
bool refreshHeld(const MemBuilding& building)
{
    MemBuilding* held = store()->getBuilding(building.id);
    if (!held)
        return false;
    held->refresh(building);
    return true;
}

} // namespace

const HandlerRoutes<BuildingHandler>& BuildingHandler::routes()
{
    static const HandlerRoutes<BuildingHandler> table = {
        VH_ROUTE(BuildingHandler, Building::UpgradeResponse),
        VH_ROUTE(BuildingHandler, Building::StopUpgradeResponse),
        VH_ROUTE(BuildingHandler, Building::DestroyResponse),
        VH_ROUTE(BuildingHandler, Building::StopDestroyResponse),
        VH_ROUTE(BuildingHandler, Building::FinishBuildingResponse),
        VH_ROUTE(BuildingHandler, Building::UpgradeImmediatelyResponse),
        VH_ROUTE(BuildingHandler, Building::GetBuildingStateRespons),
    };
    return table;
}

const char* BuildingHandler::upgradeGuideSignal(int bid, int level)
{
    return findSignal(kUpgradeSignals, bid, level);
}

const char* BuildingHandler::immediateGuideSignal(int bid, int level)
{
    return findSignal(kImmediateSignals, bid, level);
}

void BuildingHandler::promptRating(const MemBuilding& building)
{
    if (building.bid != kGovernment)
        return;
    LocalStoreManager* prefs = LocalStoreManager::getInstance();
    // The fallbacks decide for a player with nothing stored: level 3 prompts, because
    // SCORE_FIRST_STEP reads false, but level 5 does not, because SCORE_FIRST_STEP_VALUE reads
    // true. The second prompt therefore needs an explicitly stored false. The levels are compared
    // exactly, so level 4 raises nothing.
    if (building.level == 3 && !prefs->getBoolean(StoreKey::SCORE_FIRST_STEP, false)) {
        raise(RatePromptFirstStep);
    } else if (building.level == 5 && !prefs->getBoolean(StoreKey::SCORE_FIRST_STEP_VALUE, true) &&
               !prefs->getBoolean(StoreKey::SCORE_SECOND_STEP, false)) {
        raise(RatePromptSecondStep);
    }
}

void BuildingHandler::onMessage(std::shared_ptr<Building::UpgradeResponse> reply)
{
    AudioManager::getInstance()->playEffect(kHammerSound);
    store()->getCityResource()->refresh(reply->cityResource);
    // Also covers a brand-new building, which the store does not hold yet and which has to be
    // added.
    if (!refreshHeld(reply->building))
        store()->addBuilding(reply->building);
    MemBuilding copy = reply->building;
    queues()->refreshBuildingQueue(&copy, true);
    raise(BuildingWorkStarted, {1, &copy});
    resources()->syncResource();
    // The reply still carries the level before completion, so a new house (bid 5, level 0) sends
    // "start_to_build_house".
    sendSignal(upgradeGuideSignal(copy.bid, copy.level));
}

void BuildingHandler::onMessage(std::shared_ptr<Building::StopUpgradeResponse> reply)
{
    // A reply for another city is dropped whole, before its resources could overwrite those of the
    // shown city.
    if (reply->cityResource.cid != store()->getCurrentCityId())
        return;
    store()->getCityResource()->refresh(reply->cityResource);
    // A new building whose construction stopped leaves its slot empty again.
    if (reply->building.level != 0)
        refreshHeld(reply->building);
    else
        store()->removeBuilding(reply->building.id);
    queues()->removeBuildingQueue(reply->building.id);
    MemBuilding copy = reply->building;
    raise(BuildingWorkStopped, {1, &copy});
}

void BuildingHandler::onMessage(std::shared_ptr<Building::DestroyResponse> reply)
{
    AudioManager::getInstance()->playEffect(kHammerSound);
    // Unlike an upgrade, a demolition never adds a building the store does not hold; the result is
    // ignored and the queue is still refreshed.
    refreshHeld(reply->building);
    MemBuilding copy = reply->building;
    queues()->refreshBuildingQueue(&copy, true);
    raise(BuildingWorkStarted, {2, &copy});
}

void BuildingHandler::onMessage(std::shared_ptr<Building::StopDestroyResponse> reply)
{
    refreshHeld(reply->building);
    queues()->removeBuildingQueue(reply->building.id);
    MemBuilding copy = reply->building;
    raise(BuildingWorkStopped, {2, &copy});
}

void BuildingHandler::onMessage(std::shared_ptr<Building::FinishBuildingResponse> reply)
{
    // Passes false here, where the handlers that start work pass true.
    queues()->refreshBuildingQueue(&reply->building, false);
    refreshHeld(reply->building);
    store()->getUser()->money = reply->userMoney;
    promptRating(reply->building);
}

void BuildingHandler::onMessage(std::shared_ptr<Building::UpgradeImmediatelyResponse> reply)
{
    const MemBuilding& building = reply->building;
    // Level 1 after an instant upgrade means the building has just been built, so the toast says
    // built rather than upgraded.
    const char* key =
        building.level == 1 ? "toast_message_building_build_success" : "toast_message_building_upgrade_success";
    toast(ToastSuccess, LocalizationManager::getInstance()->getFormattedString(
                            key, {FormatArg(StringUtil::getBuildingNameString(building.bid))}));

    MemBuilding* held = store()->getBuilding(building.id);
    if (held) {
        held->refresh(building);
    } else {
        held = store()->addBuilding(building);
        // A building that was not held gets its start event first, so a start precedes the finish
        // raised below.
        raise(BuildingWorkStarted, {1, held});
    }
    raise(BuildingWorkFinished, {1, held});
    MemUser* user = store()->getUser();
    // This reply carries a cost, not a balance as FinishBuildingResponse does, so it is deducted
    // from the held gold: 500 with a cost of 120 leaves 380. Applying the same reply twice would
    // charge twice.
    user->money = SaturatingMath::subtract32(user->money, reply->goldCost);
    resources()->syncResource();
    sendSignal(immediateGuideSignal(building.bid, building.level));
    promptRating(building);
}

void BuildingHandler::onMessage(std::shared_ptr<Building::GetBuildingStateRespons> reply)
{
    store()->setBuildingStateInfo(reply->buildingState);
}
