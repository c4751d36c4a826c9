#pragma once
// A cloud shadow over the world map: one of three pictures drifting right at 8 to 16 units a
// second, fading in over 2 s once on the scene.

#include "sprites/Sprite.h"

class DecorRandom;

class SkyWind : public engine::Sprite {
public:
    static constexpr float kFadeInSeconds = 2.f;

    ENGINE_CREATE_FUNC(SkyWind)
    void onEnter() override;

    void randType();
    void randSpeed();
    const engine::Point& getSpeed() const { return m_speed; }
    void setSpeed(const engine::Point& speed) { m_speed = speed; }
    int getFrameIndex() const { return m_frameIndex; }
    // The source of the speeds; tests reseed it.
    static DecorRandom& randomSource();

private:
    int m_frameIndex = 0;
    engine::Point m_speed;
};
