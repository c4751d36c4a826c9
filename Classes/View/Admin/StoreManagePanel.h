#pragma once
// The warehouse's storage tab: the city's resources, the warehouse's totals and one rate row per
// resource. The four rates never sum above 100; they are sent when the tab leaves the scene.

#include "Model/CityAdminRecords.h"
#include "View/Dialog/BuildingTabPanel.h"

class DynamicAnimateVListView;
class ModifyStoreRateItem;

namespace engine::ui {
class Text;
class Widget;
} // namespace engine::ui

class StoreManagePanel : public BuildingTabPanel {
public:
    ENGINE_CREATE_FUNC(StoreManagePanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_warehouse_dlg_storage_pnl.json";
    static constexpr float kBackHeight = 1060.f;
    static constexpr int kRowCount = 4;

    bool init() override;
    void onExit() override;

    // ---- own virtual operations ----
    void prepareShow(int buildingId) override;
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    void refresh(const MemStoreInfo* info);
    void refreshView();
    bool isRateExceeds() const;
    // The others scaled into what the changed rate leaves of 100, each truncated.
    static void adjustRates(int changed, int& other1, int& other2, int& other3);
    void onStoreRateChangeEvent(ModifyStoreRateItem* row, int resource, int rate);
    void onItemShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void updateResourceCount(float dt);

    const MemStoreInfo& getStoreInfo() const { return m_info; }
    bool hasReceived() const { return m_received; }
    DynamicAnimateVListView* getList() const { return m_list; }
    engine::ui::Text* getLeftRateLabel() const { return m_leftRateLabel; }

private:
    int m_buildingId = 0;
    MemStoreInfo m_info;
    bool m_received = false;
    DynamicAnimateVListView* m_list = nullptr;
    engine::ui::Text* m_resourceLabels[4] = {};
    engine::ui::Text* m_countLabel = nullptr;
    engine::ui::Text* m_capacityLabel = nullptr;
    engine::ui::Text* m_leftCapacityLabel = nullptr;
    engine::ui::Text* m_leftRateLabel = nullptr;
};
