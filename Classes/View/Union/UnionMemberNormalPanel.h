#pragma once
// One group of the member tab other than the leaders: its members two by two in a scroll view,
// built one row a frame so a long group stays smooth, rows outside the view hidden, rows reused
// when the group is refilled.

#include <deque>
#include <vector>

#include "Model/UnionRecords.h"
#include "View/Union/UnionScreens.h"

class EmptyListViewPanel;
class UnionMemberItem;

namespace engine::ui {
class ScrollView;
enum class ScrollviewEventType;
} // namespace engine::ui

class UnionMemberNormalPanel : public UnionLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_member_pnl_member.json";
    static constexpr float kMemberCellHeight = 192.f;
    static constexpr float kRankedCellHeight = 210.f;

    ENGINE_CREATE_FUNC(UnionMemberNormalPanel)
    bool init() override;
    // Builds the next row of the queue, if any.
    void update(float dt) override;

    // The members stay the member panel's.
    void prepareShow(const std::vector<MemUnionMemberInfo*>& members, int position);
    void refresh();
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollviewEventType type);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    int getUnionPosition() const { return m_position; }
    const std::vector<UnionMemberItem*>& getRows() const { return m_rows; }
    std::size_t getQueuedCount() const { return m_queue.size(); }
    EmptyListViewPanel* getEmptyPanel() const { return m_empty; }
    engine::ui::ScrollView* getScroll() const { return m_scroll; }
    engine::ui::Widget* getTop() const { return m_top; }
    engine::ui::Widget* getRightsButton() const { return m_rights; }

private:
    void placeRows();
    void cullRows();

    std::vector<MemUnionMemberInfo*> m_members;
    int m_position = 0;
    std::vector<UnionMemberItem*> m_rows;
    std::deque<MemUnionMemberInfo*> m_queue;
    EmptyListViewPanel* m_empty = nullptr;
    engine::ui::ScrollView* m_scroll = nullptr;
    engine::ui::Widget* m_cell = nullptr;
    engine::ui::Widget* m_top = nullptr;
    engine::ui::Widget* m_rights = nullptr;
};
