#pragma once
// The join dialog's invitations tab: the unions that invited the player, each to accept (the
// player joins and the union dialog replaces the join dialog) or to deny.

#include <vector>

#include "Model/UnionRecords.h"
#include "View/Union/UnionTabPanel.h"

class DynamicAnimateVListView;

class InviteUnionPanel : public UnionTabPanel {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_no_union_pnl.json";

    ENGINE_CREATE_FUNC(InviteUnionPanel)
    bool init() override;

    // Asks ("Union", "getUnionApplyInvite").
    void prepareShow() override;
    void refresh();
    void acceptInvite(int unionId);
    void rejectInvite(int unionId);
    void onListShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    const std::vector<MemNoUnionInviteItem>& getInvites() const { return m_invites; }
    DynamicAnimateVListView* getList() const { return m_list; }

private:
    DynamicAnimateVListView* m_list = nullptr;
    std::vector<MemNoUnionInviteItem> m_invites;
};
