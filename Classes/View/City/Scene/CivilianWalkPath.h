#pragma once
// A fixed path that townsfolk walk back and forth on. Each walker's place is a float whose
// integer part is the segment and whose fraction is the share of it walked; walkers turn at
// both ends, face the way they go, and draw in depth order.

#include <functional>
#include <vector>

#include "View/Widget/DecorRandom.h"
#include "math/Geometry.h"

class CityCivilian;

class CivilianWalkPath {
public:
    // Two walkers never start closer than this on the path.
    static constexpr float kMinSpacing = 0.05f;
    enum Direction { Forward = 0, Backward = 1 };

    struct WalkRecord {
        CityCivilian* civilian = nullptr;
        float position = 0.f;
        int direction = Forward;
    };

    CivilianWalkPath() = default;
    ~CivilianWalkPath();
    CivilianWalkPath(const CivilianWalkPath&) = delete;
    CivilianWalkPath& operator=(const CivilianWalkPath&) = delete;

    // Points are in the walkers' parent's space.
    void addPoint(const engine::Point& point);
    // Retains the walker (its parent owns it on the stage) and puts it at a free random place.
    void addCivilian(CityCivilian* civilian);
    int getPointCount() const { return static_cast<int>(m_points.size()); }
    void update(float dt);

    // A random place in [0, points - 1) at least kMinSpacing from every walker.
    float getAppropriateRandomPos();
    void setCivilianDirection(CityCivilian* civilian, float position, int direction) const;
    void setCivilianPosition(CityCivilian* civilian, float position) const;

    // How many townsfolk a ground puts on a path of that many points: 1 to 2 up to 5 points,
    // else 1 to count / 2.
    static int walkerLimit(int pointCount) { return pointCount <= 5 ? 2 : pointCount / 2; }

    const std::vector<WalkRecord>& getRecords() const { return m_records; }
    const std::vector<engine::Point>& getPoints() const { return m_points; }
    const std::vector<float>& getLengths() const { return m_lengths; }
    // Tests put walkers at chosen places and replace the real draws.
    void setRecord(CityCivilian* civilian, float position, int direction);
    using RealSource = std::function<float(float low, float high)>;
    void setRealSource(RealSource source) { m_realSource = std::move(source); }

private:
    WalkRecord* findRecord(const CityCivilian* civilian);
    float drawReal(float low, float high);

    std::vector<engine::Point> m_points;
    std::vector<float> m_lengths;
    std::vector<WalkRecord> m_records;
    DecorRandom m_random;
    RealSource m_realSource;
};
