/*
 * Builds a badge sprite with the level written in its middle and stretches it to a fixed size. The
 * type picks the picture, while the owner's id is merely stored for its getter.
 */
#include "View/World/WildLevelLabel.h"

#include <string>

#include "Util/ResourceName.h"
#include "View/Widget/MultipleSingleCharSprite.h"
#include "base/Macros.h"
#include "sprites/SpriteFrameCache.h"

namespace {
constexpr unsigned kDigitWidth = 18;
constexpr unsigned kDigitHeight = 27;
// 48 is the ASCII code of '0', matching the digits std::to_string produces.
constexpr unsigned kFirstDigit = 48;
constexpr const char* kAlphaTestProgram = "ShaderPositionTextureColorAlphaTest";
} // namespace

WildLevelLabel* WildLevelLabel::createWithLevelAndOwnerCid(int type, int ownerCid, int level) {
    return engine::createWithInit<WildLevelLabel>(
        [&](WildLevelLabel* label) { return label->initWithLevelAndOwnerCid(type, ownerCid, level); });
}

bool WildLevelLabel::initWithLevelAndOwnerCid(int type, int ownerCid, int level) {
    const char* badge = type != 0 ? ResourceName::Frame::COMMON_BADGE_BLUE : ResourceName::Frame::COMMON_BADGE_RED;
    if (!initWithSpriteFrameName(badge)) return false;
    m_level = level;
    m_ownerCid = ownerCid;
    setShaderProgramName(kAlphaTestProgram);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    engine::SpriteFrame* strip =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(ResourceName::Frame::WORLD_WILD_LABEL_DIGITS);
    m_digits = MultipleSingleCharSprite::create(strip, kDigitWidth, kDigitHeight, kFirstDigit);
    const engine::Size size = getContentSize();
    // Without a digit sprite the badge is still created, just with no number on it.
    if (m_digits) {
        m_digits->setText(std::to_string(level));
        m_digits->setPosition(engine::Point(size.width / 2, size.height / 2));
        addChild(m_digits);
    }
    // A picture of 58 x 72 gets the scale 0.5 on both axes. The digits are a child and shrink with
    // it, which is why they are placed by the unscaled size. The test avoids dividing by zero.
    if (size.width > 0 && size.height > 0) {
        setScaleX(kWidth / size.width);
        setScaleY(kHeight / size.height);
    }
    return true;
}
