/*
 * Fades brightness in a straight line and swaps the node's shader program around the fade: the
 * brightness program goes on at the start, before the first value is set.
 */
#include "View/Widget/ChangeBrightnessAction.h"

#include "2d/Node.h"
#include "View/Widget/BrightnessShader.h"

ChangeBrightnessAction* ChangeBrightnessAction::create(float duration, float from, float to) {
    return engine::createWithInit<ChangeBrightnessAction>(
        [&](ChangeBrightnessAction* a) { return a->initWithDuration(duration, from, to); });
}

bool ChangeBrightnessAction::initWithDuration(float duration, float from, float to) {
    ActionInterval::initWithDuration(duration);
    m_from = from;
    m_to = to;
    return true;
}

ChangeBrightnessAction* ChangeBrightnessAction::clone() const { return create(m_duration, m_from, m_to); }
ChangeBrightnessAction* ChangeBrightnessAction::reverse() const { return create(m_duration, m_to, m_from); }

void ChangeBrightnessAction::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    BrightnessShader::useBrightnessProgram(target);
}

void ChangeBrightnessAction::update(float t) {
    if (!m_target) return;
    const float b = m_from + (m_to - m_from) * t;
    // Both tests are needed. A fade from 0.5 to 1.5 passes 1 at t 0.5 and must keep the brightness
    // program for the rest of its run.
    if (b == 1.f && t == 1.f) {
        BrightnessShader::useDefaultProgram(m_target);
        return;
    }
    m_target->setBrightness(b);
}
