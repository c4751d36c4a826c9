#pragma once
// A frame animation: frames with delay units, the delay per unit, the loop count and whether
// the starting frame comes back when the animation stops.

#include <string>
#include <vector>

#include "base/Ref.h"

namespace engine {

class SpriteFrame;

// One frame of an animation; a frame lasting k units has delayUnits k.
class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* spriteFrame, float delayUnits);
    ~AnimationFrame() override;

    SpriteFrame* getSpriteFrame() const { return m_spriteFrame; }
    float getDelayUnits() const { return m_delayUnits; }
    AnimationFrame* clone() const;

private:
    AnimationFrame() = default;
    SpriteFrame* m_spriteFrame = nullptr;
    float m_delayUnits = 1.f;
};

class Animation : public Ref {
public:
    static constexpr unsigned int kLoopForever = 4294967295u;

    ~Animation() override;

    static Animation* create();
    // Each frame one unit; null entries are skipped.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0.f,
                                             unsigned int loops = 1);
    static Animation* createWithAnimationFrames(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                                                unsigned int loops);

    // Adds one frame of one unit, so a frame added k times in a row shows for k units.
    void addSpriteFrame(SpriteFrame* frame);
    void addSpriteFrameWithFile(const std::string& file);

    const std::vector<AnimationFrame*>& getFrames() const { return m_frames; }
    float getTotalDelayUnits() const { return m_totalDelayUnits; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setDelayPerUnit(float delay) { m_delayPerUnit = delay; }
    // Units × delay per unit, one loop.
    float getDuration() const { return m_totalDelayUnits * m_delayPerUnit; }
    unsigned int getLoops() const { return m_loops; }
    void setLoops(unsigned int loops) { m_loops = loops; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }

    // A copy sharing the sprite frames.
    Animation* clone() const;

private:
    Animation() = default;
    void appendFrame(AnimationFrame* frame);

    std::vector<AnimationFrame*> m_frames;
    float m_totalDelayUnits = 0.f;
    float m_delayPerUnit = 0.f;
    unsigned int m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

} // namespace engine
