#pragma once
// The brightness program: the drawn colour's luma scaled by the node's brightness, hue kept.
// There is no shader cache to hold the program yet, so nodes carry its key as their program
// name and the colour rule lives here as a pure function.

#include "math/Color.h"

namespace engine {
class Node;
}

namespace BrightnessShader {

inline constexpr const char* kProgramKey = "ShaderPositionTextureColorBrightnessChange";
// The program nodes return to when no effect is on.
inline constexpr const char* kDefaultProgramKey = "ShaderPositionTextureColor";

// The fragment stage on a drawn colour (vertex colour times texture colour), through YUV.
engine::Color4F apply(const engine::Color4F& color, float brightness);

void useBrightnessProgram(engine::Node* node);
void useDefaultProgram(engine::Node* node);

} // namespace BrightnessShader
