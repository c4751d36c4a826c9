#include "View/Widget/BrightnessShader.h"

#include "2d/Node.h"

namespace BrightnessShader {

engine::Color4F apply(const engine::Color4F& c, float brightness) {
    float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    const float u = (c.b - y) / 2.032f;
    const float v = (c.r - y) / 1.140f;
    y *= brightness;
    const float r = y + 1.140f * v;
    const float g = y - (0.114f * 2.032f / 0.587f) * u - (0.299f * 1.140f / 0.587f) * v;
    const float b = y + 2.032f * u;
    return engine::Color4F(r, g, b, c.a);
}

void useBrightnessProgram(engine::Node* node) {
    if (node) node->setShaderProgramName(kProgramKey);
}

void useDefaultProgram(engine::Node* node) {
    if (node) node->setShaderProgramName(kDefaultProgramKey);
}

} // namespace BrightnessShader
