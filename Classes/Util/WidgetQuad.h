#pragma once
// A node's on-screen quadrilateral and the even-odd point test on it, shared by the covered
// panel check of dialogs and by the grounds that skip drawing under a full-screen panel.

#include <array>

#include "math/Geometry.h"

namespace engine {
class Node;
}

namespace WidgetQuad {

using Quad = std::array<engine::Point, 4>;

// World positions of the local corners (0, 0), (w, 0), (w, h), (0, h).
Quad worldQuadOf(const engine::Node* node);
// Even-odd ray cast towards +x; a point on an edge counts as inside.
bool isPointInQuad(const engine::Point& point, const Quad& quad);
// Whether all four points lie inside the node's quadrilateral.
bool isNodeContain(const engine::Node* node, const engine::Point& p1, const engine::Point& p2,
                   const engine::Point& p3, const engine::Point& p4);

} // namespace WidgetQuad
