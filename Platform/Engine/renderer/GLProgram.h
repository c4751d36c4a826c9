#pragma once
// A shader program without a GPU: the sources are kept as text and never compiled, the
// attributes and uniforms are recorded, and use() goes to the GL recorder.

#include <map>
#include <string>

#include "base/Ref.h"

namespace engine {

class Node;

class GLProgram : public Ref {
public:
    static constexpr const char* ATTRIBUTE_NAME_POSITION = "a_position";
    static constexpr const char* ATTRIBUTE_NAME_COLOR = "a_color";
    static constexpr const char* ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";
    static constexpr unsigned int VERTEX_ATTRIB_POSITION = 0;
    static constexpr unsigned int VERTEX_ATTRIB_COLOR = 1;
    static constexpr unsigned int VERTEX_ATTRIB_TEX_COORDS = 2;

    // A program of its own GL name, unlinked.
    GLProgram();

    // False when either source is missing.
    bool initWithVertexShaderByteArray(const char* vertexSource, const char* fragmentSource);
    void addAttribute(const std::string& name, unsigned int index);
    // Always succeeds once both sources are there.
    bool link();
    void updateUniforms();
    void use();
    // The built-in uniforms of a draw; the brightness is the drawn node's.
    void setUniformsForBuiltins(float brightness = 1.f);
    void setUniformsForBuiltins(const Node* node);
    // Locations are handed out by name from 0.
    int getUniformLocationForName(const std::string& name);
    void setUniformLocationWith1f(int location, float value);

    unsigned int getProgram() const { return m_program; }
    const std::string& getVertexSource() const { return m_vertexSource; }
    const std::string& getFragmentSource() const { return m_fragmentSource; }
    const std::map<std::string, unsigned int>& getAttributes() const { return m_attributes; }
    bool isLinked() const { return m_linked; }
    bool hasUniforms() const { return m_uniformsUpdated; }
    // The value last set at a location, or the fallback.
    float getUniform1f(int location, float fallback = 0.f) const;
    float getUniform1f(const std::string& name, float fallback = 0.f) const;
    float getBuiltinBrightness() const { return m_brightness; }

private:
    unsigned int m_program = 0;
    std::string m_vertexSource;
    std::string m_fragmentSource;
    std::map<std::string, unsigned int> m_attributes;
    std::map<std::string, int> m_uniformLocations;
    std::map<int, float> m_uniforms1f;
    bool m_linked = false;
    bool m_uniformsUpdated = false;
    float m_brightness = 1.f;
};

} // namespace engine
