#include "View/City/Ground/IsometryNode.h"

#include "View/City/Ground/IsometryQuads.h"
#include "View/City/Ground/IsometrySprite.h"
#include "base/Log.h"
#include "renderer/GL.h"
#include "renderer/GLProgram.h"
#include "renderer/ShaderCache.h"
#include "sprites/DrawRecorder.h"
#include "textures/Texture2D.h"

namespace gl = engine::gl;

IsometryNode* IsometryNode::create() {
    return engine::createAutoreleased<IsometryNode>();
}

bool IsometryNode::init() {
    if (!engine::Node::init()) return false;
    m_vertexBuffer.SetupVao();
    return true;
}

void IsometryNode::addChild(engine::Node* child, int localZOrder, int tag) {
    auto* sprite = dynamic_cast<IsometrySprite*>(child);
    if (sprite) sprite->SetIsometryNode(this);
    else if (child) engine::log("IsometryNode: a child that is not an isometry sprite is never drawn");
    engine::Node::addChild(child, localZOrder, tag);
    if (sprite) sprite->setDirtyRecursively(true);
}

void IsometryNode::Each(engine::Node* node, const std::function<void(engine::Node*)>& function) {
    if (node == nullptr) return;
    for (engine::Node* child : node->getChildrenInDrawOrder()) {
        function(child);
        Each(child, function);
    }
}

void IsometryNode::visit() {
    if (m_shaderProgramName.empty()) m_shaderProgramName = engine::ShaderCache::kPositionTextureColor;
    if (!m_visible) return;
    gl::pushMatrix();
    sortAllChildren();
    gl::multMatrix(nodeToParentTransform());
    draw();
    gl::popMatrix();
    setOrderOfArrival(0);
}

void IsometryNode::draw() {
    engine::Node::draw();
    gl::enableServerState(m_glServerState);
    if (engine::GLProgram* program = engine::ShaderCache::getInstance()->getProgram(m_shaderProgramName)) {
        program->use();
        program->setUniformsForBuiltins(m_brightness);
    }
    for (engine::Node* child : getChildrenInDrawOrder())
        if (auto* sprite = dynamic_cast<IsometrySprite*>(child)) sprite->updateTransform();
    Process();
}

void IsometryNode::collectEntries() {
    m_entries.clear();
    Each(this, [this](engine::Node* node) {
        auto* sprite = dynamic_cast<IsometrySprite*>(node);
        if (sprite == nullptr || !sprite->isVisible()) return;
        sprite->sortAllChildren();
        sprite->updateTransform();
        Entry entry;
        entry.texture = sprite->getTexture() ? sprite->getTexture()->getName() : 0;
        entry.quad = sprite->getQuad();
        entry.blend = sprite->getBlendFunc();
        entry.brightness = sprite->getBrightness();
        entry.sprite = sprite;
        m_entries.push_back(entry);
    });
}

// The frame's draw list shows the batch as this node's draw; the GL side counted the call.
void IsometryNode::recordBatch(const Entry& key) {
    engine::DrawRecord draw;
    draw.node = this;
    draw.program = m_shaderProgramName;
    draw.texture = key.texture;
    draw.blend = key.blend;
    draw.quads = static_cast<unsigned int>(m_vertexBuffer.Quads());
    engine::DrawRecorder::getInstance()->record(draw, false);
}

void IsometryNode::Process() {
    collectEntries();
    const std::size_t count = m_entries.size();
    m_drawn.assign(count, false);
    std::size_t remaining = count;
    std::size_t start = 0;
    int32_t draws = 0;
    engine::GLProgram* program = engine::ShaderCache::getInstance()->getProgram(m_shaderProgramName);

    while (remaining > 0) {
        m_vertexBuffer.Clear();
        m_alone.clear();
        // The key entry may already be drawn; a pass that places nothing moves start on.
        const Entry key = m_entries[start];
        bool leading = true;
        for (std::size_t d = start; d < count; ++d) {
            if (m_drawn[d]) continue;
            if (leading) start = d;
            leading = false;
            const Entry& entry = m_entries[d];
            if (entry.texture != key.texture || entry.blend.src != key.blend.src || entry.blend.dst != key.blend.dst ||
                entry.brightness != key.brightness)
                continue;
            bool blocked = false;
            for (std::size_t i = d; i-- > start;) {
                if (!m_drawn[i] && QuadOverlaps(entry.quad, m_entries[i].quad)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            m_vertexBuffer.AddQuad(entry.quad);
            if (entry.brightness != 1.f) m_alone.push_back(entry.sprite);
            else entry.sprite->markDrawnInBatch();
            m_drawn[d] = true;
            --remaining;
            if (d == start) start = d + 1;
        }
        if (m_vertexBuffer.Quads() > 0 && m_alone.empty()) {
            if (program) {
                program->use();
                program->setUniformsForBuiltins(m_brightness);
            }
            m_vertexBuffer.DrawAll(key.texture, key.blend, 1.f);
            recordBatch(key);
            ++draws;
        } else {
            for (IsometrySprite* sprite : m_alone) {
                sprite->draw();
                ++draws;
            }
        }
    }
    if (draws != m_drawCount) m_drawCount = draws;
}
