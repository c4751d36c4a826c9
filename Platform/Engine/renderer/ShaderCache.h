#pragma once
// Programs by key. The two standard programs are there from the start; the system adds its
// own (the brightness program) under its own key.

#include <map>
#include <string>

namespace engine {

class GLProgram;

class ShaderCache {
public:
    static constexpr const char* kPositionTextureColor = "ShaderPositionTextureColor";
    static constexpr const char* kPositionTextureColorAlphaTest = "ShaderPositionTextureColorAlphaTest";

    static ShaderCache* getInstance();

    // Null when no program has the key.
    GLProgram* getProgram(const std::string& key);
    GLProgram* programForKey(const std::string& key) { return getProgram(key); }
    // Retained; replaces (and releases) a program of the same key.
    void addProgram(GLProgram* program, const std::string& key);
    // Back to the two standard programs (made again on the next use).
    void reset();

private:
    ShaderCache();
    void loadDefaultPrograms();

    std::map<std::string, GLProgram*> m_programs;
    bool m_defaultsLoaded = false;
};

} // namespace engine
