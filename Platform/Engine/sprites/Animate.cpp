/*
 * Turns the progress of an interval into frame changes on a sprite. Setting the animation
 * precomputes when each frame is due; starting the action resets the frame and loop counters, and
 * updates then only move forward from them, so a start has to come before the updates of a run.
 * Frames go out through showFrame and the starting frame comes in through targetFrame, so a
 * subclass can redirect both.
 */
#include "sprites/Animate.h"

#include <cmath>

#include "base/Macros.h"
#include "sprites/Animation.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrame.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    return createWithInit<Animate>([&](Animate* a) { return a->initWithAnimation(animation); });
}

Animate::~Animate() {
    safeRelease(m_origFrame);
    safeRelease(m_animation);
}

bool Animate::initWithAnimation(Animation* animation) {
    if (animation == nullptr) return false;
    // Multiplied in double and narrowed once: 8 units at 0.1 s with 3 loops give 2.4 s.
    const double duration = static_cast<double>(animation->getDuration()) * animation->getLoops();
    if (!ActionInterval::initWithDuration(static_cast<float>(duration))) return false;
    setAnimation(animation);
    return true;
}

void Animate::setAnimation(Animation* animation) {
    if (animation == m_animation) return;
    if (animation) animation->retain();
    safeRelease(m_animation);
    m_animation = animation;
    computeSplitTimes();
}

// Builds one entry per frame, which update indexes by frame number. Delay units 1, 1, 2 total 4
// and give 0, 0.25, 0.5; with a total of 0 each frame is due at once.
void Animate::computeSplitTimes() {
    m_splitTimes.clear();
    if (m_animation == nullptr) return;
    const float total = m_animation->getTotalDelayUnits();
    float before = 0.f;
    for (AnimationFrame* frame : m_animation->getFrames()) {
        m_splitTimes.push_back(total > 0.f ? before / total : 0.f);
        before += frame->getDelayUnits();
    }
}

Animate* Animate::clone() const {
    Animate* copy = create(m_animation->clone());
    // create derives the duration from the animation again, so a changed one has to be carried
    // over.
    if (copy) copy->setDuration(m_duration);
    return copy;
}

Animation* Animate::reversedAnimation() const {
    std::vector<AnimationFrame*> frames;
    const auto& forward = m_animation->getFrames();
    for (auto it = forward.rbegin(); it != forward.rend(); ++it)
        if (AnimationFrame* copy = (*it)->clone()) frames.push_back(copy);
    Animation* backwards =
        Animation::createWithAnimationFrames(frames, m_animation->getDelayPerUnit(), m_animation->getLoops());
    backwards->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return backwards;
}

Animate* Animate::reverse() const { return create(reversedAnimation()); }

void Animate::showFrame(SpriteFrame* frame) {
    if (auto* sprite = dynamic_cast<Sprite*>(m_target)) sprite->setDisplayFrame(frame);
}

SpriteFrame* Animate::targetFrame() const {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    return sprite ? sprite->getDisplayFrame() : nullptr;
}

void Animate::startWithTarget(Node* target) {
    // The base class goes first because targetFrame reads m_target.
    ActionInterval::startWithTarget(target);
    safeRelease(m_origFrame);
    if (m_animation->getRestoreOriginalFrame()) m_origFrame = retained(targetFrame());
    m_nextFrame = 0;
    m_executedLoops = 0;
}

void Animate::stop() {
    // The frame goes back before the base class stops the action, while showFrame still has its
    // target.
    if (m_animation->getRestoreOriginalFrame() && m_origFrame && m_target) showFrame(m_origFrame);
    ActionInterval::stop();
}

void Animate::update(float t) {
    double progress = t;
    // At t = 1 with 2 loops the product would be 2.0, a third loop showing frame 0. Progress stays
    // 1 instead, so the rest of the current loop is shown.
    if (t < 1.f) {
        // In double, so that endless (4294967295) loops still count exactly.
        progress = static_cast<double>(t) * m_animation->getLoops();
        const double loop = std::floor(progress);
        // With 2 loops, t = 0.625 gives 1.25: loop 1 begins, frames restart at 0 and the fraction
        // is 0.25.
        if (loop > static_cast<double>(m_executedLoops)) {
            m_nextFrame = 0;
            ++m_executedLoops;
        }
        progress -= loop;
    }
    const auto& frames = m_animation->getFrames();
    // Several frames can fall due in one step; they are shown in order and the last one stays.
    while (m_nextFrame < frames.size() && m_splitTimes[m_nextFrame] <= progress) {
        showFrame(frames[m_nextFrame]->getSpriteFrame());
        ++m_nextFrame;
    }
}

} // namespace engine
