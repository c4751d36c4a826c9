/*
 * Keeps a tree of sprites tied to one IsometryNode and marks their quads for rebuilding whenever
 * something that places them changes. The transform setters apply the plain node change and then
 * dirty the whole subtree, because descendants are placed from their ancestors. The node later has
 * the quads computed through updateTransform() or updateQuadInNode(), which lend it to the sprite
 * as batch owner only while they run.
 */
#include "View/City/Ground/IsometrySprite.h"

#include "View/City/Ground/IsometryNode.h"
#include "base/Log.h"
#include "sprites/SpriteFrameCache.h"

IsometrySprite* IsometrySprite::create() {
    return engine::createAutoreleased<IsometrySprite>();
}

IsometrySprite* IsometrySprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    if (frame == nullptr) return nullptr;
    return engine::createWithInit<IsometrySprite>([frame](IsometrySprite* s) { return s->initWithSpriteFrame(frame); });
}

IsometrySprite* IsometrySprite::createWithSpriteFrameName(const std::string& frameName) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (frame == nullptr) engine::log("IsometrySprite: no sprite frame '%s'", frameName.c_str());
    // A name that was not found is logged above and still passed on as null, which
    // createWithSpriteFrame() turns into a null result.
    return createWithSpriteFrame(frame);
}

IsometrySprite* IsometrySprite::createWithTexture(engine::Texture2D* texture) {
    return engine::createWithInit<IsometrySprite>([texture](IsometrySprite* s) { return s->initWithTexture(texture); });
}

void IsometrySprite::SetIsometryNode(IsometryNode* node) {
    m_isometryNode = node;
    // Children that are not isometry sprites are passed over, and the walk does not look beneath
    // them.
    for (engine::Node* child : m_children)
        if (auto* sprite = dynamic_cast<IsometrySprite*>(child)) sprite->SetIsometryNode(node);
    setDirtyRecursively(true);
}

void IsometrySprite::addChild(engine::Node* child, int localZOrder, int tag) {
    auto* sprite = dynamic_cast<IsometrySprite*>(child);
    // The node is handed down before the child is attached, so its whole subtree already shares
    // this sprite's node by then. It may be null here; a later SetIsometryNode() on this sprite
    // reaches the child through m_children.
    if (sprite) sprite->SetIsometryNode(m_isometryNode);
    else if (child) engine::log("IsometrySprite: a child that is not an isometry sprite is never drawn");
    engine::Sprite::addChild(child, localZOrder, tag);
    if (sprite) sprite->setDirtyRecursively(true);
}

// ---- transform setters ----

void IsometrySprite::setPosition(const engine::Point& position) {
    // Calls the Node version directly, bypassing any override in engine::Sprite; the marking is
    // done here instead. The setters below follow the same pattern, change first and mark second.
    engine::Node::setPosition(position);
    setDirtyRecursively(true);
}

void IsometrySprite::setAnchorPoint(const engine::Point& anchor) {
    engine::Node::setAnchorPoint(anchor);
    setDirtyRecursively(true);
}

void IsometrySprite::setVertexZ(float z) {
    engine::Node::setVertexZ(z);
    setDirtyRecursively(true);
}

void IsometrySprite::setScale(float scale) {
    engine::Node::setScale(scale);
    setDirtyRecursively(true);
}

void IsometrySprite::setScaleX(float scaleX) {
    engine::Node::setScaleX(scaleX);
    setDirtyRecursively(true);
}

void IsometrySprite::setScaleY(float scaleY) {
    engine::Node::setScaleY(scaleY);
    setDirtyRecursively(true);
}

void IsometrySprite::setSkewX(float degrees) {
    engine::Node::setSkewX(degrees);
    setDirtyRecursively(true);
}

void IsometrySprite::setSkewY(float degrees) {
    engine::Node::setSkewY(degrees);
    setDirtyRecursively(true);
}

void IsometrySprite::setRotation(float degrees) {
    engine::Node::setRotation(degrees);
    setDirtyRecursively(true);
}

void IsometrySprite::setRotationX(float degrees) {
    engine::Node::setRotationX(degrees);
    setDirtyRecursively(true);
}

void IsometrySprite::setRotationY(float degrees) {
    engine::Node::setRotationY(degrees);
    setDirtyRecursively(true);
}

// ---- frames ----

void IsometrySprite::markParentSpriteDirty() {
    // A direct child of the node has no parent sprite to recompute, and neither does a detached
    // one.
    if (m_parent == nullptr || m_parent == m_isometryNode) return;
    if (engine::Sprite* parentSprite = engine::Sprite::from(m_parent)) parentSprite->setDirty(true);
}

// Goes through setSpriteFrame(), so both entry points mark the parent and the subtree alike.
void IsometrySprite::setDisplayFrame(engine::SpriteFrame* frame) { setSpriteFrame(frame); }

void IsometrySprite::setSpriteFrame(engine::SpriteFrame* frame) {
    engine::Sprite::setSpriteFrame(frame);
    markParentSpriteDirty();
    setDirtyRecursively(true);
}

// The quad is computed in the node's space for the length of the call only, so that a
// sprite drawn alone afterwards (brightness other than 1) uses that quad as it is.
// A clean sprite keeps its transform to the node: its dirty children are placed from it.
void IsometrySprite::updateTransform() {
    setBatchOwner(m_isometryNode);
    engine::Sprite::updateTransform();
    setBatchOwner(nullptr);
}

void IsometrySprite::updateQuadInNode() {
    setBatchOwner(m_isometryNode);
    // Does not descend, so a caller that wants the children rebuilt must reach each of them
    // itself, after their parent, whose transform they are placed from.
    updateQuad();
    setBatchOwner(nullptr);
}
