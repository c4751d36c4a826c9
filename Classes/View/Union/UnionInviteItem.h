#pragma once
// One player of the invitation dialog: an invitation the union sent (with cancel) or a search
// result (with invite).

#include "Model/UnionRecords.h"
#include "View/Union/UnionPlayerRow.h"

class UnionInviteItem : public UnionPlayerRow {
public:
    static constexpr const char* kLayoutFile =
        "TarnholtUI/game_main_ui_union_dlg_info_pnl_manage_invite_dlg_item.json";

    ENGINE_CREATE_FUNC(UnionInviteItem)
    bool init() override;
    void prepareShow(const MemUnionInviteListItem& record, bool isInvitation);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    const MemUnionInviteListItem& getRecord() const { return m_record; }
    bool isInvitation() const { return m_invitation; }
    engine::ui::Button* getCancelButton() const { return m_first; }
    engine::ui::Button* getInviteButton() const { return m_second; }

protected:
    engine::ui::Widget* createCloneInstance() override { return UnionInviteItem::create(); }

private:
    MemUnionInviteListItem m_record;
    bool m_invitation = true;
};
