#pragma once
// Interval actions that change every sprite of a replay unit's bulk at once: a frame animation,
// a fade-out and a brightness change. On any target that is not a replay unit they do nothing.

#include <vector>

#include "actions/Action.h"

namespace engine {
class Animation;
class SpriteFrame;
} // namespace engine

// A frame animation over the bulk. The split times are fractions of one loop, so a duration
// overwritten after creation stretches the whole animation over it.
class ReplayBulkAnimate : public engine::ActionInterval {
public:
    // Null when the animation is null.
    static ReplayBulkAnimate* create(engine::Animation* animation);
    ~ReplayBulkAnimate() override;
    // Duration = the animation's duration × its loops.
    bool initWithAnimation(engine::Animation* animation);

    engine::Animation* getAnimation() const { return m_animation; }
    // Holds the new animation and releases the old one.
    void setAnimation(engine::Animation* animation);
    const std::vector<float>& getSplitTimes() const { return m_splitTimes; }

    ReplayBulkAnimate* clone() const override;
    void update(float t) override;
    void startWithTarget(engine::Node* target) override;
    void stop() override;
    // The frames backwards, with the same delay per unit, loops and restore flag.
    ReplayBulkAnimate* reverse() const override;

private:
    engine::Animation* m_animation = nullptr;
    std::vector<float> m_splitTimes;
    std::size_t m_nextFrame = 0;
    engine::SpriteFrame* m_origFrame = nullptr;
    unsigned int m_executedLoops = 0;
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
