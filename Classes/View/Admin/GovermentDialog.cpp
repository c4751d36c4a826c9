/*
 * Runs the government's three tabs. Pressing a tab and calling switchToTab take the same path,
 * which lets the base record the index, puts the right panel in place and marks the tab button.
 */
#include "View/Admin/GovermentDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Util/LocalizationManager.h"
#include "View/Admin/CityInfoPanel.h"
#include "View/Admin/WildInfoPanel.h"

bool GovermentDialog::init() {
    if (!BuildingFunctionDialog::init()) return false;
    m_tabs = General3TabGroup::create();
    if (!addTabBar(m_tabs)) return false;
    LocalizationManager* strings = LocalizationManager::getInstance();
    if (General3TabGroup* tabs = getTabs())
        tabs->setText(strings->getString("common_building_tab_info"), strings->getString("government_tab_detail"),
                      strings->getString("government_tab_fields"));
    return true;
}

void GovermentDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    FeatureDialogBase::onButtonClick(sender, event);
}

void GovermentDialog::onOtherResponse(std::shared_ptr<AppMessage>) {}

void GovermentDialog::extraBuildingInfo(const Protocol::Building::GetBuildingInfoResponse&) {}

// Tab buttons count from 0 and switchToTab from 1, so button 2 opens tab 3, the fields.
void GovermentDialog::onTabSwitch(TabGroup*, int, int newIndex) {
    switchToTab(newIndex + 1);
}

void GovermentDialog::switchToNext() {
    FeatureDialogBase::switchToNext();
}

void GovermentDialog::switchToTab(int tab) {
    if (tab < kInfoTab || tab > kFieldsTab) return;
    // The base keeps the tab index and shows the information panel.
    FeatureDialogBase::onTabSwitch(nullptr, getCurrentTab(), tab - 1);
    // Must follow the base call, whose information panel is replaced here for tabs 2 and 3; tab 1
    // keeps it.
    if (tab == kCityTab) switchToTabPanel<CityInfoPanel>();
    else if (tab == kFieldsTab) switchToTabPanel<WildInfoPanel>();
    if (GeneralTabGroup* tabs = getTabGroup()) tabs->selectButton(tab - 1);
}

void GovermentDialog::onDlgClose(int) {}

VH_REGISTER_DIALOG(GovermentDialog, GovermentDialog::kDialogType)
