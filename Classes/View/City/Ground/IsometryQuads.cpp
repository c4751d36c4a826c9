#include "View/City/Ground/IsometryQuads.h"

#include <algorithm>

#include "renderer/GL.h"

namespace {
engine::Point at(const engine::V3F_C4B_T2F& v) { return engine::Point(v.vertices.x, v.vertices.y); }
} // namespace

QuadBounds QuadBoundsOf(const engine::V3F_C4B_T2F_Quad& q) {
    return QuadBounds{std::min(q.tl.vertices.x, q.tr.vertices.x), std::max(q.tl.vertices.x, q.tr.vertices.x),
                      std::min(q.tl.vertices.y, q.bl.vertices.y), std::max(q.tl.vertices.y, q.bl.vertices.y)};
}

bool QuadOverlaps(const engine::V3F_C4B_T2F_Quad& a, const engine::V3F_C4B_T2F_Quad& b) {
    return BoundsOverlap(QuadBoundsOf(a), QuadBoundsOf(b));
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
