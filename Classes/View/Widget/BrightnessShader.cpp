/*
 * Scales a colour's luma and leaves its colour differences alone, once as a C++ function and once
 * as a fragment shader with the same arithmetic. The shader is registered under a key on first
 * use, and nodes are given that key. A change to the formula has to be made in both places.
 */
#include "View/Widget/BrightnessShader.h"

#include "2d/Node.h"
#include "renderer/GLProgram.h"
#include "renderer/ShaderCache.h"
#include "renderer/Shaders.h"

namespace BrightnessShader {

engine::Color4F apply(const engine::Color4F& c, float brightness) {
    float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    // u and v are taken from the unscaled luma; computed after the scaling they would change with
    // brightness. Grey 0.2 has u = v = 0, so brightness 2 gives 0.4 in each channel.
    const float u = (c.b - y) / 2.032f;
    const float v = (c.r - y) / 1.140f;
    y *= brightness;
    const float r = y + 1.140f * v;
    // Green is what remains of the luma once the red and blue shares are taken out, hence the
    // division by its weight 0.587. At brightness 1 the input colour comes back, apart from
    // rounding.
    const float g = y - (0.114f * 2.032f / 0.587f) * u - (0.299f * 1.140f / 0.587f) * v;
    const float b = y + 2.032f * u;
    return engine::Color4F(r, g, b, c.a);
}

namespace {

// The standard vertex stage with this fragment stage; the text is kept, never compiled here.
const char* const kFragmentSource = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float brightness;
void main() {
    vec4 c = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
    float y = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
    float u = (c.b - y) / 2.032;
    float v = (c.r - y) / 1.140;
    y *= brightness;
    gl_FragColor = vec4(y + 1.140 * v,
                        y - (0.114 * 2.032 / 0.587) * u - (0.299 * 1.140 / 0.587) * v,
                        y + 2.032 * u, c.a);
}
)";

} // namespace

void registerProgram() {
    engine::ShaderCache* cache = engine::ShaderCache::getInstance();
    if (cache->getProgram(kProgramKey)) return;
    auto* program = new engine::GLProgram();
    program->initWithVertexShaderByteArray(engine::shaders::PositionTextureColor_vert, kFragmentSource);
    // Attribute locations are bound before link, because a binding takes effect only when the
    // program is linked.
    program->addAttribute(engine::GLProgram::ATTRIBUTE_NAME_POSITION, engine::GLProgram::VERTEX_ATTRIB_POSITION);
    program->addAttribute(engine::GLProgram::ATTRIBUTE_NAME_COLOR, engine::GLProgram::VERTEX_ATTRIB_COLOR);
    program->addAttribute(engine::GLProgram::ATTRIBUTE_NAME_TEX_COORD, engine::GLProgram::VERTEX_ATTRIB_TEX_COORDS);
    program->link();
    program->updateUniforms();
    cache->addProgram(program, kProgramKey);
    // Gives up the reference that came from new; the cache holds the program from here on.
    program->release();
}

void useBrightnessProgram(engine::Node* node) {
    if (!node) return;
    // Registering first makes sure the key names a cached program by the time the node carries it.
    registerProgram();
    node->setShaderProgramName(kProgramKey);
}

void useDefaultProgram(engine::Node* node) {
    if (node) node->setShaderProgramName(kDefaultProgramKey);
}

} // namespace BrightnessShader
