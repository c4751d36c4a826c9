/*
 * Steps all soldier paths together and realigns them when the leader reaches the sync point.
 */
#include "View/City/Scene/CityPhalanx.h"

PhalanxSoldierPath& CityPhalanx::addSoldierPath() {
    return m_paths.emplace_back();
}

void CityPhalanx::setSyncConfig(CityPhalanxSoldier* soldier, float walkPos) {
    m_syncSoldier = soldier;
    m_syncWalkPos = walkPos;
}

void CityPhalanx::update(float dt) {
    bool leaderOnSync = false;
    for (PhalanxSoldierPath& path : m_paths) {
        path.update(dt);
        // Without a configured leader this never holds, so no realignment happens.
        if (m_syncSoldier && path.getSoldier() == m_syncSoldier && path.getWalkPos() == m_syncWalkPos) {
            leaderOnSync = true;
        }
    }
    if (!leaderOnSync) {
        m_synced = false;
        return;
    }
    // Realigns once per visit, however many updates the leader spends on the point.
    if (m_synced) return;
    for (PhalanxSoldierPath& path : m_paths) path.syncPosition();
    m_synced = true;
}
