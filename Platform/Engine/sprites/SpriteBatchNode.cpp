/*
 * Gathers the quads of a tree of sprites that share one texture and records them as a single draw.
 * A visit first has the direct children update their transforms; draw() then rebuilds m_quads by
 * walking the tree in draw order and gives the recorder the texture name, blend function and quad
 * count. The batch holds one reference to its texture, which setTexture swaps and the destructor
 * gives back.
 */
#include "sprites/SpriteBatchNode.h"

#include "base/Log.h"
#include "sprites/DrawRecorder.h"
#include "sprites/Sprite.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned int capacity) {
    return createWithInit<SpriteBatchNode>([&](SpriteBatchNode* o) { return o->initWithFile(file, capacity); });
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned int capacity) {
    return createWithInit<SpriteBatchNode>([&](SpriteBatchNode* o) { return o->initWithTexture(texture, capacity); });
}

SpriteBatchNode::SpriteBatchNode() {
    m_kinds |= kKindSpriteBatchNode;
    m_shaderProgramName = Sprite::kDefaultProgram;
}

SpriteBatchNode::~SpriteBatchNode() { safeRelease(m_texture); }

bool SpriteBatchNode::initWithFile(const std::string& file, unsigned int capacity) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture != nullptr && initWithTexture(texture, capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, unsigned int capacity) {
    if (texture == nullptr || !Node::init()) return false;
    setTexture(texture);
    m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    // A capacity of 0 becomes 29. The number is only stored and reported: m_quads grows as needed
    // and is not bounded by it.
    m_capacity = capacity == 0 ? kDefaultCapacity : capacity;
    return true;
}

void SpriteBatchNode::setTexture(Texture2D* texture) {
    if (texture == m_texture) return;
    // The new texture is retained before the old one is released, so a destruction set off by that
    // release cannot take the new one with it.
    if (texture) texture->retain();
    safeRelease(m_texture);
    m_texture = texture;
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, int tag) {
    auto* sprite = Sprite::from(child);
    if (sprite == nullptr) {
        log("SpriteBatchNode: only sprites can be added");
        return;
    }
    // Compared by pointer, so the same picture held by a second Texture2D object is refused too.
    if (sprite->getTexture() != m_texture) {
        log("SpriteBatchNode: a sprite on another texture is refused");
        return;
    }
    Node::addChild(child, localZOrder, tag);
    sprite->setDirtyRecursively(true);
}

void SpriteBatchNode::reorderChild(Node* child, int localZOrder) {
    Node::reorderChild(child, localZOrder);
    if (auto* sprite = Sprite::from(child)) sprite->setDirtyRecursively(true);
}

void SpriteBatchNode::collect(Sprite* sprite) {
    if (sprite->isHiddenInBatch()) return;
    const std::vector<Node*>& children = sprite->getChildrenInDrawOrder();
    std::size_t i = 0;
    // The children arrive sorted by z, so i splits them around the sprite's own quad: with
    // children at -1, 0 and 2 the order is -1, the sprite, 0, 2. A hidden sprite has returned
    // before this point, which leaves out its whole subtree as well.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        if (auto* child = Sprite::from(children[i])) collect(child);
    m_quads.push_back(sprite->getQuad());
    sprite->markDrawnInBatch();
    for (; i < children.size(); ++i)
        if (auto* child = Sprite::from(children[i])) collect(child);
}

void SpriteBatchNode::visit() {
    if (!m_visible) return;
    const std::vector<Node*>& children = getChildrenInDrawOrder();
    // Must run before draw(), because collect() copies each quad as it stands at that moment.
    for (Node* child : children)
        if (auto* sprite = Sprite::from(child)) sprite->updateTransform();
    draw();
}

void SpriteBatchNode::draw() {
    Node::draw();
    m_quads.clear();
    for (Node* child : getChildrenInDrawOrder())
        if (auto* sprite = Sprite::from(child)) collect(sprite);
    if (m_quads.empty() || m_texture == nullptr) return;
    DrawRecorder::getInstance()->recordNode(this, m_texture->getName(), m_blendFunc, static_cast<unsigned int>(m_quads.size()));
}

} // namespace engine
