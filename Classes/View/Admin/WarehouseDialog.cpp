#include "View/Admin/WarehouseDialog.h"

#include "View/City/Building/FeatureDialogTabs.h"

bool WarehouseDialog::init() {
    if (!BuildingFunctionDialog::init()) return false;
    m_tabs = FeatureDialogTabs::install<General2TabGroup>(this);
    return m_tabs != nullptr;
}

void WarehouseDialog::onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) {
    (void)sender;
    (void)oldIndex;
    m_currentTab = newIndex;
    if (newIndex == 0) switchToInfoPanel();
}

void WarehouseDialog::switchToNext() {
    FeatureDialogTabs::selectNext(this);
}
