#pragma once
// Quad helpers of the isometric renderer.

#include "math/Color.h"
#include "sprites/Quad.h"

// Bounds from the top-left and top-right (x) and top-left and bottom-left (y) vertices;
// touching edges count as overlapping. The bottom-right vertex takes no part.
struct QuadBounds {
    float minX, maxX, minY, maxY;
};
QuadBounds QuadBoundsOf(const engine::V3F_C4B_T2F_Quad& quad);
inline bool BoundsOverlap(const QuadBounds& a, const QuadBounds& b) {
    return !(a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY);
}
bool QuadOverlaps(const engine::V3F_C4B_T2F_Quad& a, const engine::V3F_C4B_T2F_Quad& b);

// Debugging aids; nothing in the frame calls them.
void SetQuadColors(engine::V3F_C4B_T2F_Quad& quad, const engine::Color4B& color);
// The outline: top in red, right in green, bottom in blue, left in cyan; the line colour is
// white again afterwards.
void DebugQuad(const engine::V3F_C4B_T2F_Quad& quad);
