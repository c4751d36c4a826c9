/*
 * Maps a node's content rectangle to world space corner by corner and tests points against the
 * resulting four-sided outline, so a rotated or scaled node keeps its true shape. isNodeContain
 * builds the outline once and tests four points on it.
 */
#include "Util/WidgetQuad.h"

#include <algorithm>
#include <cmath>

#include "2d/Node.h"

namespace WidgetQuad {

namespace {
constexpr double kOnEdge = 0.001;
}

Quad worldQuadOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return {node->convertToWorldSpace(engine::Point(0, 0)), node->convertToWorldSpace(engine::Point(size.width, 0)),
            node->convertToWorldSpace(engine::Point(size.width, size.height)),
            node->convertToWorldSpace(engine::Point(0, size.height))};
}

bool isPointInQuad(const engine::Point& point, const Quad& quad) {
    int crossings = 0;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const engine::Point& a = quad[i];
        // The modulo joins the last corner to the first and closes the outline.
        const engine::Point& b = quad[(i + 1) % quad.size()];
        // A horizontal edge would divide by zero below.
        if (a.y == b.y) continue;
        if (point.y < std::min(a.y, b.y) || point.y > std::max(a.y, b.y)) continue;
        const double x = (static_cast<double>(point.y) - a.y) * (static_cast<double>(b.x) - a.x) /
                             (static_cast<double>(b.y) - a.y) +
                         a.x;
        if (x > point.x) {
            ++crossings;
        } else if (std::fabs(x - point.x) <= kOnEdge) {
            return true;
        }
    }
    // For a square from 0 to 10, the point (4, 5) has one edge to its right and is inside; (-3, 5)
    // has two and is outside.
    return crossings % 2 == 1;
}

bool isNodeContain(const engine::Node* node, const engine::Point& p1, const engine::Point& p2,
                   const engine::Point& p3, const engine::Point& p4) {
    if (!node) return false;
    const Quad quad = worldQuadOf(node);
    return isPointInQuad(p1, quad) && isPointInQuad(p2, quad) && isPointInQuad(p3, quad) && isPointInQuad(p4, quad);
}

} // namespace WidgetQuad
