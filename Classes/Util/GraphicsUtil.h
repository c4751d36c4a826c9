#pragma once
// Graphics helpers: frame animations, the grey and default programs, the transparent-pixel
// test of building pictures, covered widgets and the angle of a direction.

#include "math/Color.h"
#include "math/Geometry.h"

namespace engine {
class Animation;
class Image;
class Node;
} // namespace engine

class GraphicsUtil {
public:
    // The program name a grey node carries; the rule it draws is grayColor.
    static constexpr const char* kGrayProgramKey = "ShaderPositionTextureColorGray";

    // Frames by name from the sprite-frame cache, in order; missing names are skipped.
    static engine::Animation* createAnimation(int count, const char* const* frameNames, float delay);
    static void grayScale(engine::Node* node);
    static void setDefaultShader(engine::Node* node);
    // The grey program's fragment rule on a drawn colour (vertex colour times texture colour).
    static engine::Color4F grayColor(const engine::Color4F& color);

    // Whether the pixel under a point of a node's rectangle is transparent; a point outside
    // the image counts as transparent.
    static bool isTransparentPixel(const engine::Image* image, const engine::Rect& rect, const engine::Point& point);
    // All four screen corners of widget lie inside the covering widget's screen quadrilateral.
    static bool isWidgetContain(const engine::Node* widget, const engine::Node* coveringWidget);
    // Degrees in (0, 360]; straight right gives 360.
    static float calculateAngle(const engine::Point& from, const engine::Point& to);
};
