#include "View/Shop/MarketDialog.h"

#include "View/City/Building/FeatureDialogTabs.h"

bool MarketDialog::init() {
    if (!BuildingFunctionDialog::init()) return false;
    m_tabs = FeatureDialogTabs::install<General3TabGroup>(this);
    return m_tabs != nullptr;
}

void MarketDialog::onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) {
    (void)sender;
    (void)oldIndex;
    m_currentTab = newIndex;
    if (newIndex == 0) switchToInfoPanel();
}

void MarketDialog::switchToNext() {
    FeatureDialogTabs::selectNext(this);
}
