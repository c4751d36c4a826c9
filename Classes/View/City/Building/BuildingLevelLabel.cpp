/*
 * Keeps a building's level badge, its digits and its sliding name plate in step with one node. The
 * name plate is a child of this node, but the badge and digits hang in the label layer, so
 * position, scale, visibility and removal have to be passed on to them by hand. Each setter
 * therefore updates the node first and then the overlays, since the digit layout reads the node's
 * own position and scale. A timer measures the badge's size on screen and moves the name through
 * hidden, moving and shown; the end of each slide settles the state.
 */
#include "View/City/Building/BuildingLevelLabel.h"

#include <cmath>
#include <string>

#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Macros.h"
#include "label/Label.h"
#include "math/AffineTransform.h"
#include "sprites/Scale9Sprite.h"
#include "sprites/Sprite.h"
#include "View/City/Building/BuildingLevelScaleAction.h"
#include "View/City/Building/SingleCharSprite.h"
#include "View/City/Ground/CityGroundOtherNode.h"
#include "View/Widget/SizeActions.h"

namespace {
constexpr const char* kDigitSet = "0123456789";
constexpr const char* kDigitImage = "Images/city_building_label_digits.png";
constexpr int kDigitWidth = 18;
constexpr int kDigitHeight = 27;
constexpr float kPlateHeightScale = 0.9f;
// Width of the plate when a slide opens it and when a slide closes it. It is not zero, so
// toHideState still has to hide the plate.
constexpr float kPlateClosedWidth = 10.f;
constexpr float kNameMoveTime = 1.f;
// Runs 0.2 s longer than the plate's slide, so the plate is hidden before the text fade reaches
// its end.
constexpr float kNameFadeOutTime = 1.2f;
constexpr float kUpgradeStepTime = 0.37f;
constexpr float kUpgradePeakFactor = 1.3f;
const engine::Size kNamePadding(66.f, 12.f);
} // namespace

BuildingLevelLabel* BuildingLevelLabel::create(CityGroundOtherNode* labelLayer) {
    return engine::createWithInit<BuildingLevelLabel>(
        [&](BuildingLevelLabel* label) { return label->initWithLayer(labelLayer); });
}

// The layer, not this node, is the parent of the badge and digits, so destroying the node would
// leave them on screen without this call.
BuildingLevelLabel::~BuildingLevelLabel() {
    detachOverlays();
}

bool BuildingLevelLabel::initWithLayer(CityGroundOtherNode* labelLayer) {
    if (!Node::init()) return false;
    m_labelLayer = labelLayer;
    // Opacity and colour cascade to child nodes. The badge and digits are not children, so a fade
    // of this node does not reach them this way.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);

    m_namePlate = engine::Scale9Sprite::createWithSpriteFrameName("common_arrow_bg.png",
                                                                  engine::Rect(5.f, 5.f, 118.f, 26.f));
    // A missing frame gives an empty plate instead of a failed label. The code below uses
    // m_namePlate without a null check, so init must not succeed without one.
    if (!m_namePlate) m_namePlate = engine::Scale9Sprite::create();
    if (!m_namePlate) return false;
    m_namePlate->setAnchorPoint(engine::Point(0.f, 0.5f));
    m_namePlate->setPosition(engine::Point(0.f, 0.f));
    m_namePlate->setScaleY(kPlateHeightScale);
    m_namePlate->setContentSize(engine::Size(16.f, 33.f));
    m_namePlate->setVisible(false);
    addChild(m_namePlate, 0);

    m_nameText = engine::Label::create("asd", "Arial", 24.f);
    if (!m_nameText) return false;
    // Starts transparent because showName brings the text in with a fade.
    m_nameText->setOpacity(0);
    m_namePlate->addChild(m_nameText);

    m_badge = engine::Sprite::createWithSpriteFrameName("common_badge_blue.png");
    // The badge is optional: the label still works without one, but checkNameSpan then has nothing
    // to measure and the name never slides out on its own.
    if (m_badge) {
        // This reference belongs to the label and is paired with the release in detachOverlays, so
        // m_badge stays valid whatever the layer does with its own.
        m_badge->retain();
        m_badge->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_badge->setLocalZOrder(1);
        m_badge->setScale(kBadgeScale);
        if (m_labelLayer) m_labelLayer->addLevelBack(m_badge);
    }

    schedule([this](float dt) { checkNameSpan(dt); }, "level_label_name_span", kNameCheckInterval);
    // Comes after the badge is made, because the overridden setVisible passes the result on to it.
    checkVisible();
    return true;
}

