#pragma once
// The field dialog's first page: the tile's kind, place and level, the troops stationed there,
// the gathering with its running time and its progress over one day, and the owner's buttons
// (give up, reinforce, and gather, collect or build a city).

#include <memory>
#include <vector>

#include "Model/MemTroop.h"
#include "Model/MemWorld.h"
#include "View/World/WorldLayout.h"

class AppMessage;
class DynamicAnimateVListView;

namespace engine::ui {
class Button;
class LoadingBar;
class Text;
} // namespace engine::ui

class FieldOverallInfoPanel : public WorldLayout {
public:
    ENGINE_CREATE_FUNC(FieldOverallInfoPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/world_field_dlg_overall_info_pnl.json";
    static constexpr int kDaySeconds = 86400;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void prepareShow(const MemWorldGridInfo* grid, const MemWorldCityInfo* city);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* widget);
    // True when the troop was in the list.
    bool refreshTroopView(const MemReportTroop* troop);
    // True when the troop was removed.
    bool removeTroopFromView(int troopId);
    void gatherStart(const MemGatherInfo* info);
    void gatherEnd();
    void updateGatherInfoView();
    void updatePerSecond(float dt);

    engine::ui::Button* getButtonGiveUp() const { return m_giveUp; }
    engine::ui::Button* getButtonDispatch() const { return m_dispatch; }
    engine::ui::Button* getButtonFunc() const { return m_func; }
    const MemWorldGridInfo& getWorldGridInfo() const { return m_grid; }
    const MemWorldCityInfo& getWorldCityInfo() const { return m_city; }
    const std::vector<MemReportTroop>& getTroops() const { return m_troops; }
    const MemGatherInfo* getGatherInfo() const { return m_gather.get(); }
    DynamicAnimateVListView* getList() const { return m_list; }
    engine::ui::Widget* getGatheringPanel() const { return m_gatheringPanel; }
    engine::ui::LoadingBar* getProgressBar() const { return m_bar; }
    engine::ui::Text* getLabel(const char* path);
    // Whether the field's owner is the player.
    bool isOwnField() const;

private:
    void request(std::shared_ptr<AppMessage> message);
    void refreshRows();

    MemWorldGridInfo m_grid;
    MemWorldCityInfo m_city;
    std::vector<MemReportTroop> m_troops;
    std::unique_ptr<MemGatherInfo> m_gather;
    DynamicAnimateVListView* m_list = nullptr;
    engine::ui::Button* m_giveUp = nullptr;
    engine::ui::Button* m_func = nullptr;
    engine::ui::Button* m_dispatch = nullptr;
    engine::ui::Widget* m_gatheringPanel = nullptr;
    engine::ui::Text* m_gatherTime = nullptr;
    engine::ui::LoadingBar* m_bar = nullptr;
};
