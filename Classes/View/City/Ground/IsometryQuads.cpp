#include "View/City/Ground/IsometryQuads.h"

#include <algorithm>

#include "renderer/GL.h"

namespace {
struct Bounds {
    float minX, maxX, minY, maxY;
};

Bounds boundsOf(const engine::V3F_C4B_T2F_Quad& q) {
    return Bounds{std::min(q.tl.vertices.x, q.tr.vertices.x), std::max(q.tl.vertices.x, q.tr.vertices.x),
                  std::min(q.tl.vertices.y, q.bl.vertices.y), std::max(q.tl.vertices.y, q.bl.vertices.y)};
}

engine::Point at(const engine::V3F_C4B_T2F& v) { return engine::Point(v.vertices.x, v.vertices.y); }
} // namespace

bool QuadOverlaps(const engine::V3F_C4B_T2F_Quad& a, const engine::V3F_C4B_T2F_Quad& b) {
    const Bounds ba = boundsOf(a);
    const Bounds bb = boundsOf(b);
    if (ba.maxX < bb.minX) return false;
    if (bb.maxX < ba.minX) return false;
    if (ba.maxY < bb.minY) return false;
    if (bb.maxY < ba.minY) return false;
    return true;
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
