#pragma once
// Source and destination blend factors, in GL enum values.

namespace engine {

using GLenum = unsigned int;

constexpr GLenum GL_ZERO_FACTOR = 0;
constexpr GLenum GL_ONE_FACTOR = 1;
constexpr GLenum GL_SRC_ALPHA_FACTOR = 0x0302;
constexpr GLenum GL_ONE_MINUS_SRC_ALPHA_FACTOR = 0x0303;

struct BlendFunc {
    GLenum src = GL_ONE_FACTOR;
    GLenum dst = GL_ONE_MINUS_SRC_ALPHA_FACTOR;

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    // Premultiplied alpha: the default of every textured node.
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
    static const BlendFunc DISABLE;
};


} // namespace engine
