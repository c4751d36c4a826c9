/*
 * A round caption and its number slide in from opposite sides, rest, and fade out together. Both
 * sprites are created once by init at opacity 0 and reused by every showRound, which first clears
 * whatever is still running. The caller's callback hangs on the number's sequence alone.
 */
#include "View/Battle/RoundCountTip.h"

#include <string>

#include "Base/AudioManager.h"
#include "Util/ResourceName.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "label/LabelAtlas.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"

bool RoundCountTip::init() {
    if (!Node::init()) return false;
    const char* frame = ResourceName::Frame::BATTLEREPLAY_LABEL_ROUND;
    m_label = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)
                  ? engine::Sprite::createWithSpriteFrameName(frame)
                  : engine::Sprite::create();
    m_label->setOpacity(0);
    addChild(m_label);
    m_number = engine::LabelAtlas::create("", ResourceName::Image::BATTLEREPLAY_UI_ROUND_DIGITS, 30, 31, '0');
    if (m_number == nullptr) {
        engine::log("round tip: no sheet %s", ResourceName::Image::BATTLEREPLAY_UI_ROUND_DIGITS);
        m_number = engine::LabelAtlas::create();
    }
    m_number->setOpacity(0);
    m_number->setPositionY(-m_number->getItemHeight() * 0.5f);
    addChild(m_number);
    return true;
}

// The text is set first because the start position depends on its width. A number 60 wide starts
// at 360 + 30 = 390 and ends at 30; the whole show takes 0.15 + 0.35 + 0.25 = 0.75 seconds.
void RoundCountTip::showRound(int round, const std::function<void()>& done) {
    m_number->setString(std::to_string(round));
    stopShowing();
    m_label->setOpacity(255);
    m_number->setOpacity(255);
    m_label->setPositionX(-m_label->getContentSize().width * 0.5f - 360);
    m_number->setPositionX(360 + m_number->getContentSize().width * 0.5f);
    m_label->runAction(engine::Sequence::create(engine::MoveBy::create(0.15f, engine::Point(360, 0)),
                                                engine::DelayTime::create(0.35f), engine::FadeOut::create(0.25f)));
    // An empty done is swapped for a function that does nothing, since calling an empty
    // std::function throws.
    m_number->runAction(engine::Sequence::create(engine::MoveBy::create(0.15f, engine::Point(-360, 0)),
                                                 engine::DelayTime::create(0.35f), engine::FadeOut::create(0.25f),
                                                 engine::CallFunc::create(done ? done : [] {})));
    AudioManager::getInstance()->playEffect("music/battle_round_start.ogg", 1.0f, 0.0f);
}

// Stopping the number's actions also drops its pending callback, so the done of an interrupted
// show is not called.
void RoundCountTip::stopShowing() {
    m_label->stopAllActions();
    m_number->stopAllActions();
    m_label->setOpacity(0);
    m_number->setOpacity(0);
}
