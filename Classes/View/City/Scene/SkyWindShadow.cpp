/*
 * Draws the picture and the speed of a drifting shadow, separately. create() draws neither, so the
 * owner calls randType() and randSpeed() itself.
 */
#include "View/City/Scene/SkyWindShadow.h"

#include <string>

#include "Util/ResourceName.h"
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
    // The remainder is 0 to 2, a valid index into kFrames. This draw does not use m_random, so
    // restart() has no effect on it.
    m_frameIndex = static_cast<int>(engine::lrand48() % kFrameCount);
    // Named once: a shadow coming back picks its picture without building a name.
    static const std::string kFrames[kFrameCount] = {ResourceName::Frame::SKY_WIND_SHADOW_1,
                                                      ResourceName::Frame::SKY_WIND_SHADOW_2,
                                                      ResourceName::Frame::SKY_WIND_SHADOW_3};
    setSpriteFrame(kFrames[m_frameIndex]);
    setScale(2.f);
}

void SkyWindShadow::randSpeed() {
    m_speed = engine::Point(m_random.randomFloatBetween(8.f, 16.f), 0.f);
}
