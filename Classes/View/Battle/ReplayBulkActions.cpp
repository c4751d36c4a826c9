#include "View/Battle/ReplayBulkActions.h"

#include <cmath>

#include "View/Battle/BaseReplayUnit.h"
#include "actions/ActionInterval.h"
#include "sprites/Animation.h"
#include "sprites/SpriteFrame.h"

namespace {

BaseReplayUnit* unitOf(engine::Node* target) { return dynamic_cast<BaseReplayUnit*>(target); }

} // namespace

// ---- ReplayBulkAnimate ----

ReplayBulkAnimate* ReplayBulkAnimate::create(engine::Animation* animation) {
    return engine::createWithInit<ReplayBulkAnimate>(
        [&](ReplayBulkAnimate* a) { return a->initWithAnimation(animation); });
}

ReplayBulkAnimate::~ReplayBulkAnimate() {
    engine::safeRelease(m_origFrame);
    engine::safeRelease(m_animation);
}

bool ReplayBulkAnimate::initWithAnimation(engine::Animation* animation) {
    if (animation == nullptr) return false;
    const double duration = static_cast<double>(animation->getDuration()) * animation->getLoops();
    if (!ActionInterval::initWithDuration(static_cast<float>(duration))) return false;
    m_nextFrame = 0;
    m_executedLoops = 0;
    setAnimation(animation);
    return true;
}

void ReplayBulkAnimate::setAnimation(engine::Animation* animation) {
    if (animation == m_animation) return;
    if (animation) animation->retain();
    engine::safeRelease(m_animation);
    m_animation = animation;
    m_splitTimes.clear();
    if (m_animation == nullptr) return;
    const float total = m_animation->getTotalDelayUnits();
    float before = 0.f;
    for (engine::AnimationFrame* frame : m_animation->getFrames()) {
        m_splitTimes.push_back(total > 0.f ? before / total : 0.f);
        before += frame->getDelayUnits();
    }
}

ReplayBulkAnimate* ReplayBulkAnimate::clone() const {
    ReplayBulkAnimate* copy = create(m_animation->clone());
    if (copy) copy->setDuration(m_duration);
    return copy;
}

ReplayBulkAnimate* ReplayBulkAnimate::reverse() const {
    std::vector<engine::AnimationFrame*> frames;
    const auto& forward = m_animation->getFrames();
    for (auto it = forward.rbegin(); it != forward.rend(); ++it)
        if (engine::AnimationFrame* copy = (*it)->clone()) frames.push_back(copy);
    engine::Animation* backwards = engine::Animation::createWithAnimationFrames(
        frames, m_animation->getDelayPerUnit(), m_animation->getLoops());
    backwards->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return create(backwards);
}

void ReplayBulkAnimate::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    engine::safeRelease(m_origFrame);
    if (m_animation->getRestoreOriginalFrame())
        if (BaseReplayUnit* unit = unitOf(target)) m_origFrame = engine::retained(unit->getUnitDisplayFrame());
    m_nextFrame = 0;
    m_executedLoops = 0;
}

void ReplayBulkAnimate::stop() {
    if (m_animation->getRestoreOriginalFrame() && m_origFrame)
        if (BaseReplayUnit* unit = unitOf(m_target)) unit->setBulkDisplayFrame(m_origFrame);
    ActionInterval::stop();
}

void ReplayBulkAnimate::update(float t) {
    BaseReplayUnit* unit = unitOf(m_target);
    if (unit == nullptr) return;
    double progress = t;
    if (t < 1.f) {
        // In double, so that endless (4294967295) loops still count exactly.
        progress = static_cast<double>(t) * m_animation->getLoops();
        const double loop = std::floor(progress);
        if (loop > static_cast<double>(m_executedLoops)) {
            m_nextFrame = 0;
            ++m_executedLoops;
        }
        progress -= loop;
    }
    const auto& frames = m_animation->getFrames();
    while (m_nextFrame < frames.size() && m_splitTimes[m_nextFrame] <= progress) {
        unit->setBulkDisplayFrame(frames[m_nextFrame]->getSpriteFrame());
        ++m_nextFrame;
    }
}

// ---- ReplayBulkFadeOut ----

ReplayBulkFadeOut* ReplayBulkFadeOut::create(float duration) {
    return engine::createWithInit<ReplayBulkFadeOut>(
        [&](ReplayBulkFadeOut* a) { return a->initWithDuration(duration); });
}

ReplayBulkFadeOut* ReplayBulkFadeOut::clone() const { return create(m_duration); }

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

void ReplayBulkChangeBrightness::update(float t) {
    if (BaseReplayUnit* unit = unitOf(m_target)) unit->setBulkBrightness(m_from + (m_to - m_from) * t);
}

ReplayBulkChangeBrightness* ReplayBulkChangeBrightness::reverse() const { return create(m_duration, m_to, m_from); }
