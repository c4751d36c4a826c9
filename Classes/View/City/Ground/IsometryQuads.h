#pragma once
// Quad helpers of the isometric renderer.

#include "math/Color.h"
#include "sprites/Quad.h"

// Bounds from the top-left and top-right (x) and top-left and bottom-left (y) vertices;
// touching edges count as overlapping. The bottom-right vertex takes no part.
bool QuadOverlaps(const engine::V3F_C4B_T2F_Quad& a, const engine::V3F_C4B_T2F_Quad& b);

// Debugging aids; nothing in the frame calls them.
void SetQuadColors(engine::V3F_C4B_T2F_Quad& quad, const engine::Color4B& color);
// The outline: top in red, right in green, bottom in blue, left in cyan; the line colour is
// white again afterwards.
void DebugQuad(const engine::V3F_C4B_T2F_Quad& quad);
