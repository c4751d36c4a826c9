#pragma once
// The barn's (warehouse's) dialog: information and store rates. It keeps the store record of the
// last building information (none before it) and hands it to the storage tab.

#include <memory>

#include "Model/CityAdminRecords.h"
#include "View/Dialog/FeatureDialog.h"
#include "View/Widget/DialogTypes.h"

class WarehouseDialog : public FeatureDialog<General2TabGroup, DialogTypes::kWarehouse> {
public:
    ENGINE_CREATE_FUNC(WarehouseDialog)

    bool init() override;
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
    std::unique_ptr<MemStoreInfo> m_storeInfo;
    bool m_openStorageTab = false;
};
