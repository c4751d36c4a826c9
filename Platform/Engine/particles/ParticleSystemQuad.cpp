/*
 * Sets up the node once its plist is found, flips the active flag on reset and stop, and records
 * the node for drawing only while that flag is set.
 */
#include "particles/ParticleSystemQuad.h"

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "sprites/DrawRecorder.h"
#include "sprites/Sprite.h"

namespace engine {

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    return createWithInit<ParticleSystemQuad>([&](ParticleSystemQuad* p) { return p->initWithFile(plistFile); });
}

bool ParticleSystemQuad::initWithFile(const std::string& plistFile) {
    // Checked before the base class is set up, so a missing file fails without touching the node's
    // state.
    if (!FileUtils::getInstance()->isFileExist(plistFile)) {
        log("ParticleSystemQuad: missing %s", plistFile.c_str());
        return false;
    }
    if (!Node::init()) return false;
    m_file = plistFile;
    m_shaderProgramName = Sprite::kDefaultProgram;
    m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    note("create");
    return true;
}

void ParticleSystemQuad::resetSystem() {
    m_active = true;
    note("resetSystem");
}

void ParticleSystemQuad::stopSystem() {
    m_active = false;
    note("stopSystem");
}

void ParticleSystemQuad::draw() {
    // The base draw runs even when the system is stopped.
    Node::draw();
    if (m_active) DrawRecorder::getInstance()->recordNode(this, 0, m_blendFunc);
}

} // namespace engine
