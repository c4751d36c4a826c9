/*
 * Plays a short level-up display with the experience and prestige gained. The constructor adds the
 * effect, the backdrop and two rows to the parent, with backdrop and rows fully transparent. Each
 * call of play fills in the texts and positions and then starts the actions; that order matters,
 * because a row's action copies the row's x and the rise offset when it is built.
 */
#include "View/City/Scene/LevelUpBanner.h"

#include <algorithm>
#include <string>

#include "Base/WebView.h"
#include "Util/LocalizationManager.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "spine/SkeletonAnimation.h"
#include "sprites/Sprite.h"
#include "ui/Layout.h"
#include "ui/Text.h"

namespace {

const engine::Color3B kGainColor(54, 255, 0);
constexpr float kFontSize = 28.f;

// A missing image gives an empty sprite, so the constructor can use the result without a null
// check.
engine::Sprite* imageOrEmpty(const char* file) {
    if (engine::Sprite* sprite = engine::Sprite::create(file)) return sprite;
    return engine::Sprite::create();
}

float widthOf(const engine::Node* node) {
    return node ? node->getContentSize().width : 0.f;
}

float heightOf(const engine::Node* node) {
    return node ? node->getContentSize().height : 0.f;
}

// Pop in, settle, hold, float up while fading, then jump back to the base line.
engine::FiniteTimeAction* rowRun(engine::Node* row, float wait, float hold, float riseOffset) {
    const float x = row->getPositionX();
    return engine::Sequence::create(
        engine::DelayTime::create(wait),
        engine::Spawn::create(engine::FadeTo::create(1.f / 6.f, 255), engine::ScaleTo::create(1.f / 6.f, 1.3f)),
        engine::ScaleTo::create(0.1f, 1.f), engine::DelayTime::create(hold),
        engine::Spawn::create(engine::MoveTo::create(0.4f, engine::Point(x, riseOffset + LevelUpBanner::kRiseTop)),
                              engine::FadeTo::create(0.4f, 0)),
        engine::Place::create(engine::Point(x, LevelUpBanner::kBaseY)));
}

} // namespace

LevelUpBanner::LevelUpBanner(engine::Node* parent) {
    m_effect = engine::SkeletonAnimation::createWithFile(kEffectSkeleton, kEffectAtlas, 1.f);
    if (m_effect) {
        parent->addChild(m_effect, kEffectZOrder);
        m_effect->setPosition(engine::Point(kCentreX, kBaseY));
        m_effect->setToSetupPose();
        // Factors of one and one add the effect's colours to what is behind it, so its black parts
        // do not show.
        m_effect->setBlendFunc(engine::BlendFunc{engine::GL_ONE_FACTOR, engine::GL_ONE_FACTOR});
    }
    m_background = imageOrEmpty(kBackImage);
    m_background->setScale(2.f);
    parent->addChild(m_background, kBackZOrder);
    m_background->setPosition(engine::Point(kCentreX, kBaseY));
    m_background->setOpacity(0);
    m_expRow = makeRow(parent, kExpIcon, m_expIcon, m_expLabel);
    m_prestigeRow = makeRow(parent, kPrestigeIcon, m_prestigeIcon, m_prestigeLabel);

    const float backWidth = widthOf(m_background);
    // Puts the icon's left edge at minus half the backdrop's width, with the label starting at the
    // icon's right edge. The experience icon sits above the row's line and the prestige icon hangs
    // below it, so both rows can share one position.
    m_expIcon->setPosition(engine::Point(widthOf(m_expIcon) / 2 - backWidth / 2, heightOf(m_expIcon) / 2));
    m_expLabel->setAnchorPoint(engine::Point(0.f, 0.f));
    m_expLabel->setPosition(engine::Point(widthOf(m_expIcon) - backWidth / 2, 0.f));
    m_prestigeIcon->setPosition(
        engine::Point(widthOf(m_prestigeIcon) / 2 - backWidth / 2, 3.f - heightOf(m_prestigeIcon) / 2));
    m_prestigeLabel->setAnchorPoint(engine::Point(0.f, 0.5f));
    m_prestigeLabel->setPosition(engine::Point(widthOf(m_prestigeIcon) - backWidth / 2, -heightOf(m_prestigeIcon) / 2));
}

