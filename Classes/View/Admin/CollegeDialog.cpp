#include "View/Admin/CollegeDialog.h"

#include "View/City/Building/FeatureDialogTabs.h"

bool CollegeDialog::init() {
    if (!BuildingFunctionDialog::init()) return false;
    m_tabs = FeatureDialogTabs::install<General2TabGroup>(this);
    return m_tabs != nullptr;
}

void CollegeDialog::onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) {
    (void)sender;
    (void)oldIndex;
    m_currentTab = newIndex;
    if (newIndex == 0) switchToInfoPanel();
}

void CollegeDialog::switchToNext() {
    FeatureDialogTabs::selectNext(this);
}
