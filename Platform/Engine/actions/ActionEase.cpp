/*
 * Bends the progress of an inner action: the wrapper keeps the clock, and its update() passes
 * ease(t) to the inner update(), so the inner action's own step() is not used. Each curve returns
 * exactly 1 from t = 1 on, so the inner action ends on its final value.
 */
#include "actions/ActionEase.h"

#include <cmath>

#include "base/Log.h"

namespace engine {

ActionEase::~ActionEase() { safeRelease(m_inner); }

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        engine::log("ActionEase: null action");
        return false;
    }
    action->retain();
    safeRelease(m_inner);
    m_inner = action;
    return ActionInterval::initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { m_inner->update(ease(t)); }

#define ENGINE_DEFINE_EASE_CREATE(Name)                                                            \
    Name* Name::create(ActionInterval* action) {                                                   \
        return createWithInit<Name>([&](Name* e) { return e->initWithAction(action); });               \
    }                                                                                              \
    Name* Name::clone() const { return create(static_cast<ActionInterval*>(m_inner->clone())); }

ENGINE_DEFINE_EASE_CREATE(EaseExponentialOut)
ENGINE_DEFINE_EASE_CREATE(EaseExponentialInOut)
ENGINE_DEFINE_EASE_CREATE(EaseSineOut)

float EaseExponentialOut::ease(float t) const {
    // The formula alone stops at about 0.999 for t = 1, hence the separate case. The rise is steep
    // at first: t = 0.1 already gives 0.5.
    return t >= 1.f ? 1.f : static_cast<float>(1.0 - std::pow(2.0, -10.0 * t));
}

// No ease-in kind exists here.
ActionInterval* EaseExponentialOut::reverse() const { return nullptr; }

float EaseExponentialInOut::ease(float t) const {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    // u runs from -10 to 10 and is 0 halfway, where both halves meet at 0.5. t = 0.25 gives about
    // 0.016 and t = 0.75 about 0.984.
    double u = 10.0 * (2.0 * t - 1.0);
    if (t < 0.5f) return static_cast<float>(0.5 * std::pow(2.0, u));
    return static_cast<float>(0.5 * (2.0 - std::pow(2.0, -u)));
}

// The curve is symmetric about its midpoint, so the same ease around the reversed inner action
// retraces the motion.
ActionInterval* EaseExponentialInOut::reverse() const {
    auto* reversed = dynamic_cast<ActionInterval*>(m_inner->reverse());
    return reversed ? create(reversed) : nullptr;
}

float EaseSineOut::ease(float t) const {
    if (t >= 1.f) return 1.f;
    return static_cast<float>(std::sin(t * M_PI / 2.0));
}

ActionInterval* EaseSineOut::reverse() const { return nullptr; }

} // namespace engine
