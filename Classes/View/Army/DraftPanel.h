#pragma once
// The drafting tab of the barrack and wall dialogs: every soldier (or defence) kind with its
// picture, name, owned count and description, the idle people (or the wall's used area) and the
// tips. Touching a kind slides in its detail.

#include <memory>
#include <vector>

#include "Model/MemArmyOffer.h"
#include "View/Dialog/BuildingTabPanel.h"

class AppMessage;
class DynamicVListView;

namespace engine::ui {
class Text;
} // namespace engine::ui

class DraftPanel : public BuildingTabPanel {
public:
    ENGINE_CREATE_FUNC(DraftPanel)

    static constexpr const char* kLayoutFile = "TarnholtUI/barrack_dlg_draft_panel.json";
    static constexpr float kBackHeight = 1060.f;

    bool init() override;
    using BuildingTabPanel::prepareShow;

    // ---- own virtual operations ----
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    // Fills the tab from the owning dialog's armies.
    virtual void prepareShow(int buildingId, bool isWall);

    // Every second: the people or area line.
    void update(float dt) override;
    void onListShowEvent(DynamicVListView* list, int index, engine::ui::Widget* row);
    // The army detail over the panel, named "army_detail_dialog".
    void showArmyDetail(const MemBarrackArmy* army);

    int getBuildingId() const { return m_buildingId; }
    bool isWall() const { return m_isWall; }
    const std::vector<const MemBarrackArmy*>& getArmies() const { return m_armies; }
    DynamicVListView* getListView() const { return m_list; }
    engine::ui::Text* getPeopleLabel() const { return m_people; }
    engine::ui::Text* getIntroLabel() const { return m_intro; }
    engine::ui::Text* getTipsLabel() const { return m_tips; }
    engine::ui::Text* getWallRepairLabel() const { return m_wallRepair; }

private:
    void showPeople();

    int m_buildingId = 0;
    bool m_isWall = false;
    // The owning dialog's records, not owned.
    std::vector<const MemBarrackArmy*> m_armies;
    DynamicVListView* m_list = nullptr;
    engine::ui::Text* m_people = nullptr;
    engine::ui::Text* m_count = nullptr;
    engine::ui::Text* m_intro = nullptr;
    engine::ui::Text* m_tips = nullptr;
    engine::ui::Text* m_wallRepair = nullptr;
};
