#include "View/City/Scene/SkyWindShadow.h"

#include <string>

#include "base/Random.h"

SkyWindShadow* SkyWindShadow::create() {
    auto* shadow = new SkyWindShadow();
    if (shadow->init()) {
        shadow->autorelease();
        return shadow;
    }
    delete shadow;
    return nullptr;
}

void SkyWindShadow::randType() {
    m_frameIndex = static_cast<int>(engine::lrand48() % kFrameCount);
    setSpriteFrame("sky_wind_shadow_" + std::to_string(m_frameIndex + 1) + ".png");
    setScale(2.f);
}

void SkyWindShadow::randSpeed() {
    m_speed = engine::Point(m_random.randomFloatBetween(8.f, 16.f), 0.f);
}
