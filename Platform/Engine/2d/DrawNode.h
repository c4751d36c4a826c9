#pragma once
// Shapes to draw, recorded only: they take no part in drawing order or hit tests.

#include <vector>

#include "2d/Node.h"
#include "math/Color.h"
#include "math/Geometry.h"

namespace engine {

class DrawNode : public Node {
public:
    struct Polygon {
        std::vector<Point> vertices;
        Color4F fill;
        float borderWidth = 0.f;
        Color4F border;
    };

    ENGINE_CREATE_FUNC(DrawNode)

    void drawPolygon(const Point* vertices, unsigned int count, const Color4F& fill, float borderWidth,
                     const Color4F& border);
    void clear() { m_polygons.clear(); }
    const std::vector<Polygon>& getPolygons() const { return m_polygons; }

private:
    std::vector<Polygon> m_polygons;
};

} // namespace engine
