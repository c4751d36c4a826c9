/*
 * Builds, combines, inverts and applies 2D affine transforms held as six floats, and turns degrees
 * into a sine and cosine. Transforms come in by const reference and results go out as new values,
 * so calls share no changing state. Rectangles go through the point function corner by corner,
 * while sizes use only the a, b, c and d part.
 */
#include "math/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

const AffineTransform AffineTransform::IDENTITY{1.f, 0.f, 0.f, 1.f, 0.f, 0.f};

Point PointApplyAffineTransform(const Point& p, const AffineTransform& t) {
    return Point(t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty);
}

// Leaves out tx and ty, since a size has no position. The result can be negative: a half turn (a =
// d = -1) makes 10×20 into -10×-20.
Size SizeApplyAffineTransform(const Size& s, const AffineTransform& t) {
    return Size(t.a * s.width + t.c * s.height, t.b * s.width + t.d * s.height);
}

// Turning can make any corner the outermost one, so all four are mapped. A quarter turn (a 0, b 1,
// c -1, d 0) takes a 4×2 box at the origin to x -2..0 and y 0..4.
Rect RectApplyAffineTransform(const Rect& r, const AffineTransform& t) {
    Point corners[4] = {
        PointApplyAffineTransform(Point(r.getMinX(), r.getMinY()), t),
        PointApplyAffineTransform(Point(r.getMaxX(), r.getMinY()), t),
        PointApplyAffineTransform(Point(r.getMinX(), r.getMaxY()), t),
        PointApplyAffineTransform(Point(r.getMaxX(), r.getMaxY()), t),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransformConcat(const AffineTransform& t1, const AffineTransform& t2) {
    // The order matters: doubling and then moving by 10 gives tx 10, moving by 10 and then
    // doubling gives tx 20.
    return AffineTransform{t1.a * t2.a + t1.b * t2.c,        t1.a * t2.b + t1.b * t2.d,
                           t1.c * t2.a + t1.d * t2.c,        t1.c * t2.b + t1.d * t2.d,
                           t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

AffineTransform AffineTransformInvert(const AffineTransform& t) {
    float det = t.a * t.d - t.b * t.c;
    // A zero determinant, as from a scale of 0, has no inverse; the identity comes back instead of
    // a division by zero.
    if (det == 0.f) return AffineTransform::IDENTITY;
    float inv = 1.f / det;
    return AffineTransform{inv * t.d,  -inv * t.b, -inv * t.c, inv * t.a,
                           inv * (t.c * t.ty - t.d * t.tx), inv * (t.b * t.tx - t.a * t.ty)};
}

AffineTransform AffineTransformTranslate(const AffineTransform& t, float tx, float ty) {
    // The move happens in t's own axes, before t: under a scale of 2, a tx of 10 shifts the result
    // by 20.
    return AffineTransform{t.a, t.b, t.c, t.d, t.tx + t.a * tx + t.c * ty, t.ty + t.b * tx + t.d * ty};
}

bool AffineTransformEqualToTransform(const AffineTransform& t1, const AffineTransform& t2) {
    return t1.a == t2.a && t1.b == t2.b && t1.c == t2.c && t1.d == t2.d && t1.tx == t2.tx && t1.ty == t2.ty;
}

void sinCosDegrees(float degrees, float* sinOut, float* cosOut) {
    // Most nodes never turn: their transform needs no division or remainder.
    if (degrees == 0.f) {
        *sinOut = 0.f;
        *cosOut = 1.f;
        return;
    }
    double quarter = degrees / 90.0;
    if (quarter == std::floor(quarter)) {
        // Exact quarter turns, so rotated layouts land on whole points.
        static const float kSin[4] = {0.f, 1.f, 0.f, -1.f};
        static const float kCos[4] = {1.f, 0.f, -1.f, 0.f};
        // The remainder is taken before the cast to keep q small, and it keeps its sign: 450 gives
        // 5 and then 1, while -90 gives -1, which the next line lifts to 3 (sine -1, cosine 0).
        long q = static_cast<long>(std::fmod(quarter, 4.0));
        if (q < 0) q += 4;
        *sinOut = kSin[q];
        *cosOut = kCos[q];
        return;
    }
    double radians = degrees * M_PI / 180.0;
    *sinOut = static_cast<float>(std::sin(radians));
    *cosOut = static_cast<float>(std::cos(radians));
}

} // namespace engine
