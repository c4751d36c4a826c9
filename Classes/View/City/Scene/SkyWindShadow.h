#pragma once
// A cloud shadow drifting right over the city: one of three pictures at scale 2, with a speed
// of 8 to 16 units a second.

#include "View/Widget/DecorRandom.h"
#include "sprites/Sprite.h"

class SkyWindShadow : public engine::Sprite {
public:
    static constexpr int kFrameCount = 3;

    static SkyWindShadow* create();

    void randType();
    void randSpeed();
    // As a new shadow: the next speed is drawn from a fresh seed.
    void restart() { m_random.reseedOnNextUse(); }
    const engine::Point& getSpeed() const { return m_speed; }
    void setSpeed(const engine::Point& speed) { m_speed = speed; }
    int getFrameIndex() const { return m_frameIndex; }

private:
    int m_frameIndex = 0;
    engine::Point m_speed;
    DecorRandom m_random;
};
