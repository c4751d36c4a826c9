/*
 * Keeps a shader program's sources, attributes and uniform values as plain data, and tells the
 * recorder when the program is used or its built-in uniforms are set. The brightness reaches a
 * draw through the recorder, which looks it up by program name as the draw is recorded, so it has
 * to be set before the draw.
 */
#include "renderer/GLProgram.h"

#include "2d/Node.h"
#include "base/Log.h"
#include "renderer/GL.h"

namespace engine {

namespace {
// Starts at 1, as 0 is the recorder's state with no program in use; a recorder reset does not
// restart it.
unsigned int g_nextProgram = 1;
} // namespace

GLProgram::GLProgram() : m_program(g_nextProgram++) {}

bool GLProgram::initWithVertexShaderByteArray(const char* vertexSource, const char* fragmentSource) {
    // Both are checked before either is stored, so a refusal keeps the earlier sources. Empty
    // strings pass here and are caught by link.
    if (vertexSource == nullptr || fragmentSource == nullptr) {
        log("GLProgram: a shader source is missing");
        return false;
    }
    m_vertexSource = vertexSource;
    m_fragmentSource = fragmentSource;
    return true;
}

void GLProgram::addAttribute(const std::string& name, unsigned int index) { m_attributes[name] = index; }

bool GLProgram::link() {
    m_linked = !m_vertexSource.empty() && !m_fragmentSource.empty();
    if (!m_linked) log("GLProgram: cannot link without sources");
    return m_linked;
}

void GLProgram::updateUniforms() { m_uniformsUpdated = true; }

void GLProgram::use() { gl::useProgram(m_program); }

void GLProgram::setUniformsForBuiltins(float brightness) {
    m_brightness = brightness;
    gl::recorder().noteBuiltinUniforms(m_program, brightness);
}

void GLProgram::setUniformsForBuiltins(const Node* node) { setUniformsForBuiltins(node ? node->getBrightness() : 1.f); }

int GLProgram::getUniformLocationForName(const std::string& name) {
    auto it = m_uniformLocations.find(name);
    if (it != m_uniformLocations.end()) return it->second;
    // Names are never removed, so the map's size is the next free location: 0, then 1, and so on.
    // Even a query for an unknown name takes one.
    const int location = static_cast<int>(m_uniformLocations.size());
    m_uniformLocations[name] = location;
    return location;
}

void GLProgram::setUniformLocationWith1f(int location, float value) {
    if (location < 0) return;
    m_uniforms1f[location] = value;
}

float GLProgram::getUniform1f(int location, float fallback) const {
    auto it = m_uniforms1f.find(location);
    return it == m_uniforms1f.end() ? fallback : it->second;
}

float GLProgram::getUniform1f(const std::string& name, float fallback) const {
    auto it = m_uniformLocations.find(name);
    return it == m_uniformLocations.end() ? fallback : getUniform1f(it->second, fallback);
}

} // namespace engine
