/*
 * Collects draw records for one frame at a time. The first record of a new frame drops the older
 * ones, so a frame without draws leaves the previous list readable. Program names are interned,
 * and each stored record points at the interned copy.
 */
#include "sprites/DrawRecorder.h"

#include "2d/Node.h"
#include "base/Director.h"

namespace engine {

DrawRecorder* DrawRecorder::getInstance() {
    static DrawRecorder* instance = [] {
        auto* recorder = new DrawRecorder();
        // Registered once, with the instance; the recorder is never deleted, so the captured
        // pointer stays valid.
        Director::getInstance()->addResetHook([recorder] { recorder->clear(); });
        return recorder;
    }();
    return instance;
}

void DrawRecorder::record(const DrawRecord& draw, bool countCall) {
    Director* director = Director::getInstance();
    const unsigned int frame = director->getTotalFrames();
    if (frame != m_frame) {
        m_draws.clear();
        m_frame = frame;
    }
    m_draws.push_back(draw);
    // The caller's string may go away, so the stored view is switched to the interned name.
    m_draws.back().program = programName(draw.program);
    if (countCall) director->incrementDrawCalls();
}

void DrawRecorder::recordNode(const Node* node, unsigned int texture, const BlendFunc& blend, unsigned int quads) {
    DrawRecord draw;
    draw.node = node;
    draw.program = node->getShaderProgramName();
    draw.brightness = node->getBrightness();
    draw.texture = texture;
    draw.blend = blend;
    draw.quads = quads;
    record(draw);
}

// Draws mostly share one program: the last name is checked first.
std::string_view DrawRecorder::programName(std::string_view name) {
    if (name == m_lastProgram) return m_lastProgram;
    for (const auto& known : m_programNames)
        if (*known == name) return m_lastProgram = *known;
    // Each string has its own allocation, so growing the vector does not move the characters that
    // views point to.
    m_programNames.push_back(std::make_unique<std::string>(name));
    return m_lastProgram = *m_programNames.back();
}

const DrawRecord* DrawRecorder::findDraw(const Node* node) const {
    // Searched backwards to find the latest draw; the pointer lasts only until m_draws changes.
    for (auto it = m_draws.rbegin(); it != m_draws.rend(); ++it)
        if (it->node == node) return &*it;
    return nullptr;
}

void DrawRecorder::clear() {
    m_draws.clear();
    m_frame = 0;
}

} // namespace engine
