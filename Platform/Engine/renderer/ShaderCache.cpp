/*
 * Hands out shader programs by key from one shared map that holds a reference to its entries.
 * getProgram and addProgram both make sure the two standard programs are built before they touch
 * the map. reset empties the map, and the next of those calls fills it again.
 */
#include "renderer/ShaderCache.h"

#include "base/Director.h"
#include "base/Log.h"
#include "renderer/GLProgram.h"
#include "renderer/Shaders.h"

namespace engine {

ShaderCache* ShaderCache::getInstance() {
    static ShaderCache* instance = [] {
        auto* cache = new ShaderCache();
        // The hook empties this same object, so a pointer to the cache stays usable after a reset.
        Director::getInstance()->addResetHook([cache] { cache->reset(); });
        return cache;
    }();
    return instance;
}

ShaderCache::ShaderCache() = default;

// Loaded on first use, so a reset leaves nothing alive until someone asks.
void ShaderCache::loadDefaultPrograms() {
    if (m_defaultsLoaded) return;
    // Set before loading, because addProgram calls back into this method and would otherwise
    // recurse without end.
    m_defaultsLoaded = true;
    auto load = [this](const char* key, const char* fragment) {
        auto* program = new GLProgram();
        program->initWithVertexShaderByteArray(shaders::PositionTextureColor_vert, fragment);
        program->addAttribute(GLProgram::ATTRIBUTE_NAME_POSITION, GLProgram::VERTEX_ATTRIB_POSITION);
        program->addAttribute(GLProgram::ATTRIBUTE_NAME_COLOR, GLProgram::VERTEX_ATTRIB_COLOR);
        program->addAttribute(GLProgram::ATTRIBUTE_NAME_TEX_COORD, GLProgram::VERTEX_ATTRIB_TEX_COORDS);
        program->link();
        program->updateUniforms();
        addProgram(program, key);
        // The map took its own reference in addProgram, so the creating one is given up here.
        program->release();
    };
    load(kPositionTextureColor, shaders::PositionTextureColor_frag);
    load(kPositionTextureColorAlphaTest, shaders::PositionTextureColorAlphaTest_frag);
}

GLProgram* ShaderCache::getProgram(const std::string& key) {
    loadDefaultPrograms();
    auto it = m_programs.find(key);
    return it == m_programs.end() ? nullptr : it->second;
}

void ShaderCache::addProgram(GLProgram* program, const std::string& key) {
    if (program == nullptr) {
        log("ShaderCache: no program to add for '%s'", key.c_str());
        return;
    }
    // Comes first so that a later default load can't replace a program added under a standard key.
    loadDefaultPrograms();
    // Retained before the old entry is released, so adding the same program again can't free it.
    program->retain();
    auto it = m_programs.find(key);
    if (it != m_programs.end()) {
        it->second->release();
        it->second = program;
        return;
    }
    m_programs[key] = program;
}

void ShaderCache::reset() {
    for (auto& entry : m_programs) entry.second->release();
    m_programs.clear();
    m_defaultsLoaded = false;
}

} // namespace engine
