#pragma once
// The resource drawer of the troop dispatch: closed it shows the five amounts taken, open one
// slider row per resource; the food row's maximum leaves the march's own food in the city.

#include <unordered_map>

#include "Model/GoodsRecords.h"
#include "Model/MemCity.h"
#include "View/World/StartTroopCountRow.h"

class StartTroopChooseResourcePanel;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class ChooseResourceItem : public StartTroopCountRow {
public:
    ENGINE_CREATE_FUNC(ChooseResourceItem)
    static constexpr const char* kLayoutFile =
        "TarnholtUI/city_ground_dlg_army_pnl_starttroop_dlg_resource_panel_item.json";

    bool init() override;
    void prepareShow(GoodsResourceType type, const MemCityResource* resources, StartTroopChooseResourcePanel* panel);
    // Whole units of the city's amount of the type; 0 for an unknown type.
    int getTotalCountByType(GoodsResourceType type) const;
    // Shows a new maximum and amount without reporting them.
    void forceRefresh(int chosen, int maximum);
    void updateChooseCount() override;

    GoodsResourceType getType() const { return m_type; }
    engine::ui::Text* getMaxLabel() const { return m_maxLabel; }

private:
    GoodsResourceType m_type = GoodsResourceGold;
    const MemCityResource* m_resources = nullptr;
    StartTroopChooseResourcePanel* m_panel = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_maxLabel = nullptr;
    engine::ui::Text* m_name = nullptr;
};

// Rows and amounts by resource type, 0 gold, 1 food, 2 wood, 3 stone, 4 iron, as the troop sends them.
class StartTroopChooseResourcePanel : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(StartTroopChooseResourcePanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_ground_dlg_army_pnl_starttroop_dlg_resource_panel.json";
    static constexpr int kTypeCount = 5;

    bool init() override;
    void prepareShow(const MemCityResource* resources);
    void setSelect(GoodsResourceType type, int amount);
    int getTakeResource() const;
    std::unordered_map<int, int> getMapChoosedResource() const;
    void setSoldierNeedFood(int food);

    void onShow();
    void onShowEnd();
    void onHide();
    void onHideEnd();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    int getChosen(int type) const { return type >= 0 && type < kTypeCount ? m_chosen[type] : 0; }
    ChooseResourceItem* getRow(int type) const { return type >= 0 && type < kTypeCount ? m_rows[type] : nullptr; }
    engine::ui::Text* getSummaryLabel(int type) const {
        return type >= 0 && type < kTypeCount ? m_summary[type] : nullptr;
    }
    bool isOpen() const { return m_open; }
    bool isAnimating() const { return m_animating; }

private:
    void writeSummary();

    int m_chosen[kTypeCount] = {};
    const MemCityResource* m_resources = nullptr;
    bool m_open = false;
    bool m_animating = false;
    ChooseResourceItem* m_rows[kTypeCount] = {};
    engine::ui::Button* m_showButton = nullptr;
    engine::ui::Widget* m_top = nullptr;
    engine::ui::Widget* m_back = nullptr;
    engine::ui::Widget* m_resourceSummary = nullptr;
    engine::ui::Text* m_summary[kTypeCount] = {};
};
