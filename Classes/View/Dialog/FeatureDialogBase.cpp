#include "View/Dialog/FeatureDialogBase.h"

#include "View/Widget/GeneralTabGroups.h"

void FeatureDialogBase::onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) {
    (void)sender;
    (void)oldIndex;
    m_currentTab = newIndex;
    if (newIndex == 0) switchToInfoPanel();
}

void FeatureDialogBase::switchToNext() {
    GeneralTabGroup* group = getTabGroup();
    if (!group || group->getButtonsCount() < 2) return;
    const int old = group->getSelectedIndex();
    group->selectButton(1);
    group->fireSwitchTabEvent(old, 1);
}
