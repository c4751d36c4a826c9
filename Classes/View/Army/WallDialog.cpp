#include "View/Army/WallDialog.h"

#include "View/City/Building/FeatureDialogTabs.h"

bool WallDialog::init() {
    if (!BuildingFunctionDialog::init()) return false;
    m_tabs = FeatureDialogTabs::install<General3TabGroup>(this);
    return m_tabs != nullptr;
}

void WallDialog::onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) {
    (void)sender;
    (void)oldIndex;
    m_currentTab = newIndex;
    if (newIndex == 0) switchToInfoPanel();
}

void WallDialog::switchToNext() {
    FeatureDialogTabs::selectNext(this);
}
