/*
 * Records polygons by copying their vertices, so the caller's array need not outlive the call; a
 * null array gives a polygon without vertices.
 */
#include "2d/DrawNode.h"

namespace engine {

void DrawNode::drawPolygon(const Point* vertices, unsigned int count, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    Polygon polygon;
    if (vertices != nullptr) polygon.vertices.assign(vertices, vertices + count);
    polygon.fill = fill;
    polygon.borderWidth = borderWidth;
    polygon.border = border;
    m_polygons.push_back(std::move(polygon));
}

} // namespace engine
