#pragma once
// The crossing rule the grounds use for their hit areas: a ray to the right from the point
// crosses the polygon's edges an odd number of times. Horizontal edges and edges whose
// y-range (inclusive) does not hold the point are skipped; crossings are computed in double
// precision and counted when strictly right of the point. An edge is counted over its half-open
// y-range, so a ray through a corner crosses once, not twice.

#include <cstddef>
#include <vector>

#include "math/Geometry.h"

namespace GroundHitTest {

// No boundary rule: only crossings strictly right count.
inline constexpr double kNoBoundary = -1.0;

// With boundaryTolerance >= 0, a crossing at the point or at most that far left of it answers
// true at once, so the edges count as inside. Fewer than 3 corners contain nothing.
bool polygonContains(const engine::Point* corners, std::size_t count, const engine::Point& point,
                     double boundaryTolerance);
inline bool polygonContains(const std::vector<engine::Point>& corners, const engine::Point& point,
                            double boundaryTolerance) {
    return polygonContains(corners.data(), corners.size(), point, boundaryTolerance);
}

} // namespace GroundHitTest
