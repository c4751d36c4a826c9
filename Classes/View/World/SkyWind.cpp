/*
 * Lets a cloud sprite take a random picture and a random rightward speed on request, and fades it
 * in on entering the scene.
 */
#include "View/World/SkyWind.h"

#include "Util/ResourceName.h"
#include "View/Widget/DecorRandom.h"
#include "actions/ActionInterval.h"
#include "base/Random.h"

DecorRandom& SkyWind::randomSource() {
    static DecorRandom source;
    return source;
}

void SkyWind::onEnter() {
    engine::Sprite::onEnter();
    // The fade needs a transparent start.
    setOpacity(0);
    runAction(engine::FadeIn::create(kFadeInSeconds));
}

void SkyWind::randType() {
    m_frameIndex = static_cast<int>(engine::lrand48() % ResourceName::Frames::SKY_WIND_LEN);
    setSpriteFrame(std::string(ResourceName::Frames::SKY_WIND[m_frameIndex]));
}

void SkyWind::randSpeed() { m_speed = engine::Point(randomSource().randomFloatBetween(8.f, 16.f), 0.f); }
