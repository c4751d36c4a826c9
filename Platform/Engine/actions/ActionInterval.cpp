/*
 * Moves, scales, rotates, fades and tints a node as functions of a fraction t. The factories pass
 * parameters to initWithDuration, startWithTarget samples the node and derives the change, and
 * update writes start plus change times t. Start must therefore run before update, and running it
 * again takes a fresh sample. Each value is worked out from the stored start and not added to the
 * last one, so rounding does not build up and t may advance unevenly under an ease. Changes made
 * elsewhere to the same property are overwritten at the next update.
 */
#include "actions/ActionInterval.h"

#include <cmath>

#include "2d/Node.h"

namespace engine {

namespace {
// The difference is taken as int, so it can be negative: 200 to 100 at t = 0.5 gives 200 - 50 =
// 150. Fractions are cut off, so 0 to 255 at 0.5 gives 127. Keep t within 0 to 1, as casting a
// float outside the byte range is undefined.
GLubyte lerpByte(GLubyte from, GLubyte to, float t) {
    return static_cast<GLubyte>(from + (to - from) * t);
}
}

// ---- DelayTime ----

DelayTime* DelayTime::create(float duration) {
    return createWithInit<DelayTime>([&](DelayTime* a) { return a->initWithDuration(duration); });
}
DelayTime* DelayTime::clone() const { return create(m_duration); }
// A wait has no direction, so its reverse is the same wait.
DelayTime* DelayTime::reverse() const { return create(m_duration); }

// ---- MoveBy / MoveTo ----

MoveBy* MoveBy::create(float duration, const Point& delta) {
    return createWithInit<MoveBy>([&](MoveBy* a) { return a->initWithDuration(duration, delta); });
}

bool MoveBy::initWithDuration(float duration, const Point& delta) {
    ActionInterval::initWithDuration(duration);
    m_delta = delta;
    return true;
}

MoveBy* MoveBy::clone() const { return create(m_duration, m_delta); }
MoveBy* MoveBy::reverse() const { return create(m_duration, -m_delta); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The delta counts from where the node is now, not from where it was when the action was
    // created.
    m_startPosition = target->getPosition();
}

void MoveBy::update(float t) {
    if (m_target) m_target->setPosition(m_startPosition + m_delta * t);
}

MoveTo* MoveTo::create(float duration, const Point& position) {
    return createWithInit<MoveTo>([&](MoveTo* a) { return a->initWithDuration(duration, position); });
}

bool MoveTo::initWithDuration(float duration, const Point& position) {
    ActionInterval::initWithDuration(duration);
    m_endPosition = position;
    return true;
}

MoveTo* MoveTo::clone() const { return create(m_duration, m_endPosition); }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Turns the end point into the delta that MoveBy::update uses: from (10, 0) to (110, 50) it is
    // (100, 50). It is derived at each start, so the action can run again from another place.
    m_delta = m_endPosition - target->getPosition();
}

void MoveTo::update(float t) {
    if (!m_target) return;
    // In floats, start + (end - start) may miss the end slightly, so the last step sets the stored
    // end itself.
    if (t >= 1.f) {
        m_target->setPosition(m_endPosition);
    } else {
        MoveBy::update(t);
    }
}

// ---- ScaleTo / ScaleBy ----

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createWithInit<ScaleTo>([&](ScaleTo* a) { return a->initWithDuration(duration, scaleX, scaleY); });
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    ActionInterval::initWithDuration(duration);
    m_endScaleX = scaleX;
    m_endScaleY = scaleY;
    return true;
}

ScaleTo* ScaleTo::clone() const { return create(m_duration, m_endScaleX, m_endScaleY); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startScaleX = target->getScaleX();
    m_startScaleY = target->getScaleY();
    m_deltaX = m_endScaleX - m_startScaleX;
    m_deltaY = m_endScaleY - m_startScaleY;
}

void ScaleTo::update(float t) {
    if (!m_target) return;
    if (t >= 1.f) {
        m_target->setScale(m_endScaleX, m_endScaleY);
    } else {
        m_target->setScale(m_startScaleX + m_deltaX * t, m_startScaleY + m_deltaY * t);
    }
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return createWithInit<ScaleBy>([&](ScaleBy* a) { return a->initWithDuration(duration, scaleX, scaleY); });
}

bool ScaleBy::initWithDuration(float duration, float scaleX, float scaleY) {
    // This leaves the factors in the end scales for now; startWithTarget replaces them with real
    // end scales. The factors are kept apart in m_byX and m_byY because clone and reverse still
    // need them after a run.
    ScaleTo::initWithDuration(duration, scaleX, scaleY);
    m_byX = scaleX;
    m_byY = scaleY;
    return true;
}

ScaleBy* ScaleBy::clone() const { return create(m_duration, m_byX, m_byY); }

// Inverse factors undo the scaling: 2 and 4 become 0.5 and 0.25.
ScaleBy* ScaleBy::reverse() const { return create(m_duration, 1.f / m_byX, 1.f / m_byY); }

