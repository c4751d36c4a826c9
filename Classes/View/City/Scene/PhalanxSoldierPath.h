#pragma once
// The path of one patrol soldier: waypoints with waits, walked back and forth like the
// townsfolk's paths. At a waypoint with a wait the soldier stands until it has waited it out,
// and does not wait there again before it has waited elsewhere or been synchronised.

#include <vector>

#include "math/Geometry.h"

class CityPhalanxSoldier;

struct PhalanxSoldierPathPoint {
    engine::Point point;
    float wait = 0.f;
};

class PhalanxSoldierPath {
public:
    PhalanxSoldierPath() = default;
    ~PhalanxSoldierPath();
    PhalanxSoldierPath(const PhalanxSoldierPath&) = delete;
    PhalanxSoldierPath& operator=(const PhalanxSoldierPath&) = delete;

    void addPoint(const engine::Point& point, float wait);
    // Retains the soldier (its parent owns it on the stage).
    void setSoldier(CityPhalanxSoldier* soldier);
    CityPhalanxSoldier* getSoldier() const { return m_soldier; }
    float getWalkPos() const { return m_walkPos; }
    int getDirection() const { return m_direction; }
    void setSyncPosition(const engine::Point& point, float walkPos);
    void syncPosition();
    void update(float dt);

    void setSoldierDirection(float walkPos, int direction);
    void setSoldierPosition(float walkPos);

    int getWaitedWaypoint() const { return m_waitedWaypoint; }
    float getTimeWaited() const { return m_timeWaited; }
    int getPointCount() const { return static_cast<int>(m_points.size()); }

private:
    std::vector<PhalanxSoldierPathPoint> m_waypoints;
    std::vector<engine::Point> m_points;
    std::vector<float> m_lengths;
    CityPhalanxSoldier* m_soldier = nullptr;
    float m_walkPos = 0.f;
    int m_direction = 0;
    float m_timeWaited = 0.f;
    int m_waitedWaypoint = -1;
    engine::Point m_syncPoint;
    float m_syncWalkPos = 0.f;
};
