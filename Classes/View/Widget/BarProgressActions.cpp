/*
 * Moves a loading bar's percentage along a straight line between two values. The shared base
 * computes each step; the derived actions differ in where the start value comes from.
 */
#include "View/Widget/BarProgressActions.h"

#include "base/RealToInt.h"
#include "ui/LoadingBar.h"

bool BarProgressAction::initWithDuration(float duration, float fromPercent, float toPercent) {
    ActionInterval::initWithDuration(duration);
    m_from = fromPercent;
    m_to = toPercent;
    return true;
}

void BarProgressAction::update(float t) {
    // From 20 to 80 at t = 0.5 gives 50. The clamp keeps the bar within 0 to 100 when an end value
    // or t goes beyond its range.
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(m_target))
        bar->setPercent(engine::realToIntClamped(m_from + (m_to - m_from) * static_cast<double>(t), 0, 100));
}

BarProgressTo* BarProgressTo::create(float duration, float toPercent) {
    // The 0 is provisional: startWithTarget replaces it with the bar's own percent.
    return engine::createWithInit<BarProgressTo>(
        [&](BarProgressTo* a) { return a->initWithDuration(duration, 0.f, toPercent); });
}

// Passes on no start value, since the copy reads it from its own target when it starts.
BarProgressTo* BarProgressTo::clone() const { return create(m_duration, m_to); }

void BarProgressTo::startWithTarget(engine::Node* target) {
    BarProgressAction::startWithTarget(target);
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(target)) {
        const int current = bar->getPercent();
        // A full bar fills again from empty.
        m_from = current == 100 ? 0.f : static_cast<float>(current);
    }
}

BarProgressFromTo* BarProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    return engine::createWithInit<BarProgressFromTo>(
        [&](BarProgressFromTo* a) { return a->initWithDuration(duration, fromPercent, toPercent); });
}
BarProgressFromTo* BarProgressFromTo::clone() const { return create(m_duration, m_from, m_to); }
BarProgressFromTo* BarProgressFromTo::reverse() const { return create(m_duration, m_to, m_from); }
