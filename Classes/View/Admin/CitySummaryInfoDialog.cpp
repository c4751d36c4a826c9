/*
 * Shows one of three city pages at a time and keeps the troop and hero data behind them. Once the
 * slide-in ends, two requests go out; onResponse stores each reply and refills the current page,
 * while a page opened later is filled from the same stores. Swipes, page dots and the scrolling
 * pages all end in switchToPanel, which swaps the page, the dots and the title. The heroes belong
 * to this dialog, and the pages receive plain pointers to them, so a new hero reply has to be
 * followed by a refill.
 */
#include "View/Admin/CitySummaryInfoDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/CityMessages.h"
#include "Protocol/OfficeMessages.h"
#include "Service/HandlerHooks.h"
#include "View/Admin/CitySummaryInfoHeroPanel.h"
#include "View/Admin/CitySummaryInfoOfficialPanel.h"
#include "View/Admin/CitySummaryInfoSoldierPanel.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Guide/GuideSignals.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Touch.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

namespace {

// The row is the page index and the column is 0 for off, 1 for on. The order must match the panel
// enum, as must kTitles and m_dots.
constexpr const char* kDotImages[3][2] = {
    {"TarnholtUI/citysummary_ui/city_summary_ui_page_dot_city.png",
     "TarnholtUI/citysummary_ui/city_summary_ui_page_dot_city_on.png"},
    {"TarnholtUI/citysummary_ui/city_summary_ui_page_dot_hero.png",
     "TarnholtUI/citysummary_ui/city_summary_ui_page_dot_hero_on.png"},
    {"TarnholtUI/citysummary_ui/city_summary_ui_page_dot_army.png",
     "TarnholtUI/citysummary_ui/city_summary_ui_page_dot_army_on.png"},
};
constexpr const char* kTitles[3] = {"city_summary_ui_panel_title_city", "city_summary_ui_panel_title_hero",
                                    "city_summary_ui_panel_title_soldier"};

// Both replies share one callback, which tells them apart by message class. The type and action
// given here name the reply being waited for.
void listen(CitySummaryInfoDialog* dialog, const char* type, const char* action) {
    GameController::getInstance()->addResponseEventListener(type, action, dialog, &CitySummaryInfoDialog::onResponse,
                                                            true, kReplyTimeoutMillis);
}

} // namespace

CitySummaryInfoDialog::~CitySummaryInfoDialog() = default;

bool CitySummaryInfoDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    engine::ui::Widget* layout = addLayout(this, kLayoutFile);
    if (!layout) return false;
    m_close = widgetAt<engine::ui::Button>(layout, "img_back/btn_close");
    m_holder = childAt(layout, "img_back/pnl_back");
    m_title = widgetAt<engine::ui::Text>(layout, "img_back/img_title_back/lbl_title");
    for (int i = 0; i < 3; ++i)
        m_dots[i] = widgetAt<engine::ui::ImageView>(layout, "img_back/img_page_" + std::to_string(i));
    if (!foundAll("CitySummaryInfoDialog", kLayoutFile, {m_close, m_holder, m_title, m_dots[0], m_dots[1], m_dots[2]}))
        return false;
    m_close->addTouchEventListener(this, &CitySummaryInfoDialog::onButtonClicked);
    for (engine::ui::ImageView* dot : m_dots) {
        dot->setTouchEnabled(true);
        dot->addTouchEventListener(this, &CitySummaryInfoDialog::onButtonClicked);
    }
    // The dialog itself has to receive touches, since swipes are measured in its own touch
    // handlers.
    setTouchEnabled(true);
    m_index = CitySummaryInfoPanelNone;
    m_official = nullptr;
    m_heroesReceived = false;
    // This comes last because switching uses the holder, the dots and the title found above. With
    // m_index at None the first page appears without a slide, and the official page stays unfilled
    // until the heroes arrive.
    switchToPanel(CitySummaryInfoPanelOfficial);
    return true;
}

void CitySummaryInfoDialog::onExit() {
    clearHeroes();
    // The base drops the response listeners.
    SlideDialog::onExit();
}

void CitySummaryInfoDialog::onShowDidEnd() {
    SlideDialog::onShowDidEnd();
    HandlerHooks::triggerGuideSignal(GuideSignal::OPEN_CITY_SUMMARY_DIALOG);
    prepareShow();
}

