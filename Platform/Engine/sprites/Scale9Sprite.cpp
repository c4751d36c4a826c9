/*
 * Builds a sprite that keeps a retained frame, its cap insets and a size, and records the whole
 * image as a single draw. The create functions lead through an init overload to
 * updateWithSpriteFrame(), where the frame and its original size are stored. Until a size is set
 * explicitly the node follows each new image's size; afterwards the chosen size stays. draw() then
 * reads the texture through the frame.
 */
#include "sprites/Scale9Sprite.h"

#include "base/Log.h"
#include "sprites/DrawRecorder.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create(const std::string& file) { return create(file, Rect()); }

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    return createWithInit<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithFile(file, capInsets); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    return createWithInit<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithFile(file, rect, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return createWithInit<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    return createWithInit<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithSpriteFrameName(frameName, capInsets); });
}

Scale9Sprite::Scale9Sprite() {
    m_anchorPoint = Point(0.5f, 0.5f);
    m_cascadeOpacityEnabled = true;
    m_cascadeColorEnabled = true;
    m_shaderProgramName = Sprite::kDefaultProgram;
}

// Balances the retain taken in updateWithSpriteFrame().
Scale9Sprite::~Scale9Sprite() { safeRelease(m_spriteFrame); }

bool Scale9Sprite::init() { return Node::init(); }

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
    // The texture is looked up before init(), so a missing file fails before the node is
    // initialised.
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (texture == nullptr || !init()) return false;
    // A rectangle without a positive width and height means the whole texture: the empty one
    // passed by the shorter overload on a 64x32 image becomes (0,0,64,32).
    const Rect area = rect.size.width > 0 && rect.size.height > 0 ? rect : Rect(Point(), texture->getContentSize());
    m_capInsets = capInsets;
    return updateWithSpriteFrame(SpriteFrame::createWithTexture(texture, area));
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& capInsets) {
    return initWithFile(file, Rect(), capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (frame == nullptr || !init()) return false;
    m_capInsets = capInsets;
    return updateWithSpriteFrame(frame);
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (frame == nullptr) {
        log("Scale9Sprite: no sprite frame '%s'", frameName.c_str());
        return false;
    }
    return initWithSpriteFrame(frame, capInsets);
}

bool Scale9Sprite::updateWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) return false;
    // Retained before the old frame is released, so passing the frame already held cannot free it.
    frame->retain();
    safeRelease(m_spriteFrame);
    m_spriteFrame = frame;
    m_originalSize = frame->getOriginalSize();
    // Node's version is called on purpose: the override would set m_preferredSizeSet, and later
    // images would no longer resize the node.
    if (!m_preferredSizeSet) Node::setContentSize(m_originalSize);
    return true;
}

Texture2D* Scale9Sprite::getTexture() const { return m_spriteFrame ? m_spriteFrame->getTexture() : nullptr; }

float Scale9Sprite::getInsetRight() const {
    // The insets rectangle is the middle part, so the right margin is what remains: width 100,
    // origin x 20 and middle width 50 give 30.
    return m_originalSize.width - m_capInsets.origin.x - m_capInsets.size.width;
}

float Scale9Sprite::getInsetBottom() const {
    return m_originalSize.height - m_capInsets.origin.y - m_capInsets.size.height;
}

void Scale9Sprite::setContentSize(const Size& size) {
    m_preferredSizeSet = true;
    Node::setContentSize(size);
}

void Scale9Sprite::draw() {
    Node::draw();
    Texture2D* texture = getTexture();
    // Without a frame, or with an empty size, nothing is recorded, though Node::draw() has already
    // run.
    if (texture == nullptr || m_contentSize.width <= 0.f || m_contentSize.height <= 0.f) return;
    DrawRecorder::getInstance()->recordNode(this, texture->getName(), m_blendFunc);
}

} // namespace engine