void ScaleBy::startWithTarget(Node* target) {
    // Skips ScaleTo::startWithTarget, which would take the end scales as given. Here they depend
    // on the start: 1.5 with factor 2 ends at 3, a delta of 1.5, which the inherited update then
    // applies.
    ActionInterval::startWithTarget(target);
    m_startScaleX = target->getScaleX();
    m_startScaleY = target->getScaleY();
    m_endScaleX = m_startScaleX * m_byX;
    m_endScaleY = m_startScaleY * m_byY;
    m_deltaX = m_endScaleX - m_startScaleX;
    m_deltaY = m_endScaleY - m_startScaleY;
}

// ---- RotateTo / RotateBy ----

RotateTo* RotateTo::create(float duration, float degrees) {
    return createWithInit<RotateTo>([&](RotateTo* a) { return a->initWithDuration(duration, degrees); });
}

bool RotateTo::initWithDuration(float duration, float degrees) {
    ActionInterval::initWithDuration(duration);
    m_destination = degrees;
    return true;
}

RotateTo* RotateTo::clone() const { return create(m_duration, m_destination); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    float start = target->getRotation();
    // Drops whole turns and keeps the sign: 450 becomes 90 and -450 becomes -90.
    m_start = start > 0.f ? std::fmod(start, 360.f) : std::fmod(start, -360.f);
    m_diff = m_destination - m_start;
    // Turns the other way when that is shorter: from 10 to 350 the difference 340 becomes -20, so
    // the node ends at -10, the same angle as 350. A difference of exactly 180 stays as it is.
    if (m_diff > 180.f) m_diff -= 360.f;
    if (m_diff < -180.f) m_diff += 360.f;
}

void RotateTo::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_diff * t);
}

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    return createWithInit<RotateBy>([&](RotateBy* a) { return a->initWithDuration(duration, deltaDegrees); });
}

bool RotateBy::initWithDuration(float duration, float deltaDegrees) {
    ActionInterval::initWithDuration(duration);
    m_delta = deltaDegrees;
    return true;
}

RotateBy* RotateBy::clone() const { return create(m_duration, m_delta); }
RotateBy* RotateBy::reverse() const { return create(m_duration, -m_delta); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Taken without wrapping, and the delta is not shortened either, so 720 degrees makes two full
    // turns.
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_delta * t);
}

// ---- fades and tint ----

FadeIn* FadeIn::create(float duration) {
    return createWithInit<FadeIn>([&](FadeIn* a) { return a->initWithDuration(duration); });
}
FadeIn* FadeIn::clone() const { return create(m_duration); }
ActionInterval* FadeIn::reverse() const { return FadeOut::create(m_duration); }
void FadeIn::update(float t) {
    if (m_target) m_target->setOpacity(static_cast<GLubyte>(255.f * t));
}

FadeOut* FadeOut::create(float duration) {
    return createWithInit<FadeOut>([&](FadeOut* a) { return a->initWithDuration(duration); });
}
FadeOut* FadeOut::clone() const { return create(m_duration); }
ActionInterval* FadeOut::reverse() const { return FadeIn::create(m_duration); }
void FadeOut::update(float t) {
    // The cast cuts off the fraction: t = 0.25 gives 191.25, stored as 191. At t = 1 the result is
    // exactly 0.
    if (m_target) m_target->setOpacity(static_cast<GLubyte>(255.f * (1.f - t)));
}

FadeTo* FadeTo::create(float duration, GLubyte opacity) {
    return createWithInit<FadeTo>([&](FadeTo* a) { return a->initWithDuration(duration, opacity); });
}

bool FadeTo::initWithDuration(float duration, GLubyte opacity) {
    ActionInterval::initWithDuration(duration);
    m_toOpacity = opacity;
    return true;
}

FadeTo* FadeTo::clone() const { return create(m_duration, m_toOpacity); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Starting from the current opacity avoids a jump on the first step, unlike FadeIn and
    // FadeOut, which ignore it.
    m_fromOpacity = target->getOpacity();
}

void FadeTo::update(float t) {
    if (m_target) m_target->setOpacity(lerpByte(m_fromOpacity, m_toOpacity, t));
}

TintTo* TintTo::create(float duration, GLubyte red, GLubyte green, GLubyte blue) {
    return createWithInit<TintTo>([&](TintTo* a) { return a->initWithDuration(duration, red, green, blue); });
}

bool TintTo::initWithDuration(float duration, GLubyte red, GLubyte green, GLubyte blue) {
    ActionInterval::initWithDuration(duration);
    m_to = Color3B(red, green, blue);
    return true;
}

TintTo* TintTo::clone() const { return create(m_duration, m_to.r, m_to.g, m_to.b); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintTo::update(float t) {
    if (!m_target) return;
    // Channels move independently: red (255, 0, 0) to blue (0, 0, 255) is (127, 0, 127) halfway.
    m_target->setColor(Color3B(lerpByte(m_from.r, m_to.r, t), lerpByte(m_from.g, m_to.g, t),
                               lerpByte(m_from.b, m_to.b, t)));
}

} // namespace engine
