/*
 * Keeps one offer of heroes for hire and shows it through whichever tab panel is open. The offer
 * comes with the building information or with the reply to a renewal or a hire; it replaces the
 * old one as a whole and then goes to the recruit panel if that is the current one. The panel
 * receives raw pointers into the offer, so a change of the offer has to be followed by a refresh.
 * Tabs count from 1 in the Tab enum but from 0 in the tab group: onTabSwitch adds one, switchToTab
 * takes it off again.
 */
#include "View/Army/HotelDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Overlay/ToastManager.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Net/JsonRead.h"
#include "Protocol/BuildingMessages.h"
#include "Protocol/HotelMessages.h"
#include "Protocol/OfficeMessages.h"
#include "Service/HandlerHooks.h"
#include "Util/LocalizationManager.h"
#include "View/Army/HotelUseRefreshGoodDialog.h"
#include "View/Army/RecruitHeroDetailDialog.h"
#include "View/Army/RecruitHeroPanel.h"
#include "View/Army/RumorHeroPanel.h"
#include "View/Army/StarHeroPanel.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Dialog/BuildingInfoPanel.h"
#include "View/Guide/GuideSignals.h"

using namespace BuildingDialogUtil;

namespace {
constexpr int kTabGroupZOrder = 2;
constexpr int kLockToastType = 2;
} // namespace

HotelDialog::~HotelDialog() { clearHotelHeros(); }

bool HotelDialog::init() {
    if (!BuildingFunctionDialog::init()) return false;
    m_tabs = General4TabGroup::create();
    if (!addTabBar(m_tabs)) return false;
    General4TabGroup* tabs = getTabs();
    tabs->setLocalZOrder(kTabGroupZOrder);
    tabs->addSwitchLockTabEventLisntener(this, &HotelDialog::clickLockTab);
    tabs->setText(text("common_building_tab_info"), text("hotel_tab_recruit"), text("starhero_tab_star_hero"),
                  text("starhero_tab_super_hero"));
    m_shown = false;
    m_openRecruit = false;
    return true;
}

void HotelDialog::clearHotelHeros() { m_hotelHeros.clear(); }

// The pointers are borrowed from m_hotelHeros and die with the next clearHotelHeros, so a caller
// must not keep them past a new offer.
std::vector<MemHotelHero*> HotelDialog::getHotelHeros() const {
    std::vector<MemHotelHero*> heroes;
    heroes.reserve(m_hotelHeros.size());
    for (const auto& hero : m_hotelHeros) heroes.push_back(hero.get());
    return heroes;
}

// ---- opening and closing ----

void HotelDialog::hideDialog() {
    // A call made while the dialog is already hiding sends no second guide signal.
    if (getDialogShowState() < DialogShowHiding) HandlerHooks::triggerGuideSignal(GuideSignal::TOUCH_CLOSE_HOTEL_BUTTON);
    FeatureDialogBase::hideDialog();
}

void HotelDialog::onShowDidEnd() {
    FeatureDialogBase::onShowDidEnd();
    // Panels created from now on are told at once by switchToTab that the dialog is shown; one
    // created earlier is told here. Both places are needed, since a panel can come before or after
    // the opening animation ends.
    m_shown = true;
    if (auto* recruit = dynamic_cast<RecruitHeroPanel*>(getCurrentTabPanel())) recruit->dialogShowEnded();
    if (auto* star = dynamic_cast<StarHeroPanel*>(getCurrentTabPanel())) star->dialogShowEnded();
}

void HotelDialog::onHideDidEnd() {
    FeatureDialogBase::onHideDidEnd();
    HandlerHooks::triggerGuideSignal(GuideSignal::CLOSE_HOTEL);
}

// ---- the offer ----

void HotelDialog::takeOffer(long long lastTime, long long unitTime,
                            const std::vector<std::unique_ptr<MemHotelHero>>& heroes) {
    // Frees the old heroes first, so the argument must not be the dialog's own list, and pointers
    // handed out earlier are invalid until refreshRecruitPanel runs.
    clearHotelHeros();
    m_freshLastTime = lastTime;
    m_freshUnitTime = unitTime;
    // The reply keeps its own heroes, so they are copied; null entries are dropped.
    for (const auto& hero : heroes)
        if (hero) m_hotelHeros.push_back(std::make_unique<MemHotelHero>(*hero));
}

void HotelDialog::refreshRecruitPanel() {
    // With another tab open the cast gives null and nothing is drawn; switchToTab passes the
    // stored offer when the recruit panel is created.
    if (auto* recruit = dynamic_cast<RecruitHeroPanel*>(getCurrentTabPanel()))
        recruit->refresh(m_freshLastTime, m_freshUnitTime, getHotelHeros());
}

void HotelDialog::extraBuildingInfo(const Protocol::Building::GetBuildingInfoResponse& reply) {
    clearHotelHeros();
    m_freshLastTime = JsonRead::getInt64(reply.data, "freshLastTime");
    m_freshUnitTime = JsonRead::getInt64(reply.data, "freshUnitTime");
    JsonRead::forEachElement(reply.data, "recruitHeros", [this](const Json::Value& element) {
        auto hero = std::make_unique<MemHotelHero>();
        hero->decode(element);
        m_hotelHeros.push_back(std::move(hero));
    });
    // Must follow the decoding: an open recruit panel still holds pointers to the heroes freed
    // above.
    refreshRecruitPanel();
    // Carries out what switchToNext asked for, now that the offer is there to fill the panel. If
    // the recruit panel is already open, switchToTab returns at once.
    if (m_openRecruit) switchToTab(TabRecruit);
    send(std::make_shared<Protocol::Office::GetHeroListWithLargessResquest>(
        DataManager::getInstance()->getCurrentCityId()));
}

