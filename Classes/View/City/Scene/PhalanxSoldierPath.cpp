/*
 * Moves one soldier along its waypoints, a frame at a time. update() first settles a wait, then
 * lets PathWalk::advance() work out the new position from the soldier's own speed, and sets
 * heading, place and depth from it. Waiting works through that speed: 0 while standing, the
 * original speed afterwards.
 */
#include "View/City/Scene/PhalanxSoldierPath.h"

#include <cmath>

#include "View/City/Scene/CityPhalanxSoldier.h"
#include "View/City/Scene/PathWalk.h"

PhalanxSoldierPath::~PhalanxSoldierPath() {
    if (m_soldier) m_soldier->release();
}

void PhalanxSoldierPath::addPoint(const engine::Point& point, float wait) {
    // Done before the new point is added, while back() is still the previous one; there is one
    // length fewer than points.
    if (!m_points.empty()) m_lengths.push_back(m_points.back().getDistance(point));
    m_waypoints.push_back(PhalanxSoldierPathPoint{point, wait});
    m_points.push_back(point);
}

void PhalanxSoldierPath::setSoldier(CityPhalanxSoldier* soldier) {
    if (soldier == m_soldier) return;
    if (soldier) soldier->retain();
    if (m_soldier) m_soldier->release();
    m_soldier = soldier;
}

void PhalanxSoldierPath::setSyncPosition(const engine::Point& point, float walkPos) {
    m_syncPoint = point;
    m_syncWalkPos = walkPos;
}

void PhalanxSoldierPath::syncPosition() {
    m_timeWaited = 0.f;
    m_waitedWaypoint = -1;
    if (m_soldier) {
        m_soldier->setPosition(m_syncPoint);
        m_soldier->setLocalZOrder(PathWalk::depthAt(m_syncPoint));
    }
    m_walkPos = m_syncWalkPos;
}

void PhalanxSoldierPath::update(float dt) {
    if (!m_soldier) return;
    const float whole = std::floor(m_walkPos);
    // advance() turns at exactly 0 and exactly the last index, so the equality holds at both ends.
    if (whole == m_walkPos && whole >= 0.f && whole < static_cast<float>(m_waypoints.size())) {
        const int index = static_cast<int>(whole);
        const float wait = m_waypoints[static_cast<std::size_t>(index)].wait;
        if (wait > 0.f) {
            // With a wait of 1 and dt 0.4 the soldier stands for three frames (0.4, 0.8, 1.2) and
            // walks in the fourth.
            if (m_timeWaited >= wait) {
                // advance() can leave the position at the end for another frame; the remembered
                // index keeps the wait from starting over.
                m_waitedWaypoint = index;
                m_timeWaited = 0.f;
                m_soldier->setSpeed(CityPhalanxSoldier::getOriginalSpeed());
            } else if (index != m_waitedWaypoint) {
                m_soldier->setSpeed(0.f);
                m_timeWaited += dt;
                return;
            }
        }
    }
    const PathWalk::Step step = PathWalk::advance(m_walkPos, m_direction, m_soldier->getSpeed(), dt, m_lengths);
    m_walkPos = step.position;
    m_direction = step.direction;
    setSoldierDirection(m_walkPos, m_direction);
    setSoldierPosition(m_walkPos);
}

void PhalanxSoldierPath::setSoldierDirection(float walkPos, int direction) {
    m_direction = direction;
    // A single point has no segment and so no heading.
    if (!m_soldier || m_points.size() < 2) return;
    m_soldier->setDirection(PathWalk::headingAt(m_points, walkPos, direction));
}

void PhalanxSoldierPath::setSoldierPosition(float walkPos) {
    m_walkPos = walkPos;
    if (!m_soldier || m_points.empty()) return;
    const engine::Point at = PathWalk::pointAt(m_points, walkPos);
    m_soldier->setPosition(at);
    m_soldier->setLocalZOrder(PathWalk::depthAt(at));
}
