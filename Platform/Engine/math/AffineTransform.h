#pragma once
// 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.

#include "math/Geometry.h"

namespace engine {

struct AffineTransform {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f;
    float tx = 0.f, ty = 0.f;

    static const AffineTransform IDENTITY;
};

inline AffineTransform AffineTransformMake(float a, float b, float c, float d, float tx, float ty) {
    return AffineTransform{a, b, c, d, tx, ty};
}
Point PointApplyAffineTransform(const Point& p, const AffineTransform& t);
Size SizeApplyAffineTransform(const Size& s, const AffineTransform& t);
// The axis-aligned box around the transformed rectangle.
Rect RectApplyAffineTransform(const Rect& r, const AffineTransform& t);
// t1 applied first, then t2.
AffineTransform AffineTransformConcat(const AffineTransform& t1, const AffineTransform& t2);
AffineTransform AffineTransformInvert(const AffineTransform& t);
AffineTransform AffineTransformTranslate(const AffineTransform& t, float tx, float ty);
bool AffineTransformEqualToTransform(const AffineTransform& t1, const AffineTransform& t2);

// sin and cos of an angle in degrees, exact at multiples of 90.
void sinCosDegrees(float degrees, float* sinOut, float* cosOut);

} // namespace engine
