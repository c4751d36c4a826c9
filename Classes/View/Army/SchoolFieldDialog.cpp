/*
 * Switches between the four tabs of the building's dialog, each shown by its own panel. A touch on
 * a tab arrives through onTabSwitch, which lets the frame record it and then calls showTab. Code
 * that picks a tab itself uses selectTab followed by showTab, and so bypasses onTabSwitch.
 * prepareShowWith is the entry for openers that want the wounded tab directly.
 */
#include "View/Army/SchoolFieldDialog.h"

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "base/Log.h"
#include "Model/BuildingType.h"
#include "Model/DataManager.h"
#include "Util/ResourceName.h"
#include "View/Army/ArmyPanel.h"
#include "View/Army/TacticPanel.h"
#include "View/Army/WoundedPanel.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/CommonDialogBack.h"

using namespace BuildingDialogUtil;

bool SchoolFieldDialog::init() {
    if (!BuildingFunctionDialog::init()) return false;
    m_tabs = General4TabGroup::create();
    if (!addTabBar(m_tabs)) return false;
    addChild(CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, kDialogHeight), -1);
    if (General4TabGroup* tabs = getTabs()) {
        tabs->setLocalZOrder(8);
        tabs->setText(text("common_building_tab_info"), text("school_tab_soldier"), text("army_txt_wounded"),
                      text("school_tab_tactic"));
    }
    return true;
}

void SchoolFieldDialog::prepareShowWith(const BundleData& args) {
    // Without the wounded key at 1 the dialog is left for the opener to prepare.
    if (args.getInt(DialogTypes::kSchoolFieldWoundedKey) != 1) return;
    // An opener that prepared the dialog already (the city's military tab) keeps its building.
    if (getBuildingId() > 0) {
        switchToWounded();
        return;
    }
    const MemBuilding* ground = DataManager::getInstance()->getFirstBuildingInCity(BuildingType::SchoolField);
    if (!ground) {
        engine::log("SchoolFieldDialog: the city has no drill ground; nothing to show");
        return;
    }
    // The building must be set before the tab is switched, so this path prepares the dialog for
    // the city's first ground and only then shows the wounded.
    prepareShow(ground->id, true);
    switchToWounded();
}

void SchoolFieldDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    FeatureDialogBase::onResponse(isError, std::move(message));
}

void SchoolFieldDialog::onOtherResponse(std::shared_ptr<AppMessage>) {}

void SchoolFieldDialog::onDestroyTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) {
    FeatureDialogBase::onDestroyTriggerEvent(event, count, args);
    const MemBuilding* building = args.getPointer<MemBuilding>(1);
    // Events about other buildings are ignored, and a dialog already hiding no longer follows its
    // building.
    if (!building || building->id != getBuildingId() || getDialogShowState() >= DialogShowHiding) return;
    followBuildingLevel(building);
}

void SchoolFieldDialog::onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) {
    // The range is checked before the frame is told, so it never records a tab that has no panel.
    if (newIndex < TabInfo || newIndex > TabTactic) return;
    FeatureDialogBase::onTabSwitch(sender, oldIndex, newIndex);
    showTab(newIndex);
}

void SchoolFieldDialog::showTab(int index) {
    switch (index) {
    case TabInfo: switchToInfoPanel(); break;
    case TabArmy: switchToTabPanel<ArmyPanel>(); break;
    case TabWounded: switchToTabPanel<WoundedPanel>(); break;
    case TabTactic: switchToTabPanel<TacticPanel>(); break;
    default: break;
    }
}

// Marks the button and tells the frame, but doesn't show the panel; callers follow it with
// showTab.
void SchoolFieldDialog::selectTab(int index) {
    GeneralTabGroup* group = getTabGroup();
    if (!group) return;
    // Read before selectButton, which changes the selection; afterwards the old index would be
    // lost.
    const int old = group->getSelectedIndex();
    group->selectButton(index);
    // Only the frame's record of the shown tab: no tab event.
    FeatureDialogBase::onTabSwitch(group, old, index);
}

void SchoolFieldDialog::switchToNext() {
    selectTab(TabArmy);
    showTab(TabArmy);
}

void SchoolFieldDialog::switchToWounded() {
    selectTab(TabWounded);
    showTab(TabWounded);
}

VH_REGISTER_DIALOG(SchoolFieldDialog, SchoolFieldDialog::kDialogType)
