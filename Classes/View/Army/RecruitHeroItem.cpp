/*
 * Shows one hotel hero as a list row and opens the detail dialog when it is touched. init finds
 * the widgets and hooks the row and its button to the same handler; prepareShow stores a copy of
 * the hero and writes it to the labels. onButtonClick later hands that stored copy to the dialog,
 * so prepareShow has to come before the first touch.
 */
#include "View/Army/RecruitHeroItem.h"

#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Service/HandlerHooks.h"
#include "View/Army/HeroLabels.h"
#include "View/Army/RecruitHeroDetailDialog.h"
#include "View/Guide/GuideSignals.h"
#include "View/Widget/HeroFace.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {
constexpr const char* kOwner = "RecruitHeroItem";
}

bool RecruitHeroItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    using WidgetLookup::widgetAt;
    using engine::ui::Text;
    m_iconPanel = WidgetLookup::childAt(this, "pnl_hero_icon", kOwner);
    m_recruit = widgetAt<engine::ui::Button>(this, "btn_recruit", kOwner);
    m_name = widgetAt<Text>(this, "label_hero_name", kOwner);
    m_level = widgetAt<Text>(this, "txt_hero_level", kOwner);
    m_politic = widgetAt<Text>(this, "txt_hero_politic", kOwner);
    m_strength = widgetAt<Text>(this, "txt_hero_strength", kOwner);
    m_intelligence = widgetAt<Text>(this, "txt_hero_intelligence", kOwner);
    m_chief = widgetAt<Text>(this, "txt_hero_chief", kOwner);
    m_cost = widgetAt<Text>(this, "btn_recruit/img_cost/txt_recruit_cost", kOwner);
    // prepareShow and the click handler use these widgets without testing them, so a layout that
    // lacks one makes the row fail here.
    if (!m_iconPanel || !m_recruit || !m_name || !m_level || !m_politic || !m_strength || !m_intelligence ||
        !m_chief || !m_cost)
        return false;
    m_face = HeroFace::create();
    if (!m_face) return false;
    m_face->setFaceSize(m_iconPanel->getSize());
    m_iconPanel->addChild(m_face);
    // The row takes touches as well as the button, so a tap beside the button also opens the
    // detail.
    setTouchEnabled(true);
    addTouchEventListener(this, &RecruitHeroItem::onButtonClick);
    m_recruit->setTouchEnabled(true);
    m_recruit->addTouchEventListener(this, &RecruitHeroItem::onButtonClick);
    return true;
}

void RecruitHeroItem::prepareShow(const MemHotelHero* hero) {
    if (!hero) return;
    // Copied because the touch comes long after this call, when the caller's hero may be gone. A
    // null hero leaves the previous content.
    m_hero = *hero;
    HeroLabels::showSums(m_hero, m_politic, m_chief, m_strength, m_intelligence);
    HeroLabels::showNameAndLevel(m_name, m_level, m_hero.name, m_hero.level);
    m_cost->setText(std::to_string(m_hero.goldNeed));
    // The panel's size is passed again so that the new portrait fits the icon frame.
    m_face->refresh(m_hero.face, m_hero.star, m_iconPanel->getSize());
}

void RecruitHeroItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    // The row and its button are the two accepted senders, and both lead to the same dialog.
    if (sender != this && sender != m_recruit) return;
    RecruitHeroDetailDialog* detail = RecruitHeroDetailDialog::create();
    if (!detail) return;
    ViewController::getInstance()->showDialog(detail);
    // The dialog makes its own copy, so this row may be filled with another hero while the detail
    // is open.
    detail->prepareShow(&m_hero);
    // Sent last, and only if the dialog could be created, so the guide does not move on without
    // it.
    HandlerHooks::triggerGuideSignal(GuideSignal::TOUCH_HERO_ITEM);
}
