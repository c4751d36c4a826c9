/*
 * Switches the hall's three tab panels and keeps the highlighted tab in step with the panel shown.
 * A touch arrives in onTabSwitch, while other code calls switchToPanel directly; both paths end in
 * selectTab. Panel kinds run from 1 to 3 and tab indexes from 0 to 2, so the two differ by one.
 * m_openManage links switchToNext to extraBuildingInfo: the tab is marked first and its panel
 * follows with the building information.
 */
#include "View/Army/RecruitHallDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Service/HandlerHooks.h"
#include "View/Army/ManageHeroPanel.h"
#include "View/Army/RecallHeroPanel.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Dialog/BuildingInfoPanel.h"
#include "View/Guide/GuideSignals.h"

using namespace BuildingDialogUtil;

bool RecruitHallDialog::init() {
    if (!BuildingFunctionDialog::init()) return false;
    m_tabs = General3TabGroup::create();
    if (!addTabBar(m_tabs)) return false;
    getTabs()->setText(text("common_building_tab_info"), text("recruithall_tab_manage"), text("recruithall_tab_recall"));
    m_openManage = false;
    return true;
}

void RecruitHallDialog::hideDialog() {
    // Read before the base call, which starts the hiding. A second call during the hiding thus
    // sends no second signal.
    const bool wasOpen = getDialogShowState() < DialogShowHiding;
    FeatureDialogBase::hideDialog();
    if (wasOpen) HandlerHooks::triggerGuideSignal(GuideSignal::TOUCH_CLOSE_OFFICE_BUTTON);
}

void RecruitHallDialog::onHideDidEnd() {
    FeatureDialogBase::onHideDidEnd();
    HandlerHooks::triggerGuideSignal(GuideSignal::CLOSE_OFFICE);
}

void RecruitHallDialog::onOtherResponse(std::shared_ptr<AppMessage>) {}

void RecruitHallDialog::extraBuildingInfo(const Protocol::Building::GetBuildingInfoResponse&) {
    if (m_openManage) switchToPanel(PanelManage);
}

void RecruitHallDialog::onDestroyTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) {
    FeatureDialogBase::onDestroyTriggerEvent(event, count, args);
    const MemBuilding* building = args.getPointer<MemBuilding>(1);
    // Events for other buildings are ignored, and a dialog that is already hiding is neither
    // closed again nor has its tabs changed.
    if (!building || building->id != getBuildingId() || getDialogShowState() >= DialogShowHiding) return;
    if (building->level == 0) {
        hideDialog();
    } else if (building->level > 0) {
        unlockTab();
    } else {
        lockTab();
    }
}

void RecruitHallDialog::onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) {
    // The frame records the touched tab (and shows the information for the first).
    FeatureDialogBase::onTabSwitch(sender, oldIndex, newIndex);
    switch (newIndex) {
    case 0:
        HandlerHooks::triggerGuideSignal(GuideSignal::TOUCH_OFFICE_RECRUIT_TAB);
        switchToPanel(PanelInfo);
        break;
    case 1: switchToPanel(PanelManage); break;
    case 2: switchToPanel(PanelRecall); break;
    default: break;
    }
}

void RecruitHallDialog::selectTab(int index) {
    GeneralTabGroup* group = getTabGroup();
    // Has to be read before selectButton, or the old index would equal the new one.
    const int old = group->getSelectedIndex();
    group->selectButton(index);
    // Only the frame's record of the shown tab: no tab event, so no guide signal.
    FeatureDialogBase::onTabSwitch(group, old, index);
}

void RecruitHallDialog::switchToNext() {
    // Tab index 2 - 1 = 1. Only the highlight moves here; the panel waits for extraBuildingInfo.
    selectTab(PanelManage - 1);
    m_openManage = true;
}

// If a panel can't be opened, the method returns before selectTab, so the highlight does not move
// to a panel that is not shown. PanelRecall, for example, is kind 3 and ends by selecting tab 2.
void RecruitHallDialog::switchToPanel(int kind) {
    switch (kind) {
    case PanelInfo:
        if (!switchToInfoPanel()) return;
        break;
    case PanelManage:
        if (!switchToTabPanel<ManageHeroPanel>()) return;
        break;
    case PanelRecall:
        if (!switchToTabPanel<RecallHeroPanel>()) return;
        break;
    default:
        return;
    }
    selectTab(kind - 1);
}

void RecruitHallDialog::setManagePanel(const MemHero* hero) {
    switchToPanel(PanelManage);
    // The cast gives null when the management panel is not the current one, for example after a
    // failed switch; the jump is then skipped.
    if (auto* manage = dynamic_cast<ManageHeroPanel*>(getCurrentTabPanel())) manage->jumpToHeroDetail(hero);
}

VH_REGISTER_DIALOG(RecruitHallDialog, RecruitHallDialog::kDialogType)
