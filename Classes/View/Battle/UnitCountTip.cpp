/*
 * Draws a number on the background frame of a side and fades it away again. init puts up the
 * attack background, so the tip has a frame before setSide is called, and setCount undoes what
 * startFadeOut leaves behind, opacity 0 and a hidden label, so one tip can be used again and
 * again.
 */
#include "View/Battle/UnitCountTip.h"

#include "Util/ResourceName.h"
#include "Util/StringUtil.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "label/Label.h"
#include "sprites/SpriteFrameCache.h"

bool UnitCountTip::init() {
    if (!Sprite::init()) return false;
    // The background goes first because the label's place below is worked out from getContentSize.
    showBackground(ResourceName::Frame::BATTLEREPLAY_ATTACK_TROOP_COUNT_BG);
    m_count = 0;
    m_label = engine::Label::create("0", "", 15, engine::Size(45, 17), engine::TextHAlignment::CENTER,
                                    engine::TextVAlignment::CENTER);
    m_label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_label->setPosition(engine::Point(getContentSize().width * 0.5f, 2 + getContentSize().height * 0.5f));
    addChild(m_label);
    return true;
}

void UnitCountTip::showBackground(const char* frameName) {
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName))
        setDisplayFrame(frame);
}

void UnitCountTip::setCount(int n) {
    m_count = n;
    m_label->setString(StringUtil::intToFormatString(n, 1));
    setOpacity(255);
    m_label->setVisible(true);
}

void UnitCountTip::setSide(BattleReplaySide side) {
    if (side == BattleReplaySideAttack) {
        showBackground(ResourceName::Frame::BATTLEREPLAY_ATTACK_TROOP_COUNT_BG);
        // Anchor x 0 lets the attack tip reach to the right of its position, 1 lets the resist tip
        // reach to the left.
        setAnchorPoint(engine::Point(0, 0.5f));
        m_label->setPositionX(27);
    } else if (side == BattleReplaySideResist) {
        showBackground(ResourceName::Frame::BATTLEREPLAY_RESIST_TROOP_COUNT_BG);
        setAnchorPoint(engine::Point(1, 0.5f));
        m_label->setPositionX(23);
    }
}

void UnitCountTip::startFadeOut(float seconds) {
    runAction(engine::Sequence::create(engine::FadeOut::create(seconds),
                                       engine::CallFunc::create([this] { hideText(); })));
}

void UnitCountTip::hideText() { m_label->setVisible(false); }