void CitySummaryInfoDialog::onHideDidEnd() {
    SlideDialog::onHideDidEnd();
    HandlerHooks::triggerGuideSignal(GuideSignal::CLOSE_CITY_SUMMARY_DIALOG);
}

// Each listener is registered before its request is sent, so a reply cannot come in with nobody
// listening.
void CitySummaryInfoDialog::prepareShow() {
    DataManager* data = DataManager::getInstance();
    listen(this, "City", "getMilitaryOfCity");
    send(std::make_shared<Protocol::City::GetMilitaryOfCityRequest>(data->getCurrentCityId()));
    listen(this, "Office", "getHeroListWithLargessTime");
    send(std::make_shared<Protocol::Office::GetHeroListWithLargessResquest>(data->getCity()->cid));
}

// Remembers the latest touch the base accepted, with its starting point. If a second finger lands,
// it replaces the first, and lifting the first then switches nothing.
bool CitySummaryInfoDialog::onTouchBegan(engine::Touch* touch) {
    if (!SlideDialog::onTouchBegan(touch)) return false;
    m_touch = touch;
    m_touchBegin = touch->getLocation();
    return true;
}

void CitySummaryInfoDialog::onTouchMoved(engine::Touch* touch) { SlideDialog::onTouchMoved(touch); }

void CitySummaryInfoDialog::onTouchEnded(engine::Touch* touch) {
    SlideDialog::onTouchEnded(touch);
    if (touch != m_touch) return;
    m_touch = nullptr;
    dealSwitch(m_touchBegin, touch->getLocation());
}

// A cancelled touch still counts as a swipe, measured up to the point where it was cancelled.
void CitySummaryInfoDialog::onTouchCancelled(engine::Touch* touch) {
    SlideDialog::onTouchCancelled(touch);
    if (touch != m_touch) return;
    m_touch = nullptr;
    dealSwitch(m_touchBegin, touch->getLocation());
}

void CitySummaryInfoDialog::dealSwitch(const engine::Point& begin, const engine::Point& end) {
    // Positive dx means the finger moved left. From x 300 to x 240, dx is 60 and the next page
    // opens; from 240 to 300 it is -60 and the previous one opens; from 300 to 251 it is 49 and
    // nothing happens.
    const float dx = begin.x - end.x;
    if (dx >= kSwipeDistance) {
        goToRightPage();
    } else if (dx <= -kSwipeDistance) {
        goToLeftPage();
    }
}

// The pages do not wrap around: on the troops page this does nothing, just as goToLeftPage does
// nothing on the official page.
void CitySummaryInfoDialog::goToRightPage() {
    if (m_index == CitySummaryInfoPanelOfficial) switchToPanel(CitySummaryInfoPanelHero);
    else if (m_index == CitySummaryInfoPanelHero) switchToPanel(CitySummaryInfoPanelSoldier);
}

void CitySummaryInfoDialog::goToLeftPage() {
    if (m_index == CitySummaryInfoPanelSoldier) switchToPanel(CitySummaryInfoPanelHero);
    else if (m_index == CitySummaryInfoPanelHero) switchToPanel(CitySummaryInfoPanelOfficial);
}

CitySummaryInfoPanelBase* CitySummaryInfoDialog::makePanel(CitySummaryInfoPanelIndex index) {
    switch (index) {
    case CitySummaryInfoPanelOfficial: return CitySummaryInfoOfficialPanel::create();
    case CitySummaryInfoPanelHero: return CitySummaryInfoHeroPanel::create();
    case CitySummaryInfoPanelSoldier: return CitySummaryInfoSoldierPanel::create();
    default: return nullptr;
    }
}

// Finds the page's real class and gives it its share of the stored data. A null page matches none
// of the casts, so refresh is harmless before a page exists.
void CitySummaryInfoDialog::fill(CitySummaryInfoPanelBase* panel) {
    if (auto* official = dynamic_cast<CitySummaryInfoOfficialPanel*>(panel)) {
        // A null m_official can mean that no hero holds the post or that the reply is still on its
        // way. The flag separates the two, so the page is not filled before the answer is known.
        if (m_heroesReceived) official->prepareShow(m_official);
    } else if (auto* heroes = dynamic_cast<CitySummaryInfoHeroPanel*>(panel)) {
        std::vector<const MemHero*> list;
        for (const auto& hero : m_heroes) list.push_back(hero.get());
        heroes->prepareShow(list);
    } else if (auto* troops = dynamic_cast<CitySummaryInfoSoldierPanel*>(panel)) {
        troops->prepareShow(m_soldiers, m_defences, m_outs, m_unions);
    }
}

