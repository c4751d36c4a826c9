#include "View/Army/SchoolFieldDialog.h"

#include "View/City/Building/FeatureDialogTabs.h"

bool SchoolFieldDialog::init() {
    if (!BuildingFunctionDialog::init()) return false;
    m_tabs = FeatureDialogTabs::install<General4TabGroup>(this);
    return m_tabs != nullptr;
}

void SchoolFieldDialog::onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) {
    (void)sender;
    (void)oldIndex;
    m_currentTab = newIndex;
    if (newIndex == 0) switchToInfoPanel();
}

void SchoolFieldDialog::switchToNext() {
    FeatureDialogTabs::selectNext(this);
}
