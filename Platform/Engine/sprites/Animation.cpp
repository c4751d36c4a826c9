/*
 * Builds and owns the frame lists that an animation action plays. Frames enter an animation
 * through appendFrame, which takes a reference and keeps the running total of delay units in step
 * with the list; the destructor gives those references back. Objects from the create functions are
 * autoreleased, so a caller that keeps one has to retain it.
 */
#include "sprites/Animation.h"

#include "base/Log.h"
#include "sprites/SpriteFrame.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* spriteFrame, float delayUnits) {
    // The null result is what lets addSpriteFrame skip a null sprite frame.
    if (spriteFrame == nullptr) return nullptr;
    auto* frame = new AnimationFrame();
    frame->m_spriteFrame = retained(spriteFrame);
    frame->m_delayUnits = delayUnits;
    frame->autorelease();
    return frame;
}

AnimationFrame::~AnimationFrame() { safeRelease(m_spriteFrame); }

AnimationFrame* AnimationFrame::clone() const { return create(m_spriteFrame, m_delayUnits); }

Animation::~Animation() {
    for (AnimationFrame* frame : m_frames) frame->release();
}

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    // The list is filled first; the total counts units, not seconds, so the delay can be set
    // afterwards.
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->m_delayPerUnit = delayPerUnit;
    animation->m_loops = loops;
    return animation;
}

Animation* Animation::createWithAnimationFrames(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                                                unsigned int loops) {
    Animation* animation = create();
    for (AnimationFrame* frame : frames)
        if (frame) animation->appendFrame(frame);
    animation->m_delayPerUnit = delayPerUnit;
    animation->m_loops = loops;
    return animation;
}

// The one place that adds to m_frames. Going around it would leave the total, and with it
// getDuration, wrong: frames of 1 and 2 units at 0.1 s must total 3 units, 0.3 s.
void Animation::appendFrame(AnimationFrame* frame) {
    frame->retain();
    m_frames.push_back(frame);
    m_totalDelayUnits += frame->getDelayUnits();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (AnimationFrame* entry = AnimationFrame::create(frame, 1.f)) appendFrame(entry);
}

void Animation::addSpriteFrameWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (texture == nullptr) {
        log("Animation: no texture %s", file.c_str());
        return;
    }
    // The frame covers the whole texture, from the origin to its content size.
    addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Point(), texture->getContentSize())));
}

Animation* Animation::clone() const {
    // The copy has its own list but retains the same AnimationFrame objects, which have no
    // setters.
    Animation* copy = createWithAnimationFrames(m_frames, m_delayPerUnit, m_loops);
    // The create function takes no restore flag, so it is copied separately.
    copy->m_restoreOriginalFrame = m_restoreOriginalFrame;
    return copy;
}

} // namespace engine