engine::ui::Layout* LevelUpBanner::makeRow(engine::Node* parent, const char* iconFile, engine::Sprite*& icon,
                                           engine::ui::Text*& label) {
    engine::ui::Layout* row = engine::ui::Layout::create();
    row->setSize(engine::Size(0.f, 0.f));
    // Lets one fade on the row reach its icon and label too.
    row->setCascadeOpacityEnabled(true);
    parent->addChild(row, kRowZOrder);
    row->setPosition(engine::Point(kCentreX, kBaseY));
    icon = imageOrEmpty(iconFile);
    row->addChild(icon);
    label = engine::ui::Text::create();
    label->setFontSize(kFontSize);
    label->setColor(kGainColor);
    row->addChild(label);
    row->setOpacity(0);
    return row;
}

void LevelUpBanner::setContentAndPosition(const MemBuildingLevelUpInfo& info) {
    LocalizationManager* strings = LocalizationManager::getInstance();
    m_expLabel->setText(strings->getString("main_upgrade_lbl_exp") + " +" + std::to_string(info.expAdd2Chief));
    m_prestigeLabel->setText(strings->getString("main_upgrade_lbl_prestige") + " +" +
                             std::to_string(info.prestigeAdd));
    const bool hasExp = info.expAdd2Chief > 0;
    const bool hasPrestige = info.prestigeAdd > 0;
    m_expRow->setVisible(hasExp);
    m_prestigeRow->setVisible(hasPrestige);

    const float widest = std::max(widthOf(m_expIcon) + widthOf(m_expLabel),
                                  widthOf(m_prestigeIcon) + widthOf(m_prestigeLabel));
    // Centres the wider row on kCentreX. With a widest row of 200 and a backdrop of 600, x is
    // kCentreX + 200, and the content, which starts 300 to the left of x, begins at kCentreX -
    // 100.
    const float x = kCentreX - (widest * 0.5f - widthOf(m_background) * 0.5f);

    float base = kBaseY;
    if (WebView::isShown()) {
        const engine::Rect rect = WebView::getShowRect();
        // Keeps the banner 80 above the top edge of an open web view: a view at y 300 with height
        // 200 gives 580.
        base = rect.origin.y + rect.size.height + 80.f;
    }
    // A row shown alone moves 30 towards the side left empty by the other, prestige up and
    // experience down.
    m_prestigeRow->setPosition(engine::Point(x, hasExp ? base : base + 30.f));
    m_expRow->setPosition(engine::Point(x, hasPrestige ? base : base - 30.f));
    m_background->setPositionY(base);
    if (m_effect) m_effect->setPositionY(base);
    // Shifts the end of the rise by as much as the base line moved.
    m_riseOffset = base - kBaseY;
}

void LevelUpBanner::runUpgradeNode() {
    if (m_effect) m_effect->setAnimation(0, "animation", false);
}

void LevelUpBanner::play(const MemBuildingLevelUpInfo& info) {
    setContentAndPosition(info);
    // The callback uses this object, so the banner has to outlive the running action.
    m_background->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::CallFunc::create([this] { runUpgradeNode(); }),
        engine::FadeTo::create(0.2f, 255), engine::DelayTime::create(1.2f), engine::FadeTo::create(0.4f, 0)));
    // With no gain to show, only the backdrop and the effect play.
    if (!m_expRow->isVisible() && !m_prestigeRow->isVisible()) return;
    m_prestigeRow->setScale(0.5f);
    m_prestigeRow->runAction(rowRun(m_prestigeRow, 0.7f, 1.f, m_riseOffset));
    // Starts 0.07 s after the prestige row but holds 0.07 s less, so both rows begin to rise
    // together at about 1.97 s and are gone at about 2.37 s.
    m_expRow->runAction(rowRun(m_expRow, 0.77f, 0.93f, m_riseOffset));
}
