#include "View/Admin/GovermentDialog.h"

#include "View/City/Building/FeatureDialogTabs.h"

bool GovermentDialog::init() {
    if (!BuildingFunctionDialog::init()) return false;
    m_tabs = FeatureDialogTabs::install<General3TabGroup>(this);
    return m_tabs != nullptr;
}

void GovermentDialog::onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) {
    (void)sender;
    (void)oldIndex;
    m_currentTab = newIndex;
    if (newIndex == 0) switchToInfoPanel();
}

void GovermentDialog::switchToNext() {
    FeatureDialogTabs::selectNext(this);
}
