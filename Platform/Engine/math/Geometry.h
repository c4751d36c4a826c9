/*
 * Small value types for positions, extents and boxes, with arithmetic that returns new values. A
 * rectangle stores just an origin and a size; its edges and middles are worked out on each call,
 * and the hit, overlap and union tests build on those edges. Equality is exact on floats, so
 * computed positions are better compared with fuzzyEquals.
 */
#pragma once
// Points, sizes and rectangles in design points (origin bottom left, y up).

#include <cmath>

namespace engine {

struct Point {
    float x = 0.f;
    float y = 0.f;

    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}

    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    Point operator-() const { return {-x, -y}; }
    Point operator*(float s) const { return {x * s, y * s}; }
    Point operator/(float s) const { return {x / s, y / s}; }
    Point& operator+=(const Point& o) { x += o.x; y += o.y; return *this; }
    Point& operator-=(const Point& o) { x -= o.x; y -= o.y; return *this; }
    Point& operator*=(float s) { x *= s; y *= s; return *this; }
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point& o) const { return !(*this == o); }

    bool equals(const Point& o) const { return *this == o; }
    // The tolerance holds per axis and includes its limit: with variance 1, (1, 1) matches (0, 0)
    // although they lie about 1.41 apart.
    bool fuzzyEquals(const Point& o, float variance) const {
        return std::fabs(x - o.x) <= variance && std::fabs(y - o.y) <= variance;
    }
    float getLength() const { return std::sqrt(x * x + y * y); }
    // Saves the square root where lengths are only compared; compare it with a squared limit, such
    // as 25 for a length of 5.
    float getLengthSq() const { return x * x + y * y; }
    float getDistance(const Point& o) const { return (*this - o).getLength(); }
    float dot(const Point& o) const { return x * o.x + y * o.y; }
    Point getNormalized() const {
        float len = getLength();
        // A zero vector has no direction and gives (0, 0), where dividing by its length would give
        // NaN.
        return len > 0.f ? Point(x / len, y / len) : Point();
    }

    static const Point ZERO;
};

inline Point operator*(float s, const Point& p) { return p * s; }

using Vec2 = Point;

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    Size operator*(float s) const { return {width * s, height * s}; }
    Size operator/(float s) const { return {width / s, height / s}; }
    Size operator+(const Size& o) const { return {width + o.width, height + o.height}; }
    Size operator-(const Size& o) const { return {width - o.width, height - o.height}; }
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    bool equals(const Size& o) const { return *this == o; }
    // Explicit, so that an extent is not taken for a position by accident.
    explicit operator Point() const { return {width, height}; }

    static const Size ZERO;
};

// Edges belong to the rectangle, for hit tests and intersections alike.
struct Rect {
    // The lower left corner as long as the size is not negative. A negative width puts getMaxX
    // below getMinX, and containsPoint then fails for every point.
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Point& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2.f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2.f; }
    float getMaxY() const { return origin.y + size.height; }

    bool containsPoint(const Point& p) const {
        // A box from 0 to 10 holds both x = 0 and x = 10, so a point on a shared edge lies in both
        // neighbours.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const Rect& r) const {
        // Two boxes miss each other only if one ends before the other begins on some axis. The
        // strict comparison makes 0..10 and 10..20 meet, since 10 < 10 is false.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    bool intersects(const Rect& r) const { return intersectsRect(r); }
    // The smallest rectangle holding both.
    Rect unionWithRect(const Rect& r) const;
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    bool operator!=(const Rect& o) const { return !(*this == o); }
    bool equals(const Rect& o) const { return *this == o; }

    static const Rect ZERO;
};

} // namespace engine
