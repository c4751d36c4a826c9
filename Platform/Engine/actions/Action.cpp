/*
 * Keeps the clock that timed actions run on: starting zeroes it, and each step() adds dt and hands
 * the resulting progress to update(), which subclasses fill in.
 */
#include "actions/Action.h"

#include <algorithm>

#include "base/SchedulerTypes.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    m_originalTarget = target;
    m_target = target;
}

void Action::stop() { m_target = nullptr; }

bool ActionInterval::initWithDuration(float duration) {
    m_duration = duration;
    m_elapsed = 0.0;
    return true;
}

bool ActionInterval::isDone() const { return m_elapsed >= m_duration - kTimeEpsilon; }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.0;
}

float ActionInterval::progressAt(double elapsed) const {
    // A duration of about zero gives 1 here, before the division; 0.5 elapsed of a duration of 2
    // gives 0.25.
    if (m_duration <= kTimeEpsilon || elapsed >= m_duration - kTimeEpsilon) return 1.f;
    return static_cast<float>(std::min(1.0, std::max(0.0, elapsed / m_duration)));
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    update(progressAt(m_elapsed));
}

void ActionInstant::step(float dt) {
    (void)dt;
    update(1.f);
}

} // namespace engine
