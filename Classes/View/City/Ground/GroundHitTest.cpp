#include "View/City/Ground/GroundHitTest.h"

#include <algorithm>

namespace GroundHitTest {

bool polygonContains(const engine::Point* corners, std::size_t count, const engine::Point& point,
                     double boundaryTolerance) {
    if (!corners || count < 3) return false;
    const double px = point.x;
    const double py = point.y;
    int crossings = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Point& a = corners[i];
        const engine::Point& b = corners[(i + 1) % count];
        const double ay = a.y;
        const double by = b.y;
        if (ay == by) continue;
        if (py < std::min(ay, by) || py > std::max(ay, by)) continue;
        const double crossX = a.x + (py - ay) * (static_cast<double>(b.x) - a.x) / (by - ay);
        if (boundaryTolerance >= 0.0 && crossX <= px && crossX >= px - boundaryTolerance) return true;
        // A corner on the ray's line is counted for one of its two edges only, so a point level
        // with a corner is not pushed outside by a double crossing.
        const bool halfOpen = (ay <= py) != (by <= py);
        if (halfOpen && crossX > px) ++crossings;
    }
    return (crossings % 2) == 1;
}

} // namespace GroundHitTest
