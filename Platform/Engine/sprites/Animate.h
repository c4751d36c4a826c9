#pragma once
// Plays a frame animation on a sprite. Of t × loops, the integer part counts loops (each new
// loop restarts at frame 0) and the fractional part shows, in order, every frame whose split
// time (delay units before it ÷ total units) it has reached; t = 1 makes no wrap-around.

#include <vector>

#include "actions/Action.h"

namespace engine {

class Animation;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    // Null when the animation is null.
    static Animate* create(Animation* animation);
    Animate() = default;
    ~Animate() override;
    // Duration = the animation's duration × its loops.
    bool initWithAnimation(Animation* animation);

    Animation* getAnimation() const { return m_animation; }
    // Holds the new animation, releases the old one; the duration is not changed.
    void setAnimation(Animation* animation);
    const std::vector<float>& getSplitTimes() const { return m_splitTimes; }

    // Copies the animation and the interval values (a changed duration too).
    Animate* clone() const override;
    // The frames backwards, with the same delay per unit, loops and restore flag.
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    // Where the frames go and where the starting frame comes from: the target sprite, unless a
    // subclass shows them on something else.
    virtual void showFrame(SpriteFrame* frame);
    virtual SpriteFrame* targetFrame() const;
    // The animation's frames backwards, with its delay per unit, loops and restore flag.
    Animation* reversedAnimation() const;

private:
    void computeSplitTimes();

    Animation* m_animation = nullptr;
    std::vector<float> m_splitTimes;
    std::size_t m_nextFrame = 0;
    SpriteFrame* m_origFrame = nullptr;
    unsigned int m_executedLoops = 0;
};

} // namespace engine
