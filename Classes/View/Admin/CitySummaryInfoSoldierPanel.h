#pragma once
// Page 2 of the city summary: under four titles the wall defences, the soldiers in the city,
// the player's troops out of it and the union troops stationed there, one cell per entry.

#include <vector>

#include "Model/MemSoldier.h"
#include "View/Admin/CitySummaryInfoPanelBase.h"
#include "ui/ScrollView.h"

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class CitySummaryInfoSoldierItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(CitySummaryInfoSoldierItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_city_summary_info_soldier_defence_item.json";
    // Defence types 1 to 5 count as 13 to 17 beside the twelve soldier types.
    static constexpr int kSoldierKinds = 12;

    bool init() override;
    void prepareShow(int unitType, int count);

    int getUnitType() const { return m_type; }
    engine::ui::ImageView* getIcon() const { return m_icon; }
    engine::ui::Text* getCountLabel() const { return m_count; }

private:
    int m_type = 0;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_count = nullptr;
};

class CitySummaryInfoSoldierPanel : public CitySummaryInfoPanelBase {
public:
    ENGINE_CREATE_FUNC(CitySummaryInfoSoldierPanel)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_city_summary_info_soldier.json";
    static constexpr const char* kTitleLayoutFile = "TarnholtUI/game_city_summary_info_soldier_title.json";
    static constexpr float kEmptyHeight = 70.f;
    static constexpr float kRowHeight = 60.f;
    static constexpr float kNoTroopsFontSize = 23.f;

    bool init() override;
    // Replaces the groups of an earlier fill.
    void prepareShow(const std::vector<MemSoldierOwned>& soldiers, const std::vector<MemDefenceOwned>& defences,
                     const std::vector<MemOutTroopOwned>& outs, const std::vector<MemUnionStayTroop>& unions);
    // Stacks the widgets from the top of a container at least as high as the scroll view.
    void layoutGroups(const std::vector<engine::ui::Widget*>& widgets);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollviewEventType event);

    engine::ui::ScrollView* getScrollView() const { return m_scroll; }
    engine::ui::Widget* getTitle(int index) const { return index >= 0 && index < 4 ? m_titles[index] : nullptr; }
    // Defence, city army, out army, union army; empty before the first fill.
    const std::vector<engine::ui::Widget*>& getGroups() const { return m_groups; }

private:
    engine::ui::Widget* makeGroup(const std::vector<std::pair<int, int>>& cells, bool oneRow);

    engine::ui::ScrollView* m_scroll = nullptr;
    engine::ui::Widget* m_titles[4] = {};
    std::vector<engine::ui::Widget*> m_groups;
};
