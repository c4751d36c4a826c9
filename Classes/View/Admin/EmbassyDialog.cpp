#include "View/Admin/EmbassyDialog.h"

#include "View/City/Building/FeatureDialogTabs.h"

bool EmbassyDialog::init() {
    if (!BuildingFunctionDialog::init()) return false;
    m_tabs = FeatureDialogTabs::install<General2TabGroup>(this);
    return m_tabs != nullptr;
}

void EmbassyDialog::onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) {
    (void)sender;
    (void)oldIndex;
    m_currentTab = newIndex;
    if (newIndex == 0) switchToInfoPanel();
}

void EmbassyDialog::switchToNext() {
    FeatureDialogTabs::selectNext(this);
}
