#pragma once
// An eagle crossing the sky: it flaps for a random 10 to 20 s, glides for a random 2 to 5 s,
// and so on, looked at once a second. Its owner moves it at its speed.

#include "Util/ResourceName.h"
#include "View/Widget/DecorRandom.h"
#include "View/City/Scene/WalkLoops.h"
#include "sprites/Sprite.h"

class SkyEagle : public engine::Sprite {
public:
    static constexpr int kFlapFrameCount = ResourceName::Frames::SKY_EAGLE_LEN;
    static constexpr float kFlapFrameDelay = 0.2f;
    static constexpr const char* kGlideFrame = ResourceName::Frame::SKY_EAGLE_2;
    static constexpr int kFlapActionTag = 0x45616731;
    static constexpr float kTickSeconds = 1.f;

    static SkyEagle* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void startFlyAnimation();
    void stopFlyAnimation();
    // Both counters back to 0 and new flap and glide durations drawn.
    void resetAnimateTimeTick();
    // As a new eagle starts: the glide pose, a fresh seed and new durations.
    void restart();

    engine::Point getSpeed() const { return engine::Point(20.f, 10.f); }
    bool isGliding() const { return m_gliding; }
    float getFlapDuration() const { return m_flapDuration; }
    float getGlideDuration() const { return m_glideDuration; }

private:
    void tick(float dt);

    bool m_gliding = false;
    float m_flapTime = 0.f;
    float m_glideTime = 0.f;
    float m_flapDuration = 0.f;
    float m_glideDuration = 0.f;
    DecorRandom m_random;
    // The flapping loop, built once and run again after every glide.
    WalkLoops m_flap;
};
