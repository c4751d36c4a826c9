/*
 * Plain value types for colours, compared channel by channel. Conversion into floats divides each
 * byte by 255, and a colour without alpha gains one when widened: the caller's value in Color4B,
 * full opacity in Color4F.
 */
#pragma once
// Colours: bytes 0-255 for nodes, floats 0-1 where a colour is drawn.

#include <cstdint>

namespace engine {

using GLubyte = uint8_t;

struct Color3B {
    GLubyte r = 0, g = 0, b = 0;
    constexpr Color3B() = default;
    constexpr Color3B(GLubyte pr, GLubyte pg, GLubyte pb) : r(pr), g(pg), b(pb) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY;
};

struct Color4B {
    // A default colour is fully transparent black, unlike the opaque BLACK constant.
    GLubyte r = 0, g = 0, b = 0, a = 0;
    constexpr Color4B() = default;
    constexpr Color4B(GLubyte pr, GLubyte pg, GLubyte pb, GLubyte pa) : r(pr), g(pg), b(pb), a(pa) {}
    constexpr Color4B(const Color3B& c, GLubyte pa) : r(c.r), g(c.g), b(c.b), a(pa) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE, BLACK;
};

struct Color4F {
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
    constexpr Color4F() = default;
    constexpr Color4F(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
    // 0 maps to 0, 255 to exactly 1 and 51 to about 0.2. Being explicit, the change of scale has
    // to be asked for.
    explicit Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    explicit Color4F(const Color3B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(1.f) {}
    // Exact float comparison: channels that differ only by rounding count as different.
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4F& o) const { return !(*this == o); }
};

} // namespace engine
