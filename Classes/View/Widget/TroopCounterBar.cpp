/*
 * Splits troop queue events in two: a change to one queue only refreshes the counts, while a full
 * refresh also decides the glow anew through TroopUtil; when the bar is shown, a count of queues
 * in one state decides it instead.
 */
#include "View/Widget/TroopCounterBar.h"

#include "Model/DataManager.h"
#include "Service/TroopUtil.h"

namespace {
constexpr int kGlowOnShowState = 3;
} // namespace

bool TroopCounterBar::onTroopEvent(LogicTriggerEvent event) {
    switch (event) {
    case TroopQueueAdded:
    case TroopQueueRemoved:
    case TroopQueueChanged:
        refreshTroopItem();
        return true;
    case AllQueuesRefreshed:
    case AllTroopQueuesRefreshed:
        refreshTroopItem();
        if (TroopUtil::hasTroopsToWatch()) {
            startGlowTroopInfo();
        } else {
            stopGlowTroopInfo();
        }
        return true;
    default:
        return false;
    }
}

void TroopCounterBar::glowOnShow() {
    if (DataManager::getInstance()->getTroopQueueCountByState(kGlowOnShowState) > 0) {
        startGlowTroopInfo();
    } else {
        stopGlowTroopInfo();
    }
}
