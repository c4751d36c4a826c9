#pragma once
// The barn's (warehouse's) dialog: information and store rates. It keeps the store record of the
// last building information (none before it) and hands it to the storage tab.

#include <memory>

#include "Model/CityAdminRecords.h"
#include "View/Dialog/FeatureDialogBase.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/GeneralTabGroups.h"

class WarehouseDialog : public FeatureDialogBase {
public:
    static constexpr int kDialogType = DialogTypes::kWarehouse;

    ENGINE_CREATE_FUNC(WarehouseDialog)

    bool init() override;
    int getDialogType() override { return kDialogType; }
    General2TabGroup* getTabs() const { return m_tabs; }
    void extraBuildingInfo(const Protocol::Building::GetBuildingInfoResponse& reply) override;
    void onDestroyTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) override;
    void onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) override;
    void switchToNext() override;

    // Keeps the edited rates for the next opening of the storage tab.
    void refreshStoreInfo(const MemStoreInfo& info);
    bool hasStoreInfo() const { return m_storeInfo != nullptr; }
    const MemStoreInfo* getStoreInfo() const { return m_storeInfo.get(); }
    bool isOpenStorageTab() const { return m_openStorageTab; }

private:
    General2TabGroup* m_tabs = nullptr;
    std::unique_ptr<MemStoreInfo> m_storeInfo;
    bool m_openStorageTab = false;
};
