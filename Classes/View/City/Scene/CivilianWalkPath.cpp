/*
 * Moves walkers along a line of points and keeps each one's place and direction in a record. The
 * points come first, since random placing, headings and stage positions are worked out from them;
 * update then asks PathWalk for each walker's next step and applies it to the sprite. Every record
 * holds one reference to its walker until the path is destroyed.
 */
#include "View/City/Scene/CivilianWalkPath.h"

#include <cmath>

#include "View/City/Scene/CityCivilian.h"
#include "View/City/Scene/PathWalk.h"
#include "base/Log.h"
#include "base/Random.h"

namespace {
// A full path would draw forever; past this many refusals the last draw is taken.
constexpr int kMaxDraws = 10000;
}

// Gives back the one reference taken in addCivilian or setRecord.
CivilianWalkPath::~CivilianWalkPath() {
    for (WalkRecord& record : m_records) record.civilian->release();
}

void CivilianWalkPath::addPoint(const engine::Point& point) {
    // Entry i is the length from point i to point i + 1, so five points give four lengths.
    if (!m_points.empty()) m_lengths.push_back(m_points.back().getDistance(point));
    m_points.push_back(point);
}

void CivilianWalkPath::addCivilian(CityCivilian* civilian) {
    // Null and repeated walkers are ignored, so each walker has one record and one retain.
    if (!civilian || findRecord(civilian)) return;
    WalkRecord record;
    record.civilian = civilian;
    record.position = getAppropriateRandomPos();
    record.direction = static_cast<int>(engine::lrand48() & 1);
    setCivilianDirection(civilian, record.position, record.direction);
    setCivilianPosition(civilian, record.position);
    civilian->retain();
    m_records.push_back(record);
}

// Skips the spacing check; an unknown walker is retained and added, a known one is just moved.
void CivilianWalkPath::setRecord(CityCivilian* civilian, float position, int direction) {
    if (!civilian) return;
    WalkRecord* record = findRecord(civilian);
    if (!record) {
        civilian->retain();
        m_records.push_back(WalkRecord{civilian, position, direction});
        record = &m_records.back();
    }
    record->position = position;
    record->direction = direction;
    setCivilianDirection(civilian, position, direction);
    setCivilianPosition(civilian, position);
}

float CivilianWalkPath::drawReal(float low, float high) {
    return m_realSource ? m_realSource(low, high) : m_random.randomFloatBetween(low, high);
}

float CivilianWalkPath::getAppropriateRandomPos() {
    const float last = static_cast<float>(getPointCount() - 1);
    if (last <= 0.f) return 0.f;
    float draw = 0.f;
    for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
        draw = drawReal(0.f, last);
        bool free = true;
        for (const WalkRecord& record : m_records) {
            // The gap is in path units, not pixels: with a walker at 3.0, a draw of 3.04 is
            // refused and 3.2 passes.
            if (std::fabs(record.position - draw) <= kMinSpacing) {
                free = false;
                break;
            }
        }
        if (free) return draw;
    }
    engine::log("CivilianWalkPath: no free place among %d walkers", static_cast<int>(m_records.size()));
    return draw;
}

void CivilianWalkPath::update(float dt) {
    if (getPointCount() < 2) return;
    for (WalkRecord& record : m_records) {
        const int segment = static_cast<int>(std::floor(record.position));
        const PathWalk::Step step =
            PathWalk::advance(record.position, record.direction, record.civilian->getSpeed(), dt, m_lengths);
        // The heading changes only at a turn or a new segment: 1.9 to 2.1 sets it again, 2.1 to
        // 2.4 does not.
        if (step.direction != record.direction || static_cast<int>(std::floor(step.position)) != segment) {
            setCivilianDirection(record.civilian, step.position, step.direction);
        }
        record.position = step.position;
        record.direction = step.direction;
        setCivilianPosition(record.civilian, step.position);
    }
}

void CivilianWalkPath::setCivilianDirection(CityCivilian* civilian, float position, int direction) const {
    // A heading needs a segment, so at least two points.
    if (!civilian || getPointCount() < 2) return;
    civilian->setDirection(PathWalk::headingAt(m_points, position, direction));
}

void CivilianWalkPath::setCivilianPosition(CityCivilian* civilian, float position) const {
    if (!civilian || m_points.empty()) return;
    const engine::Point at = PathWalk::pointAt(m_points, position);
    civilian->setPosition(at);
    civilian->setLocalZOrder(PathWalk::depthAt(at));
}

CivilianWalkPath::WalkRecord* CivilianWalkPath::findRecord(const CityCivilian* civilian) {
    for (WalkRecord& record : m_records) {
        if (record.civilian == civilian) return &record;
    }
    return nullptr;
}
