/*
 * Turns a speed and a frame time into movement along a path without keeping any state: the caller
 * holds position and direction and feeds each Step into the next advance(). headingAt() and
 * pointAt() then turn the position into a vector and a point. The lengths must hold one entry per
 * segment, one fewer than the points.
 */
#include "View/City/Scene/PathWalk.h"

#include <algorithm>
#include <cmath>

namespace PathWalk {

namespace {
// A zero-length segment is crossed at once.
float share(float speed, float dt, const std::vector<float>& lengths, int segment) {
    if (segment < 0 || segment >= static_cast<int>(lengths.size())) return 0.f;
    const float length = lengths[static_cast<std::size_t>(segment)];
    return length > 0.f ? speed * dt / length : 1.f;
}
} // namespace

Step advance(float position, int direction, float speed, float dt, const std::vector<float>& lengths) {
    const int last = static_cast<int>(lengths.size());
    if (last < 1) return {position, direction};
    const float end = static_cast<float>(last);
    const int segment = static_cast<int>(std::floor(position));
    // With two segments of 100, speed 10 and dt 1, walking forwards from 1.95 passes 2 and gives
    // {2, 1}; the next call gives {2, 0} and the one after {1.9, 1}.
    if (direction == 0) {
        if (segment >= last) return {std::min(position - share(speed, dt, lengths, last - 1), end), 1};
        const float next = position + share(speed, dt, lengths, segment);
        return next > end ? Step{end, 1} : Step{next, 0};
    }
    if (segment >= last) return {std::min(position + share(speed, dt, lengths, last - 1), end), 0};
    const float next = position - share(speed, dt, lengths, std::max(segment, 0));
    return next < 0.f ? Step{0.f, 0} : Step{next, 1};
}

engine::Point headingAt(const std::vector<engine::Point>& points, float position, int direction) {
    const int count = static_cast<int>(points.size());
    if (count < 2) return engine::Point(0.f, 0.f);
    int start = std::max(static_cast<int>(std::floor(position)), 0);
    // At or past the end the last segment still gives the heading: with three points, position 2.0
    // uses segment 1.
    if (start + 1 >= count - 1) start = count - 2;
    const engine::Point& from = points[static_cast<std::size_t>(start)];
    const engine::Point& to = points[static_cast<std::size_t>(start + 1)];
    return direction == 0 ? to - from : from - to;
}

engine::Point pointAt(const std::vector<engine::Point>& points, float position) {
    const int count = static_cast<int>(points.size());
    if (count < 1) return engine::Point(0.f, 0.f);
    const int last = count - 1;
    const int start = std::max(static_cast<int>(std::floor(position)), 0);
    if (start + 1 > last) return points[static_cast<std::size_t>(last)];
    const engine::Point& from = points[static_cast<std::size_t>(start)];
    const engine::Point& to = points[static_cast<std::size_t>(start + 1)];
    // Position 1.25 lies a quarter of the way from point 1 to point 2.
    return from + (to - from) * (position - static_cast<float>(start));
}

} // namespace PathWalk
