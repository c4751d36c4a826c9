#pragma once
// An eagle crossing the city sky: it flaps for a random 10 to 20 s, glides for a random 2 to
// 5 s, and so on. Its owner moves it at its speed.

#include "View/City/Scene/WalkLoops.h"
#include "sprites/Sprite.h"

class SkyEagle : public engine::Sprite {
public:
    static constexpr int kFlapFrameCount = 9;
    static constexpr float kFlapFrameDelay = 0.2f;
    static constexpr const char* kGlideFrame = "sky_eagle_2.png";
    static constexpr int kFlapActionTag = 0x45616731;
    static constexpr int kPhaseActionTag = 0x45616732;

    static SkyEagle* create();
    bool init() override;

    engine::Point getSpeed() const { return engine::Point(20.f, 10.f); }
    bool isGliding() const { return m_gliding; }

private:
    void flap();
    void glide();

    bool m_gliding = false;
    // The flapping loop, built once and run again after every glide.
    WalkLoops m_flap;
};
