#pragma once
// The inner city's patrol: one path per soldier, stepped together. Each time the leading
// soldier passes its sync point the whole formation snaps back into step once.

#include <list>

#include "View/City/Scene/PhalanxSoldierPath.h"

class CityPhalanx {
public:
    // An empty path to fill; it stays where it is while the phalanx lives.
    PhalanxSoldierPath& addSoldierPath();
    void setSyncConfig(CityPhalanxSoldier* soldier, float walkPos);
    void update(float dt);

    const std::list<PhalanxSoldierPath>& getPaths() const { return m_paths; }
    std::list<PhalanxSoldierPath>& getPaths() { return m_paths; }
    bool isSynced() const { return m_synced; }

private:
    std::list<PhalanxSoldierPath> m_paths;
    CityPhalanxSoldier* m_syncSoldier = nullptr;
    float m_syncWalkPos = 0.f;
    bool m_synced = false;
};
