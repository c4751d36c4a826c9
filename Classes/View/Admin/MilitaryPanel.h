#pragma once
// The military tab of the city information: totals of the city's soldiers, of those out of the
// city, of the wall defences, of union soldiers stationed here and of the wounded, the four
// groups of cells, and the buttons to drafting, the wounded and defence building.

#include <memory>

#include "ui/Layout.h"

class AppMessage;
class MilitaryDefenceItem;
class MilitaryInfoPanel;
class MilitaryInnerItem;
class MilitaryOuterItem;
class MilitaryUnionStayItem;

namespace engine::ui {
class Button;
class ListView;
class ScrollView;
class Text;
} // namespace engine::ui

class MilitaryPanel : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(MilitaryPanel)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_cityinfo_ui_military_pnl.json";

    bool init() override;
    void prepareShow();

    engine::ui::ListView* getListView() const { return m_list; }
    MilitaryInfoPanel* getInfoPanel() const { return m_info; }

private:
    engine::ui::ListView* m_list = nullptr;
    MilitaryInfoPanel* m_info = nullptr;
};

class MilitaryInfoPanel : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(MilitaryInfoPanel)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_cityinfo_ui_military_pnl_info_pnl.json";
    static constexpr float kContainerWidth = 720.f;
    static constexpr float kMinContainerHeight = 672.f;
    static constexpr int kDrillGroundKind = 8;
    // The barrack's and the wall's drafting tab.
    static constexpr int kDraftTab = 2;

    bool init() override;
    void onExit() override;
    // Asks ("City", "getMilitaryOfCity") for the current city.
    void prepareShow();
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    // The groups stacked from the top of a container at least 672 high, all shown.
    void setHeight();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    engine::ui::Text* getInnerLabel() const { return m_inner; }
    engine::ui::Text* getOuterLabel() const { return m_outer; }
    engine::ui::Text* getDefenceLabel() const { return m_defence; }
    engine::ui::Text* getBackupLabel() const { return m_backup; }
    engine::ui::Text* getWoundedLabel() const { return m_wounded; }
    engine::ui::ScrollView* getScrollView() const { return m_scroll; }
    engine::ui::Button* getInnerButton() const { return m_addInner; }
    engine::ui::Button* getWoundedButton() const { return m_addWounded; }
    engine::ui::Button* getDefenceButton() const { return m_addDefence; }
    MilitaryInnerItem* getInnerGroup() const { return m_innerGroup; }
    MilitaryDefenceItem* getDefenceGroup() const { return m_defenceGroup; }
    MilitaryOuterItem* getOuterGroup() const { return m_outerGroup; }
    MilitaryUnionStayItem* getUnionGroup() const { return m_unionGroup; }

private:
    engine::ui::Text* m_inner = nullptr;
    engine::ui::Text* m_outer = nullptr;
    engine::ui::Text* m_defence = nullptr;
    engine::ui::Text* m_backup = nullptr;
    engine::ui::Text* m_wounded = nullptr;
    engine::ui::ScrollView* m_scroll = nullptr;
    engine::ui::Button* m_addInner = nullptr;
    engine::ui::Button* m_addWounded = nullptr;
    engine::ui::Button* m_addDefence = nullptr;
    MilitaryInnerItem* m_innerGroup = nullptr;
    MilitaryDefenceItem* m_defenceGroup = nullptr;
    MilitaryOuterItem* m_outerGroup = nullptr;
    MilitaryUnionStayItem* m_unionGroup = nullptr;
};
