#pragma once
// The union dialog's member tab: the whole member list, sorted into four groups by position, one
// group shown at a time (leader and vice leaders, elders, officers, members). It also dismisses
// members for the member card and takes the reply, which carries the new list.

#include <memory>
#include <vector>

#include "Model/UnionRecords.h"
#include "View/Union/UnionTabPanel.h"

namespace engine::ui {
class Button;
}

enum UnionMemberPanelType {
    UnionMemberPanelLeader = 0,
    UnionMemberPanelElder = 1,
    UnionMemberPanelOfficer = 2,
    UnionMemberPanelMember = 3,
};

class UnionMemberPanel : public UnionTabPanel {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_member_pnl.json";
    static constexpr const char* kTabOn = "TarnholtUI/common_ui/common_ui_tab_secondary_three_on.png";
    static constexpr const char* kTabOff = "TarnholtUI/common_ui/common_ui_tab_secondary_three.png";
    static constexpr float kBackHeight = 870.f;
    static constexpr int kGroupCount = 4;

    ENGINE_CREATE_FUNC(UnionMemberPanel)
    bool init() override;

    // Asks ("Union", "loadUnionMemberList").
    void prepareShow() override;
    void kickMember(const std::string& name);
    // The card changed a position: the list is asked again.
    void changePosition(int uid, int position);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void refresh();
    void switchToPanel(int type);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void clearData();

    const std::vector<std::unique_ptr<MemUnionMemberInfo>>& getMembers() const { return m_members; }
    const MemUnionMemberInfo& getLeader() const { return m_leader; }
    // Vice leaders, elders, officers, members.
    const std::vector<MemUnionMemberInfo*>& getGroup(int type) const;
    engine::ui::Widget* getShownPanel() const { return m_shown; }
    int getShownType() const { return m_shownType; }
    engine::ui::Button* getGroupButton(int type) const;

private:
    std::vector<std::unique_ptr<MemUnionMemberInfo>> m_members;
    MemUnionMemberInfo m_leader;
    std::vector<MemUnionMemberInfo*> m_viceLeaders;
    std::vector<MemUnionMemberInfo*> m_elders;
    std::vector<MemUnionMemberInfo*> m_officers;
    std::vector<MemUnionMemberInfo*> m_plain;
    engine::ui::Button* m_groupButtons[kGroupCount] = {};
    engine::ui::Widget* m_shown = nullptr;
    int m_shownType = -1;
};
