#pragma once
// How a label's text looks. Only the size and the dimensions change its measurements.

#include <string>

#include "math/Color.h"
#include "math/Geometry.h"

namespace engine {

enum class TextHAlignment { LEFT = 0, CENTER = 1, RIGHT = 2 };
enum class TextVAlignment { TOP = 0, CENTER = 1, BOTTOM = 2 };

struct FontShadow {
    bool shadowEnabled = false;
    Size shadowOffset;
    float shadowBlur = 0.f;
    float shadowOpacity = 0.f;
};

struct FontStroke {
    bool strokeEnabled = false;
    Color3B strokeColor{0, 0, 0};
    float strokeSize = 0.f;
};

struct FontDefinition {
    std::string fontName;
    float fontSize = 0.f;
    TextHAlignment alignment = TextHAlignment::CENTER;
    TextVAlignment vertAlignment = TextVAlignment::TOP;
    Size dimensions;
    Color3B fontFillColor{255, 255, 255};
    FontShadow shadow;
    FontStroke stroke;
};

} // namespace engine
