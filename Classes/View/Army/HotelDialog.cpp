#include "View/Army/HotelDialog.h"

#include "View/City/Building/FeatureDialogTabs.h"

bool HotelDialog::init() {
    if (!BuildingFunctionDialog::init()) return false;
    m_tabs = FeatureDialogTabs::install<General4TabGroup>(this);
    return m_tabs != nullptr;
}

void HotelDialog::onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) {
    (void)sender;
    (void)oldIndex;
    m_currentTab = newIndex;
    if (newIndex == 0) switchToInfoPanel();
}

void HotelDialog::switchToNext() {
    FeatureDialogTabs::selectNext(this);
}
