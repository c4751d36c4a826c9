#include "Service/TroopUtil.h"

#include <map>
#include <optional>
#include <vector>

#include "Service/GameServices.h"
#include "Service/HandlerHooks.h"
#include "Model/DataManager.h"
#include "Model/MemTroop.h"
#include "Model/MemWorld.h"
#include "Util/WorldIds.h"
#include "base/Log.h"

namespace {

void handOver(MemReportTroop& copy) {
    GameServices::getInstance()->getProgressQueueController()->refreshTroopQueue(&copy, false);
}

// The field a queued troop's target lies on; none for a target off the map.
std::optional<int> fieldOf(const MemReportTroop& queued) {
    if (!WorldIds::isValidTileId(queued.troop.targetcid)) return std::nullopt;
    return TroopUtil::tileIdToGridId(queued.troop.targetcid);
}

} // namespace

int TroopUtil::tileIdToGridId(int cid) { return WorldIds::gridIdFromTileId(cid); }

void TroopUtil::endTroopGather(int wid) { endTroopGathers({wid}, nullptr); }

void TroopUtil::endTroopGathers(const std::vector<int>& wids, const std::function<void(int wid)>& each) {
    // The ids of the troops on each field, in the table's order, from one walk of the table.
    std::map<int, std::vector<int>> troopsOf;
    DataManager* data = DataManager::getInstance();
    for (const auto& entry : data->getTroopQueueTable()) {
        if (!entry.second) continue;
        if (const std::optional<int> field = fieldOf(*entry.second)) troopsOf[*field].push_back(entry.first);
    }
    std::size_t offMap = 0;
    for (int wid : wids) {
        if (!WorldIds::isValidGridId(wid)) {
            ++offMap;
        } else if (const auto found = troopsOf.find(wid); found != troopsOf.end()) {
            // Copies first: handing a copy over may rewrite the table.
            std::vector<MemReportTroop> gathering;
            for (int id : found->second) {
                const MemReportTroop* queued = data->getTroopQueue(id);
                if (queued && fieldOf(*queued) == wid) gathering.push_back(*queued);
            }
            troopsOf.erase(found);
            for (MemReportTroop& copy : gathering) {
                copy.isGather = 0;
                copy.troop.starttime = 0;
                handOver(copy);
            }
        }
        if (each) each(wid);
    }
    if (offMap > 0) engine::log("TroopUtil: %zu ended gathers name no tile of the map", offMap);
}

void TroopUtil::refreshTroopQueueWithGatherInfo(const MemGatherInfo* info) {
    if (!info) return;
    const MemReportTroop* queued = DataManager::getInstance()->getTroopQueue(info->troopid);
    if (!queued) return;
    MemReportTroop copy = *queued;
    copy.isGather = 1;
    copy.gatherStartTime = static_cast<decltype(copy.gatherStartTime)>(info->starttime);
    handOver(copy);
}

void TroopUtil::installAsHandlerHooks() {
    HandlerHooks::gatherStarted.install([](const MemGatherInfo& info) { refreshTroopQueueWithGatherInfo(&info); });
    HandlerHooks::gatherEnded.install([](int wid) { endTroopGather(wid); });
    HandlerHooks::gathersEnded.install(
        [](const std::vector<int>& wids, const std::function<void(int)>& each) { endTroopGathers(wids, each); });
}

bool TroopUtil::hasTroopsToWatch() {
    const DataManager* data = DataManager::getInstance();
    return data->getTroopQueueCountByState(2) + data->getTroopQueueCountByState(3) > 0;
}
