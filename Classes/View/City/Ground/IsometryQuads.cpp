/*
 * Reduces sprite quads to axis-aligned bounds and tells which of them overlap, either pair by pair
 * or one against a whole list. For the list form, assign() lays the bounds out in columns and
 * wraps each run of entries in a common box, and update() refreshes one entry. overlapRow() then
 * skips runs whose box is clear of the given bounds, compares the rest four at a time and writes
 * one bit per entry. Both forms treat touching edges as overlap.
 */
#include "View/City/Ground/IsometryQuads.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "renderer/GL.h"

namespace {
engine::Point at(const engine::V3F_C4B_T2F& v) { return engine::Point(v.vertices.x, v.vertices.y); }
} // namespace

QuadBounds QuadBoundsOf(const engine::V3F_C4B_T2F_Quad& q) {
    QuadBounds bounds;
    SetQuadBounds(bounds, q);
    return bounds;
}

bool QuadOverlaps(const engine::V3F_C4B_T2F_Quad& a, const engine::V3F_C4B_T2F_Quad& b) {
    return BoundsOverlap(QuadBoundsOf(a), QuadBoundsOf(b));
}

void BoundsColumns::assign(const std::vector<QuadBounds>& bounds) {
    m_size = bounds.size();
    // Whole words make whole runs too: 70 entries give 2 words, 128 slots and 8 runs, so
    // overlapRow() can load four floats at any step without reading past the end.
    const std::size_t padded = words() * 64;
    m_minX.resize(padded);
    m_maxX.resize(padded);
    m_minY.resize(padded);
    m_maxY.resize(padded);
    for (std::size_t i = 0; i < m_size; ++i) setColumns(i, bounds[i]);
    const std::size_t runs = padded / kRun;
    m_runs.resize(runs);
    m_runTested.assign(runs, 0);
    for (std::size_t r = 0; r < runs; ++r) setRun(bounds, r);
}

void BoundsColumns::update(const std::vector<QuadBounds>& bounds, std::size_t i) {
    setColumns(i, bounds[i]);
    // The run is rebuilt from all its entries, since an entry that moved inwards may shrink the
    // box. The list must keep the length it had in assign().
    setRun(bounds, i / kRun);
}

void BoundsColumns::setColumns(std::size_t i, const QuadBounds& b) {
    m_minX[i] = b.minX;
    m_maxX[i] = b.maxX;
    m_minY[i] = b.minY;
    m_maxY[i] = b.maxY;
}

void BoundsColumns::setRun(const std::vector<QuadBounds>& bounds, std::size_t r) {
    const std::size_t first = r * kRun;
    const std::size_t last = std::min(m_size, first + kRun);
    QuadBounds around{0.f, 0.f, 0.f, 0.f};
    bool any = false;
    m_runTested[r] = 0;
    for (std::size_t i = first; i < last; ++i) {
        const QuadBounds& b = bounds[i];
        // Only NaN differs from itself. BoundsOverlap() counts a NaN edge as overlapping, but
        // std::min and std::max may drop it from the box, so skipping by that box could lose an
        // overlap.
        if (b.minX != b.minX || b.maxX != b.maxX || b.minY != b.minY || b.maxY != b.maxY) m_runTested[r] = 1;
        if (!any) around = b;
        around.minX = std::min(around.minX, b.minX);
        around.maxX = std::max(around.maxX, b.maxX);
        around.minY = std::min(around.minY, b.minY);
        around.maxY = std::max(around.maxY, b.maxY);
        any = true;
    }
    // An empty run (all padding) is never tested.
    if (!any) {
        const float inf = std::numeric_limits<float>::infinity();
        around = QuadBounds{inf, -inf, inf, -inf};
    }
    m_runs[r] = around;
}

namespace {
// Four lanes of the compiler's portable vectors: SSE on x86, NEON on ARM.
typedef float Floats4 __attribute__((vector_size(16)));
typedef int32_t Ints4 __attribute__((vector_size(16)));

Floats4 load4(const float* at) {
    Floats4 v;
    std::memcpy(&v, at, sizeof(v));
    return v;
}
} // namespace

void BoundsColumns::overlapRow(const QuadBounds& bounds, uint64_t* out) const {
    const Floats4 minX = {bounds.minX, bounds.minX, bounds.minX, bounds.minX};
    const Floats4 maxX = {bounds.maxX, bounds.maxX, bounds.maxX, bounds.maxX};
    const Floats4 minY = {bounds.minY, bounds.minY, bounds.minY, bounds.minY};
    const Floats4 maxY = {bounds.maxY, bounds.maxY, bounds.maxY, bounds.maxY};
    const Ints4 lane = {1, 2, 4, 8};
    const std::size_t count = words();
    for (std::size_t w = 0; w < count; ++w) {
        uint64_t word = 0;
        for (std::size_t k = 0; k < 64; k += 4) {
            const std::size_t j = w * 64 + k;
            if (k % kRun == 0) {
                const std::size_t run = j / kRun;
                if (!m_runTested[run] && !BoundsOverlap(bounds, m_runs[run])) {
                    // With the loop's own step of 4 this moves on one run, say from 16 to 32; the
                    // skipped bits stay 0.
                    k += kRun - 4;
                    continue;
                }
            }
            const Ints4 apart = (maxX < load4(&m_minX[j])) | (load4(&m_maxX[j]) < minX) | (maxY < load4(&m_minY[j])) |
                                (load4(&m_maxY[j]) < minY);
            // A true lane is all ones, so it keeps its weight. If lanes 0 and 2 are apart, four is
            // 1 | 4 = 5, and ~5 & 0xF = 10 marks entries 1 and 3.
            const Ints4 bits = apart & lane;
            const auto four = static_cast<uint64_t>(bits[0] | bits[1] | bits[2] | bits[3]);
            word |= (~four & 0xF) << k;
        }
        out[w] = word;
    }
    // The padding past the last entry overlaps nothing.
    if (m_size % 64 != 0) out[count - 1] &= (uint64_t{1} << (m_size % 64)) - 1;
}

void SetQuadColors(engine::V3F_C4B_T2F_Quad& quad, const engine::Color4B& color) {
    quad.tl.colors = quad.bl.colors = quad.tr.colors = quad.br.colors = color;
}

void DebugQuad(const engine::V3F_C4B_T2F_Quad& quad) {
    namespace gl = engine::gl;
    gl::drawColor4F(1.f, 0.f, 0.f, 1.f);
    gl::drawLine(at(quad.tl), at(quad.tr));
    gl::drawColor4F(0.f, 1.f, 0.f, 1.f);
    gl::drawLine(at(quad.tr), at(quad.br));
    gl::drawColor4F(0.f, 0.f, 1.f, 1.f);
    gl::drawLine(at(quad.br), at(quad.bl));
    gl::drawColor4F(0.f, 1.f, 1.f, 1.f);
    gl::drawLine(at(quad.bl), at(quad.tl));
    gl::drawColor4F(1.f, 1.f, 1.f, 1.f);
}