// Reuses the digit sprites and adds or drops only the difference. Going from 9 to 10 adds one
// sprite and writes '1' and '0'; going back to 9 drops the last one and rewrites the first.
void BuildingLevelLabel::setLevel(int level) {
    const std::string text = std::to_string(level);
    while (m_digits.size() < text.size()) {
        SingleCharSprite* digit = SingleCharSprite::create(kDigitSet, kDigitImage, kDigitWidth, kDigitHeight, '0');
        // If a sprite cannot be made, the number is cut short: the write loop below runs over the
        // existing sprites, never past the text.
        if (!digit) break;
        digit->retain();
        // A new digit does not inherit visibility from this node, so a level change on a hidden
        // label would otherwise make it appear.
        digit->setVisible(isVisible());
        if (m_labelLayer) m_labelLayer->addLevelLebel(digit);
        m_digits.push_back(digit);
    }
    while (m_digits.size() > text.size()) {
        SingleCharSprite* digit = m_digits.back();
        m_digits.pop_back();
        digit->removeFromParent();
        digit->release();
    }
    for (std::size_t i = 0; i < m_digits.size(); ++i) m_digits[i]->setChar(text[i]);
    // The number of digits or their widths may have changed, so the row must be centred again.
    setLevelScale(m_digitFactor);
}

void BuildingLevelLabel::setLevelScale(float factor) {
    layoutDigits(factor);
}

// Centres the row on the node's position. Two digits 10 wide make a total of 20, so their centres
// land at -10 + 0 + 5 = -5 and -10 + 10 + 5 = 5. The first pass must finish before any digit is
// placed, because even the first offset needs the total at the new scale.
void BuildingLevelLabel::layoutDigits(float factor) {
    float total = 0.f;
    for (SingleCharSprite* digit : m_digits) {
        digit->setScale(factor * getScaleX());
        total += digit->getRealWidth();
    }
    float before = 0.f;
    for (SingleCharSprite* digit : m_digits) {
        const float width = digit->getRealWidth();
        digit->setPosition(getPosition() + engine::Point(-total / 2.f + before + width / 2.f, 0.f));
        before += width;
    }
}

// Text size plus padding: a text of 100 by 24 gives a plate of 166 by 36.
engine::Size BuildingLevelLabel::nameTargetSize() const {
    const engine::Size text = m_nameText->getContentSize();
    return engine::Size(text.width + kNamePadding.width, text.height + kNamePadding.height);
}

void BuildingLevelLabel::setName(const std::string& name) {
    m_nameText->setString(name);
    // With the name hidden the new text is enough, as showName works out the size when it opens.
    // Only an open plate has to be resized here.
    if (m_nameState != NameShown) return;
    const engine::Size target = nameTargetSize();
    m_nameText->setPosition(engine::Point(target.width / 2.f, target.height / 2.f));
    m_namePlate->setContentSize(target);
}

void BuildingLevelLabel::setSettingShowName(bool flag) {
    m_settingShowName = flag;
    // The name state is tracked even while the setting is off, so turning it on reveals an already
    // open plate at once.
    m_namePlate->setVisible(m_nameState == NameShown && flag);
}

void BuildingLevelLabel::toggleShowable(bool flag) {
    m_showable = flag;
    checkVisible();
}

void BuildingLevelLabel::toggleEnable(bool flag) {
    m_enabled = flag;
    checkVisible();
}

void BuildingLevelLabel::checkVisible() {
    // Two independent switches: both must be on, and turning one back on does not override the
    // other.
    setVisible(m_enabled && m_showable);
}

void BuildingLevelLabel::runUpgradeEffect() {
    setLevelScale(0.f);
    // An upgrade during a running pulse replaces it; two pulses would both set the digit scale on
    // every frame.
    stopActionByTag(kUpgradeActionTag);
    // Ends on kBadgeScale, the value m_digitFactor starts with, so a later move or level change
    // lays the digits out at the size the pulse left them.
    engine::Action* pulse = engine::Sequence::create(BuildingLevelScaleAction::create(kUpgradeStepTime, kUpgradePeakFactor),
                                                     BuildingLevelScaleAction::create(kUpgradeStepTime, kBadgeScale));
    pulse->setTag(kUpgradeActionTag);
    runAction(pulse);
}

// Decides from the badge's width on screen divided by its own width. With the label at scale 1 and
// its surroundings at 0.6, that is about 0.75 × 0.6 = 0.45, above 0.43, so the name opens. Between
// 0.41 and 0.43 nothing changes, which stops flicker around one zoom level. While the plate is
// moving neither branch applies.
void BuildingLevelLabel::checkNameSpan(float dt) {
    // Starts at the full gap, so the first change need not wait; later ones come at least 3 s
    // after the previous one began.
    m_nameElapsed += dt;
    if (!m_badge) return;
    const float width = m_badge->getContentSize().width;
    // Guards the division below against a badge without a picture.
    if (width <= 0.f) return;
    // One walk up the tree serves both ends.
    const engine::AffineTransform toWorld = m_badge->nodeToWorldTransform();
    const engine::Point left = engine::PointApplyAffineTransform(engine::Point(0.f, 0.f), toWorld);
    const engine::Point right = engine::PointApplyAffineTransform(engine::Point(width, 0.f), toWorld);
    // The distance is cut to whole pixels first: for a badge 40 wide, 17.9 counts as 17 and gives
    // 0.425, which changes nothing, while 18 gives 0.45 and opens the name.
    const float span = std::fabs(static_cast<float>(static_cast<int>(right.x - left.x))) / width;
    if (span > kShowSpan && m_nameElapsed >= kNameChangeGap && m_nameState == NameHidden) {
        showName();
        m_nameElapsed = 0.f;
    } else if (span < kHideSpan && m_nameElapsed >= kNameChangeGap && m_nameState == NameShown) {
        hideName();
        m_nameElapsed = 0.f;
    }
}

