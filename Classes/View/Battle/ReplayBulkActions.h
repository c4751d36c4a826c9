#pragma once
// Interval actions that change every sprite of a replay unit's bulk at once: a frame animation,
// a fade-out and a brightness change. On any target that is not a replay unit they do nothing.

#include "actions/Action.h"
#include "sprites/Animate.h"

// The engine's frame animation, shown on the whole bulk at once. The split times are fractions
// of one loop, so a duration overwritten after creation stretches the whole animation over it.
class ReplayBulkAnimate : public engine::Animate {
public:
    // Null when the animation is null.
    static ReplayBulkAnimate* create(engine::Animation* animation);

    // Copies the animation and the interval values (a changed duration too).
    ReplayBulkAnimate* clone() const override;
    // The frames backwards, with the same delay per unit, loops and restore flag.
    ReplayBulkAnimate* reverse() const override;

protected:
    void showFrame(engine::SpriteFrame* frame) override;
    engine::SpriteFrame* targetFrame() const override;
};

// Bulk opacity from 255 down to 0.
class ReplayBulkFadeOut : public engine::ActionInterval {
public:
    static ReplayBulkFadeOut* create(float duration);
    ReplayBulkFadeOut* clone() const override;
    void update(float t) override;
    // The engine's fade-in of the same duration.
    engine::ActionInterval* reverse() const override;
};

// Bulk brightness from one value to another (1 is unchanged).
class ReplayBulkChangeBrightness : public engine::ActionInterval {
public:
    static ReplayBulkChangeBrightness* create(float duration, float from, float to);
    bool initWithDuration(float duration, float from, float to);
    ReplayBulkChangeBrightness* clone() const override;
    void update(float t) override;
    void startWithTarget(engine::Node* target) override;
    ReplayBulkChangeBrightness* reverse() const override;

private:
    float m_from = 1.f;
    float m_to = 1.f;
};
