#pragma once
// The position-colour-texture vertex (24 bytes) and the sprite quad, corners in the order
// top-left, bottom-left, top-right, bottom-right.

#include "math/Color.h"

namespace engine {

struct Vertex3F {
    float x = 0.f, y = 0.f, z = 0.f;
};

struct Tex2F {
    float u = 0.f, v = 0.f;
};

struct V3F_C4B_T2F {
    Vertex3F vertices;
    Color4B colors;
    Tex2F texCoords;
};

struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F tl;
    V3F_C4B_T2F bl;
    V3F_C4B_T2F tr;
    V3F_C4B_T2F br;
};

static_assert(sizeof(V3F_C4B_T2F) == 24, "the GL vertex layout is 24 bytes");
static_assert(sizeof(V3F_C4B_T2F_Quad) == 96, "a quad is four vertices");

} // namespace engine
