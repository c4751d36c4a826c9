/*
 * Keeps the store record of the building reply and brings it to the storage tab whichever of the
 * two is there first. A reply that finds the tab open refreshes it directly; a tab opened later is
 * filled from the kept record in onTabSwitch. A request to go on to the storage tab is remembered
 * and carried out again once the store data has come.
 */
#include "View/Admin/WarehouseDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Protocol/BuildingMessages.h"
#include "Util/LocalizationManager.h"
#include "base/Log.h"
#include "View/Admin/StoreManagePanel.h"

bool WarehouseDialog::init() {
    if (!BuildingFunctionDialog::init()) return false;
    m_tabs = General2TabGroup::create();
    if (!addTabBar(m_tabs)) return false;
    LocalizationManager* strings = LocalizationManager::getInstance();
    if (General2TabGroup* tabs = getTabs())
        tabs->setText(strings->getString("common_building_tab_info"), strings->getString("warehouse_tab_storage"));
    return true;
}

void WarehouseDialog::extraBuildingInfo(const Protocol::Building::GetBuildingInfoResponse& reply) {
    const Json::Value& store = reply.data["storeInfo"];
    // A reply without the store object leaves the earlier record, the panel and the current tab as
    // they were.
    if (!store.isObject()) {
        engine::log("WarehouseDialog: building information without \"storeInfo\"");
        return;
    }
    auto info = std::make_unique<MemStoreInfo>();
    info->decode(store);
    // Destroys the earlier record, so pointers taken from getStoreInfo before this are no longer
    // valid.
    m_storeInfo = std::move(info);
    if (auto* panel = dynamic_cast<StoreManagePanel*>(getCurrentTabPanel())) panel->refresh(m_storeInfo.get());
    // Calls the base version directly, since the override would only set the flag again first.
    if (m_openStorageTab) FeatureDialogBase::switchToNext();
}

void WarehouseDialog::onDestroyTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) {
    FeatureDialogBase::onDestroyTriggerEvent(event, count, args);
    followBuildingLevel(args.getPointer<MemBuilding>(1));
}

void WarehouseDialog::onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) {
    FeatureDialogBase::onTabSwitch(sender, oldIndex, newIndex);
    GeneralTabGroup* tabs = getTabGroup();
    if (newIndex == 0) {
        if (tabs) tabs->selectButton(0);
    } else if (newIndex == 1) {
        if (StoreManagePanel* panel = switchToTabPanel<StoreManagePanel>()) {
            // A panel that already has its data is not filled a second time from the kept record.
            if (m_storeInfo && !panel->hasReceived()) panel->refresh(m_storeInfo.get());
        }
        if (tabs) tabs->selectButton(1);
    }
}

void WarehouseDialog::switchToNext() {
    m_openStorageTab = true;
    FeatureDialogBase::switchToNext();
}

void WarehouseDialog::refreshStoreInfo(const MemStoreInfo& info) {
    // Overwrites the record in place, so its address stays valid for whoever holds it; a new one
    // is made just when there is none.
    if (m_storeInfo) *m_storeInfo = info;
    else m_storeInfo = std::make_unique<MemStoreInfo>(info);
}

VH_REGISTER_DIALOG(WarehouseDialog, WarehouseDialog::kDialogType)
