/*
 * Joins a tab bar to the building frame, returns to the information panel on tab 0, and lets a
 * record's level close, unlock or lock the tabs.
 */
#include "View/Dialog/FeatureDialogBase.h"

#include "View/Widget/GeneralTabGroups.h"

bool FeatureDialogBase::addTabBar(GeneralTabGroup* group) {
    if (!group) return false;
    addChild(group);
    setTabGroup(group);
    // Selected before the listener is added, so onTabSwitch does not hear of it.
    group->selectButton(0);
    group->addSwitchTabEventLisntener(this, &FeatureDialogBase::onTabSwitch);
    moveInfoPanelTabOffset();
    return true;
}

void FeatureDialogBase::onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) {
    (void)sender;
    (void)oldIndex;
    m_currentTab = newIndex;
    if (newIndex == 0) switchToInfoPanel();
}

void FeatureDialogBase::switchToNext() {
    GeneralTabGroup* group = getTabGroup();
    if (!group || group->getButtonsCount() < 2) return;
    // Read before selectButton changes it, because the event must carry the index being left.
    const int old = group->getSelectedIndex();
    group->selectButton(1);
    group->fireSwitchTabEvent(old, 1);
}

void FeatureDialogBase::followBuildingLevel(const MemBuilding* building) {
    if (!building) return;
    if (building->level == 0) {
        if (getDialogShowState() < 2) hideDialog();
    } else if (building->level > 0) {
        unlockTab();
    } else {
        lockTab();
    }
}