void HotelDialog::onOtherResponse(std::shared_ptr<AppMessage> message) {
    ViewController* view = ViewController::getInstance();
    // Both replies carry a complete new offer, so they differ only in the dialog they close. Any
    // other message leaves before the refresh.
    if (auto* reset = dynamic_cast<Protocol::Hotel::ResetRecruitHeroResponse*>(message.get())) {
        takeOffer(reset->freshLastTime, reset->freshUnitTime, reset->recruitHeros);
        if (view->getDialogOf<HotelUseRefreshGoodDialog>(HotelUseRefreshGoodDialog::kDialogType))
            view->hideDialog(HotelUseRefreshGoodDialog::kDialogType);
    } else if (auto* recruit = dynamic_cast<Protocol::Hotel::RecruitHeroResponse*>(message.get())) {
        takeOffer(recruit->freshLastTime, recruit->freshUnitTime, recruit->recruitHeros);
        if (view->getDialogOf<RecruitHeroDetailDialog>(RecruitHeroDetailDialog::kDialogType))
            view->hideDialog(RecruitHeroDetailDialog::kDialogType);
    } else {
        return;
    }
    refreshRecruitPanel();
}

// ---- tabs ----

void HotelDialog::onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) {
    // The frame records the touched tab (and shows the information for the first).
    FeatureDialogBase::onTabSwitch(sender, oldIndex, newIndex);
    // For the first tab the frame has already put up the information panel, so this finds it and
    // returns early.
    switchToTab(newIndex + 1);
    if (newIndex == 0) HandlerHooks::triggerGuideSignal(GuideSignal::TOUCH_HOTEL_RECRUIT_TAB);
}

void HotelDialog::selectTab(int index) {
    GeneralTabGroup* group = getTabGroup();
    // Read before selectButton changes it, because the frame is told both the old and the new
    // index.
    const int old = group->getSelectedIndex();
    group->selectButton(index);
    // The frame's record of the shown tab; for the first tab this finds the information panel.
    FeatureDialogBase::onTabSwitch(group, old, index);
}

void HotelDialog::switchToNext() {
    selectTab(TabRecruit - 1);
    // Only the tab is marked here; extraBuildingInfo sees the flag and creates the panel once the
    // heroes are known.
    m_openRecruit = true;
}

// Creates the panel for a tab and then marks the tab. Asking for the kind of panel already shown
// does nothing, which keeps its state. A panel that can't be created also returns before
// selectTab, so the marked tab stays as it was.
void HotelDialog::switchToTab(int tab) {
    BuildingTabPanel* current = getCurrentTabPanel();
    switch (tab) {
    case TabInfo:
        if (dynamic_cast<BuildingInfoPanel*>(current)) return;
        if (!switchToInfoPanel()) return;
        break;
    case TabRecruit: {
        if (dynamic_cast<RecruitHeroPanel*>(current)) return;
        RecruitHeroPanel* panel = RecruitHeroPanel::create();
        if (!panel) return;
        replaceCurrentPanel(panel);
        panel->setHotelDialog(this);
        panel->refresh(m_freshLastTime, m_freshUnitTime, getHotelHeros());
        // Before the opening has ended this is skipped, and onShowDidEnd tells the panel instead.
        if (m_shown) panel->dialogShowEnded();
        panel->prepareShow(getBuildingId());
        break;
    }
    case TabStarHero: {
        if (dynamic_cast<StarHeroPanel*>(current)) return;
        StarHeroPanel* panel = StarHeroPanel::create();
        if (!panel) return;
        replaceCurrentPanel(panel);
        panel->prepareShow(getBuildingId());
        if (m_shown) panel->dialogShowEnded();
        break;
    }
    case TabRumor: {
        if (dynamic_cast<RumorHeroPanel*>(current)) return;
        RumorHeroPanel* panel = RumorHeroPanel::create();
        if (!panel) return;
        replaceCurrentPanel(panel);
        panel->prepareShow(getBuildingId());
        break;
    }
    default:
        return;
    }
    // From the 1-based tab to the 0-based button: TabStarHero is 3 and selects button 2.
    selectTab(tab - 1);
}

void HotelDialog::clickLockTab(TabGroup*, int index) {
    // The group reports buttons from 0, so the star hero is index 2 and the rumoured heroes index
    // 3.
    if (index == TabStarHero - 1 || index == TabRumor - 1)
        ToastManager::getInstance()->addToast(kLockToastType, text("hotel_lock_message"), true);
}

void HotelDialog::onDestroyTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) {
    FeatureDialogBase::onDestroyTriggerEvent(event, count, args);
    // A dialog on its way out needs no new tab state, and hideDialog must not be started again
    // from here.
    if (getDialogShowState() >= DialogShowHiding) return;
    const MemBuilding* hotel = DataManager::getInstance()->getFirstBuildingInCity(kHotelKind);
    if (!hotel) return;
    // A hotel without a level has nothing left to show, so the dialog closes before the tabs are
    // touched.
    if (hotel->level <= 0) {
        hideDialog();
        return;
    }
    // Runs first for every level above 0; the fifth level then decides the rest. At level 4
    // lockTab5 follows, at level 5 unlockTab5.
    unlockTab();
    if (hotel->level >= kAllTabsLevel) {
        unlockTab5();
    } else {
        lockTab5();
    }
}

VH_REGISTER_DIALOG(HotelDialog, HotelDialog::kDialogType)
