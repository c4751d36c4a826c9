#pragma once
// The recruit hall's recall tab: the player's heroes away from their cities, exiled ones before
// captured ones. A recalled hero (event 61) or an exile that ran out (event 147) leaves the list.

#include <memory>
#include <vector>

#include "Model/MemHero.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Dialog/BuildingTabPanel.h"

namespace engine::ui {
class Button;
}

class AppMessage;
class DynamicAnimateVListView;

class RecallHeroPanel : public BuildingTabPanel {
public:
    ENGINE_CREATE_FUNC(RecallHeroPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_recruithall_dlg_recall_hero_pnl.json";

    bool init() override;
    void onEnter() override;

    void prepareShow(int buildingId) override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* item);
    // Drops hero and row i; every later row is filled again with its new index.
    void removeIndexAt(int index);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    const std::vector<MemHero>& getHeros() const { return m_heros; }
    DynamicAnimateVListView* getList() const { return m_list; }
    engine::ui::Button* getInfoButton() const { return m_info; }

private:
    int m_buildingId = 0;
    engine::ui::Button* m_info = nullptr;
    engine::ui::Widget* m_sepBack = nullptr;
    DynamicAnimateVListView* m_list = nullptr;
    std::vector<MemHero> m_heros;
};
