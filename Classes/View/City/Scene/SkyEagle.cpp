/*
 * Switches a sprite between a looping flap action and one still glide frame. The one-second tick
 * adds up the time of the current phase and changes over once its drawn duration is reached.
 * Entering the stage begins with flapping, and leaving it stops the tick.
 */
#include "View/City/Scene/SkyEagle.h"

SkyEagle* SkyEagle::create() {
    auto* eagle = new SkyEagle();
    if (eagle->init()) {
        eagle->autorelease();
        return eagle;
    }
    delete eagle;
    return nullptr;
}

bool SkyEagle::init() {
    // Without the sheet the eagle is an empty sprite; it still flies its course.
    if (!engine::Sprite::init()) return false;
    restart();
    return true;
}

void SkyEagle::restart() {
    static const std::string kGlide(kGlideFrame);
    setSpriteFrame(kGlide);
    // Must come before the durations are drawn, or they would still follow the old seed.
    m_random.reseedOnNextUse();
    resetAnimateTimeTick();
}

void SkyEagle::onEnter() {
    engine::Sprite::onEnter();
    startFlyAnimation();
    schedule(schedule_selector(SkyEagle::tick), kTickSeconds);
}

void SkyEagle::onExit() {
    unschedule(schedule_selector(SkyEagle::tick));
    engine::Sprite::onExit();
}

void SkyEagle::resetAnimateTimeTick() {
    m_flapTime = 0.f;
    m_glideTime = 0.f;
    m_flapDuration = m_random.randomFloatBetween(10.f, 20.f);
    m_glideDuration = m_random.randomFloatBetween(2.f, 5.f);
}

void SkyEagle::startFlyAnimation() {
    m_gliding = false;
    m_flap.play(this, 0, kFlapFrameCount, kFlapFrameDelay, kFlapActionTag, [] { return "sky_eagle"; });
}

void SkyEagle::stopFlyAnimation() {
    // The loop has to stop first, or its next frame would replace the glide picture.
    stopActionByTag(kFlapActionTag);
    static const std::string kGlide(kGlideFrame);
    setSpriteFrame(kGlide);
    m_gliding = true;
}

void SkyEagle::tick(float dt) {
    if (!m_gliding) {
        m_flapTime += dt;
        // Whole ticks decide: a drawn 12.4 s ends on the 13th one-second tick.
        if (m_flapTime < m_flapDuration) return;
        stopFlyAnimation();
    } else {
        m_glideTime += dt;
        if (m_glideTime < m_glideDuration) return;
        startFlyAnimation();
    }
    resetAnimateTimeTick();
}
