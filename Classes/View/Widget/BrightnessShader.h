#pragma once
// The brightness program: the drawn colour's luma scaled by the node's brightness, hue kept.
// The program lives in the shader cache under its key; nodes carry the key as their program
// name, and the colour rule is also here as a pure function so it can be tested.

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

// Puts the program into the shader cache unless it is there already.
void registerProgram();
void useBrightnessProgram(engine::Node* node);
void useDefaultProgram(engine::Node* node);

} // namespace BrightnessShader