void CitySummaryInfoDialog::refresh() { fill(m_panel); }

void CitySummaryInfoDialog::switchToPanel(CitySummaryInfoPanelIndex index) {
    // Asking for the page already shown is ignored, so it is neither rebuilt nor animated again.
    if (index == m_index || index < CitySummaryInfoPanelOfficial || index > CitySummaryInfoPanelSoldier) return;
    CitySummaryInfoPanelDirection direction = CitySummaryInfoPanelNoMove;
    // A higher index slides in from the right, a lower one from the left: going from heroes (1) to
    // troops (2) comes from the right. This relies on the enum following the page order.
    if (m_index != CitySummaryInfoPanelNone)
        direction = m_index < index ? CitySummaryInfoPanelFromRight : CitySummaryInfoPanelFromLeft;
    CitySummaryInfoPanelBase* panel = makePanel(index);
    // The new page is made before the old one is told to hide, so if creation fails the current
    // page and index stay as they were.
    if (!panel) return;
    if (m_panel) m_panel->onHide(direction);
    m_index = index;
    m_panel = panel;
    fill(panel);
    m_holder->addChild(panel);
    panel->onShow(direction);
    for (int i = 0; i < 3; ++i) m_dots[i]->loadTexture(kDotImages[i][i == index ? 1 : 0]);
    switchTitle();
}

void CitySummaryInfoDialog::switchTitle() {
    // Stops a fade still running from an earlier switch, so two sequences never compete for the
    // label. The text changes between the fades, 0.3 seconds in, while the title is invisible.
    m_title->stopAllActions();
    m_title->runAction(engine::Sequence::create(
        engine::FadeOut::create(kTitleFade), engine::CallFunc::create([this] { switchTitleCallBack(); }),
        engine::FadeIn::create(kTitleFade)));
}

// Reads m_index when the fade-out ends rather than when the switch began, so the title matches the
// page current at that moment.
void CitySummaryInfoDialog::switchTitleCallBack() {
    if (m_index >= CitySummaryInfoPanelOfficial && m_index <= CitySummaryInfoPanelSoldier)
        m_title->setText(text(kTitles[m_index]));
}

void CitySummaryInfoDialog::clearHeroes() {
    // m_official points into m_heroes, so it is dropped together with the heroes it could refer
    // to.
    m_official = nullptr;
    m_heroes.clear();
}

void CitySummaryInfoDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // A failed reply leaves the earlier data and the page untouched.
    if (isError || !message) return;
    if (auto* military = dynamic_cast<Protocol::City::GetMilitaryOfCityRespons*>(message.get())) {
        m_soldiers = military->soldierList;
        m_defences = military->defenceList;
        m_outs = military->myOutTroopList;
        m_unions = military->unionStayTroopList;
        refresh();
    } else if (auto* heroes = dynamic_cast<Protocol::Office::GetHeroListWithLargessRespons*>(message.get())) {
        m_heroesReceived = true;
        clearHeroes();
        for (const auto& hero : heroes->heroList) {
            if (!hero) continue;
            // The reply's heroes are copied, as the message need not outlive this call. Because
            // each copy sits in its own allocation, m_official stays valid when the vector grows.
            // Should several heroes have state 1, the last one wins.
            m_heroes.push_back(std::make_unique<MemHero>(*hero));
            if (hero->state == 1) m_official = m_heroes.back().get();
        }
        refresh();
    }
}

void CitySummaryInfoDialog::onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) {
        HandlerHooks::triggerGuideSignal(GuideSignal::TOUCH_CLOSE_CITY_SUMMARY_BUTTON);
        hideDialog();
        return;
    }
    for (int i = 0; i < 3; ++i)
        if (sender == m_dots[i]) switchToPanel(static_cast<CitySummaryInfoPanelIndex>(i));
}

// The hero card is created under the same type number, so the class name is needed to tell the two
// apart.
VH_REGISTER_SHARED_DIALOG(CitySummaryInfoDialog, CitySummaryInfoDialog::kDialogType)
