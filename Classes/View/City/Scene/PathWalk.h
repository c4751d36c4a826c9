#pragma once
// The walking rules that townsfolk and patrol soldiers share: a place on a path is a float whose
// integer part is the segment and whose fraction the share of it walked; direction 0 walks
// towards higher points, 1 back. Walkers turn at both ends.

#include <vector>

#include "math/Geometry.h"

namespace PathWalk {

struct Step {
    float position;
    int direction;
};

// One frame's walk at the speed over the path's segment lengths.
Step advance(float position, int direction, float speed, float dt, const std::vector<float>& lengths);
// The vector of the segment at the place, pointing the way the direction goes; (0, 0) with
// fewer than two points.
engine::Point headingAt(const std::vector<engine::Point>& points, float position, int direction);
// The point at the place: on its segment, or the last point at or beyond the end.
engine::Point pointAt(const std::vector<engine::Point>& points, float position);
// Lower on the ground draws in front.
inline int depthAt(const engine::Point& point) { return static_cast<int>(1300.f - point.y); }

} // namespace PathWalk
