#pragma once
// The member tab's first group: the leader's row and the vice leaders two by two in a scroll
// view, with the rights buttons of both positions.

#include <vector>

#include "Model/UnionRecords.h"
#include "View/Union/UnionScreens.h"

class EmptyListViewPanel;
class UnionMemberItem;

namespace engine::ui {
class ScrollView;
}

class UnionMemberLeaderPanel : public UnionLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_member_pnl_leader.json";

    ENGINE_CREATE_FUNC(UnionMemberLeaderPanel)
    bool init() override;

    // Both stay the member panel's.
    void prepareShow(const MemUnionMemberInfo* leader, const std::vector<MemUnionMemberInfo*>& viceLeaders);
    void refresh();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    UnionMemberItem* getLeaderRow() const { return m_leaderRow; }
    const std::vector<UnionMemberItem*>& getViceRows() const { return m_viceRows; }
    EmptyListViewPanel* getEmptyPanel() const { return m_empty; }
    engine::ui::ScrollView* getScroll() const { return m_scroll; }
    engine::ui::Widget* getLeaderRightsButton() const { return m_leaderRights; }
    engine::ui::Widget* getViceRightsButton() const { return m_viceRights; }

private:
    const MemUnionMemberInfo* m_leader = nullptr;
    std::vector<MemUnionMemberInfo*> m_viceLeaders;
    UnionMemberItem* m_leaderRow = nullptr;
    std::vector<UnionMemberItem*> m_viceRows;
    EmptyListViewPanel* m_empty = nullptr;
    engine::ui::Widget* m_leaderCell = nullptr;
    engine::ui::Widget* m_viceCell = nullptr;
    engine::ui::ScrollView* m_scroll = nullptr;
    engine::ui::Widget* m_leaderRights = nullptr;
    engine::ui::Widget* m_viceRights = nullptr;
};
