#include "View/City/Scene/SkyEagle.h"

#include "View/City/Scene/SceneryRandom.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"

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
    setSpriteFrame(std::string("sky_eagle_1.png"));
    flap();
    return true;
}

void SkyEagle::flap() {
    m_gliding = false;
    m_flap.play(this, 0, kFlapFrameCount, kFlapFrameDelay, kFlapActionTag, [] { return "sky_eagle"; });
    auto* next = engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(SceneryRandom::randomInt(10, 20))),
        engine::CallFunc::create([this] { glide(); }));
    next->setTag(kPhaseActionTag);
    runAction(next);
}

void SkyEagle::glide() {
    m_gliding = true;
    stopActionByTag(kFlapActionTag);
    setSpriteFrame(std::string(kGlideFrame));
    auto* next = engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(SceneryRandom::randomInt(2, 5))),
        engine::CallFunc::create([this] { flap(); }));
    next->setTag(kPhaseActionTag);
    runAction(next);
}