void BuildingLevelLabel::showName() {
    m_namePlate->setAnchorPoint(engine::Point(0.f, 0.5f));
    m_namePlate->setPosition(engine::Point(3.f, 0.f));
    // Set before the slide starts so that the timer cannot begin another one; toShowState ends it.
    m_nameState = NameMoving;
    const engine::Size target = nameTargetSize();
    m_nameText->setPosition(engine::Point(target.width / 2.f, target.height / 2.f));
    m_nameText->stopAllActions();
    m_nameText->runAction(engine::FadeIn::create(kNameMoveTime));
    m_namePlate->setVisible(m_settingShowName);
    // Also drops a pending end-of-slide callback, which could otherwise set the opposite state
    // later.
    m_namePlate->stopAllActions();
    const engine::Size from(kPlateClosedWidth, m_namePlate->getContentSize().height);
    m_namePlate->runAction(engine::Sequence::create(ChangeContentSizeAction::create(kNameMoveTime, from, target),
                                                    engine::CallFunc::create([this]() { toShowState(); })));
}

void BuildingLevelLabel::hideName() {
    m_namePlate->setAnchorPoint(engine::Point(0.f, 0.5f));
    m_nameState = NameMoving;
    m_nameText->stopAllActions();
    m_nameText->runAction(engine::FadeOut::create(kNameFadeOutTime));
    m_namePlate->stopAllActions();
    // Starts from the current size and keeps the height, so the plate only narrows.
    const engine::Size from = m_namePlate->getContentSize();
    const engine::Size to(kPlateClosedWidth, from.height);
    m_namePlate->runAction(engine::Sequence::create(ChangeContentSizeAction::create(kNameMoveTime, from, to),
                                                    engine::CallFunc::create([this]() { toHideState(); })));
}

void BuildingLevelLabel::toShowState() {
    m_nameState = NameShown;
    // Applies the setting again, as it may have changed during the slide.
    m_namePlate->setVisible(m_settingShowName);
}

void BuildingLevelLabel::toHideState() {
    m_nameState = NameHidden;
    m_namePlate->setVisible(false);
}

void BuildingLevelLabel::setPosition(const engine::Point& position) {
    // The node must move first: layoutDigits places the digits around getPosition().
    Node::setPosition(position);
    if (m_badge) m_badge->setPosition(position);
    layoutDigits(m_digitFactor);
}

void BuildingLevelLabel::setScale(float scale) {
    // Goes through the two-argument form, so the badge and digits are handled in one place.
    setScale(scale, scale);
}

void BuildingLevelLabel::setScale(float scaleX, float scaleY) {
    Node::setScale(scaleX, scaleY);
    // The badge keeps its base factor on top of the label's scale: a label at 2 shows it at 1.5.
    if (m_badge) m_badge->setScale(scaleX * kBadgeScale, scaleY * kBadgeScale);
    layoutDigits(m_digitFactor);
}

void BuildingLevelLabel::setScaleX(float scaleX) {
    Node::setScaleX(scaleX);
    if (m_badge) m_badge->setScaleX(scaleX * kBadgeScale);
    layoutDigits(m_digitFactor);
}

void BuildingLevelLabel::setScaleY(float scaleY) {
    Node::setScaleY(scaleY);
    if (m_badge) m_badge->setScaleY(scaleY * kBadgeScale);
    // Digits take their scale from the horizontal axis alone, so a vertical change stretches the
    // badge but not them.
    layoutDigits(m_digitFactor);
}

void BuildingLevelLabel::setVisible(bool visible) {
    Node::setVisible(visible);
    if (m_badge) m_badge->setVisible(visible);
    for (SingleCharSprite* digit : m_digits) digit->setVisible(visible);
}

// Can run twice, on removal and again in the destructor: the null pointer and the emptied list
// leave the second run nothing to release.
void BuildingLevelLabel::detachOverlays() {
    if (m_badge) {
        m_badge->removeFromParent();
        m_badge->release();
        m_badge = nullptr;
    }
    for (SingleCharSprite* digit : m_digits) {
        digit->removeFromParent();
        digit->release();
    }
    m_digits.clear();
}

void BuildingLevelLabel::removeFromParentAndCleanup(bool cleanup) {
    // Must come first, since removal may drop the last reference to this node and with it the
    // members used here.
    detachOverlays();
    Node::removeFromParentAndCleanup(cleanup);
}
