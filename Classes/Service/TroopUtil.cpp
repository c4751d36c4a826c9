#include "Service/TroopUtil.h"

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

} // namespace

int TroopUtil::tileIdToGridId(int cid) { return WorldIds::gridIdFromTileId(cid); }

void TroopUtil::endTroopGather(int wid) {
    if (!WorldIds::isValidGridId(wid)) {
        engine::log("TroopUtil: a gather ended on no tile of the map (wid %d)", wid);
        return;
    }
    // Copies first: handing a copy over may rewrite the table being walked.
    std::vector<MemReportTroop> gathering;
    for (const auto& entry : DataManager::getInstance()->getTroopQueueTable()) {
        if (!entry.second || !WorldIds::isValidTileId(entry.second->troop.targetcid)) continue;
        if (tileIdToGridId(entry.second->troop.targetcid) == wid) gathering.push_back(*entry.second);
    }
    for (MemReportTroop& copy : gathering) {
        copy.isGather = 0;
        copy.troop.starttime = 0;
        handOver(copy);
    }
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
}

bool TroopUtil::hasTroopsToWatch() {
    const DataManager* data = DataManager::getInstance();
    return data->getTroopQueueCountByState(2) + data->getTroopQueueCountByState(3) > 0;
}
