#pragma once
// Quad helpers of the isometric renderer.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "math/Color.h"
#include "sprites/Quad.h"

// Bounds from the top-left and top-right (x) and top-left and bottom-left (y) vertices;
// touching edges count as overlapping. The bottom-right vertex takes no part.
struct QuadBounds {
    float minX, maxX, minY, maxY;
};
// Written field by field (std::min and std::max as they choose), so no copy goes through
// the stack.
inline void SetQuadBounds(QuadBounds& out, const engine::V3F_C4B_T2F_Quad& q) {
    const float left = q.tl.vertices.x, right = q.tr.vertices.x, top = q.tl.vertices.y, bottom = q.bl.vertices.y;
    out.minX = right < left ? right : left;
    out.maxX = left < right ? right : left;
    out.minY = bottom < top ? bottom : top;
    out.maxY = top < bottom ? bottom : top;
}
QuadBounds QuadBoundsOf(const engine::V3F_C4B_T2F_Quad& quad);
inline bool BoundsOverlap(const QuadBounds& a, const QuadBounds& b) {
    return !(a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY);
}
bool QuadOverlaps(const engine::V3F_C4B_T2F_Quad& a, const engine::V3F_C4B_T2F_Quad& b);

// The bounds of many quads column by column, padded to whole words of 64, so that one
// bounds is tested against all of them four at a time.
class BoundsColumns {
public:
    void assign(const std::vector<QuadBounds>& bounds);
    // Entry i of the same list took new bounds: its columns and its run follow.
    void update(const std::vector<QuadBounds>& bounds, std::size_t i);
    std::size_t size() const { return m_size; }
    std::size_t words() const { return (m_size + 63) / 64; }
    // Bit j % 64 of words[j / 64] is set when `bounds` overlaps entry j, as BoundsOverlap
    // tells; words() words are written.
    void overlapRow(const QuadBounds& bounds, uint64_t* words) const;

private:
    void setColumns(std::size_t i, const QuadBounds& bounds);
    void setRun(const std::vector<QuadBounds>& bounds, std::size_t run);

    std::vector<float> m_minX, m_maxX, m_minY, m_maxY;
    // Per run of kRun entries, the bounds around them all: a quad clear of them is clear of
    // each, so the run is skipped. A run with a NaN in it is always tested.
    static constexpr std::size_t kRun = 16;
    std::vector<QuadBounds> m_runs;
    std::vector<char> m_runTested;
    std::size_t m_size = 0;
};

// Debugging aids; nothing in the frame calls them.
void SetQuadColors(engine::V3F_C4B_T2F_Quad& quad, const engine::Color4B& color);
// The outline: top in red, right in green, bottom in blue, left in cyan; the line colour is
// white again afterwards.
void DebugQuad(const engine::V3F_C4B_T2F_Quad& quad);
