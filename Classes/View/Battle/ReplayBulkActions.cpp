/*
 * Each action turns the engine's progress into one bulk call on its target: a frame, an opacity or
 * a brightness. The target is looked up again through unitOf at every step, so the actions hold no
 * pointer of their own to the unit. The frame animation leaves the timing to engine::Animate and
 * replaces just the two hooks that show and read a frame.
 */
#include "View/Battle/ReplayBulkActions.h"

#include "View/Battle/BaseReplayUnit.h"
#include "actions/ActionInterval.h"
#include "sprites/Animation.h"

namespace {

// The cast gives null for a null target as well as for another kind of node, so callers must test
// the result.
BaseReplayUnit* unitOf(engine::Node* target) { return dynamic_cast<BaseReplayUnit*>(target); }

} // namespace

// ---- ReplayBulkAnimate ----

ReplayBulkAnimate* ReplayBulkAnimate::create(engine::Animation* animation) {
    return engine::createWithInit<ReplayBulkAnimate>(
        [&](ReplayBulkAnimate* a) { return a->initWithAnimation(animation); });
}

ReplayBulkAnimate* ReplayBulkAnimate::clone() const {
    ReplayBulkAnimate* copy = create(getAnimation()->clone());
    // create takes its timing from the animation, so a duration set later on this action has to be
    // copied separately.
    if (copy) copy->setDuration(m_duration);
    return copy;
}

ReplayBulkAnimate* ReplayBulkAnimate::reverse() const { return create(reversedAnimation()); }

void ReplayBulkAnimate::showFrame(engine::SpriteFrame* frame) {
    if (BaseReplayUnit* unit = unitOf(m_target)) unit->setBulkDisplayFrame(frame);
}

// Reads the frame from the unit, the counterpart of showFrame; without a unit there is no frame to
// report.
engine::SpriteFrame* ReplayBulkAnimate::targetFrame() const {
    BaseReplayUnit* unit = unitOf(m_target);
    return unit ? unit->getUnitDisplayFrame() : nullptr;
}

// ---- ReplayBulkFadeOut ----

ReplayBulkFadeOut* ReplayBulkFadeOut::create(float duration) {
    return engine::createWithInit<ReplayBulkFadeOut>(
        [&](ReplayBulkFadeOut* a) { return a->initWithDuration(duration); });
}

ReplayBulkFadeOut* ReplayBulkFadeOut::clone() const { return create(m_duration); }

// Progress t runs from 0 to 1, so opacity falls in a straight line; at t = 0.25 it is 191.25, cut
// to 191.
void ReplayBulkFadeOut::update(float t) {
    if (BaseReplayUnit* unit = unitOf(m_target))
        unit->setBulkOpacity(static_cast<engine::GLubyte>((1.f - t) * 255.f));
}

engine::ActionInterval* ReplayBulkFadeOut::reverse() const { return engine::FadeIn::create(m_duration); }

// ---- ReplayBulkChangeBrightness ----

ReplayBulkChangeBrightness* ReplayBulkChangeBrightness::create(float duration, float from, float to) {
    return engine::createWithInit<ReplayBulkChangeBrightness>(
        [&](ReplayBulkChangeBrightness* a) { return a->initWithDuration(duration, from, to); });
}

bool ReplayBulkChangeBrightness::initWithDuration(float duration, float from, float to) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    m_from = from;
    m_to = to;
    return true;
}

ReplayBulkChangeBrightness* ReplayBulkChangeBrightness::clone() const { return create(m_duration, m_from, m_to); }

void ReplayBulkChangeBrightness::startWithTarget(engine::Node* target) { ActionInterval::startWithTarget(target); }

// Straight-line blend of the two ends: from 1 to 2, t = 0.25 gives 1.25. An m_to below m_from
// darkens by the same formula.
void ReplayBulkChangeBrightness::update(float t) {
    if (BaseReplayUnit* unit = unitOf(m_target)) unit->setBulkBrightness(m_from + (m_to - m_from) * t);
}

// Swapping the two ends is enough to run the same change backwards over the same duration.
ReplayBulkChangeBrightness* ReplayBulkChangeBrightness::reverse() const { return create(m_duration, m_to, m_from); }
