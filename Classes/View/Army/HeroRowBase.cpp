/*
 * Fills a list row with one hero. A derived row calls initRow once to read the layout and find the
 * widgets, and showHero then copies the hero and writes it into them. showHero uses most widgets
 * unchecked, so it may run only after initRow has returned true.
 */
#include "View/Army/HeroRowBase.h"

#include "Core/Layout/MyGUIReader.h"
#include "Service/RecruitUtil.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceUtil.h"
#include "Util/StringUtil.h"
#include "View/Widget/HeroFace.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
const engine::Color3B kBonusColor(0, 129, 6);
const engine::Color3B kPlainColor(0, 0, 0);
constexpr int kPlainFontStyle = 0;
} // namespace

// No space is put between the parts: a level word of "Lv" and level 12 give "Name(Lv12)".
std::string HeroRowBase::nameWithLevel(const std::string& name, int level) {
    return name + "(" + LocalizationManager::getInstance()->getString("recruithall_hero_item_txt_level") +
           std::to_string(level) + ")";
}

// A value above the raw one gets the bonus colour, an equal or lower one the plain colour. Setting
// it both ways lets the row show another hero later without keeping the old colour.
void HeroRowBase::showAttribute(engine::ui::Text* label, int effective, int raw) {
    if (!label) return;
    label->setText(std::to_string(effective));
    label->setColor(effective > raw ? kBonusColor : kPlainColor);
    label->setFontStyle(kPlainFontStyle);
}

// States other than idle share a single back image.
const char* HeroRowBase::stateBackImage(int state) { return state == HeroStateIdle ? kStateBackFree : kStateBackOther; }

bool HeroRowBase::initRow(const char* layoutFile, const char* owner, bool withLoyalty) {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, layoutFile)) return false;
    using WidgetLookup::widgetAt;
    using engine::ui::Text;
    m_iconPanel = WidgetLookup::childAt(this, "pnl_hero_icon", owner);
    m_name = widgetAt<Text>(this, "label_hero_name", owner);
    // Looked up only on request, so a layout without a loyalty label can still be used; showHero
    // skips loyalty when the pointer is null.
    if (withLoyalty) m_loyalty = widgetAt<Text>(this, "txt_hero_loyalty", owner);
    m_strength = widgetAt<Text>(this, "txt_hero_strength", owner);
    m_politic = widgetAt<Text>(this, "txt_hero_politic", owner);
    m_intelligence = widgetAt<Text>(this, "txt_hero_intelligence", owner);
    m_leadership = widgetAt<Text>(this, "txt_hero_leadership", owner);
    m_stateIcon = widgetAt<engine::ui::ImageView>(this, "panel_hero_state/imageview_icon", owner);
    m_stateBack = widgetAt<engine::ui::ImageView>(this, "panel_hero_state/imageview_bg", owner);
    m_stateLabel = widgetAt<Text>(this, "panel_hero_state/label_hero_state", owner);
    // A missing loyalty label counts as a failure only when the row asked for it.
    if (!m_iconPanel || !m_name || (withLoyalty && !m_loyalty) || !m_strength || !m_politic || !m_intelligence ||
        !m_leadership || !m_stateIcon || !m_stateBack || !m_stateLabel)
        return false;
    m_face = HeroFace::create();
    if (!m_face) return false;
    m_face->setFaceSize(m_iconPanel->getSize());
    m_iconPanel->addChild(m_face);
    return true;
}

// The hero is copied first, and everything after it reads the copy, so the row does not rely on
// the caller's object later on. Without withState the state icon, back and label are left
// untouched.
void HeroRowBase::showHero(const MemHero& hero, bool withState) {
    m_hero = hero;
    if (m_loyalty) m_loyalty->setText(std::to_string(m_hero.loyalty));
    showAttribute(m_strength, RecruitUtil::getActualBravery(&m_hero), RecruitUtil::sumBravery(m_hero));
    showAttribute(m_politic, RecruitUtil::getActualAffairs(&m_hero), RecruitUtil::sumAffairs(m_hero));
    showAttribute(m_intelligence, RecruitUtil::getActualWisdom(&m_hero), RecruitUtil::sumWisdom(m_hero));
    showAttribute(m_leadership, RecruitUtil::getActualLeadership(&m_hero), RecruitUtil::sumCommand(m_hero));
    m_name->setText(nameWithLevel(m_hero.name, m_hero.level));
    m_face->refresh(m_hero.face, m_hero.star, m_iconPanel->getSize());
    if (!withState) return;
    m_stateLabel->setText(StringUtil::getHeroStateString(m_hero.state));
    const std::string icon = ResourceUtil::getHeroStateIcon(m_hero.state);
    // A state without an icon hides the image and loads nothing. Visibility is set on each pass,
    // so the icon returns when a later state has one.
    m_stateIcon->setVisible(!icon.empty());
    if (!icon.empty()) m_stateIcon->loadTexture(icon);
    m_stateBack->loadTexture(stateBackImage(m_hero.state));
}
