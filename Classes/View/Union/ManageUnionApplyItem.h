/*
 * Declares a player row that keeps its own copy of the application, so the getter and the tap
 * handler work from the same record.
 */
#pragma once
// One application to join the union: the player, with accept and reject.

#include "Model/UnionRecords.h"
#include "View/Union/UnionPlayerRow.h"

class ManageUnionApplyItem : public UnionPlayerRow {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_info_pnl_manage_apply_dlg_item.json";

    ENGINE_CREATE_FUNC(ManageUnionApplyItem)
    bool init() override;
    void prepareShow(const MemUnionApplyListItem& application);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    // Empty because the row sends no requests; accepting and rejecting go through the dialog.
    void onResponse(bool, std::shared_ptr<AppMessage>) {}

    const MemUnionApplyListItem& getApplication() const { return m_application; }
    // initPlayerRow() is given btn_accept before btn_reject, hence m_first for accept and m_second
    // for reject.
    engine::ui::Button* getAcceptButton() const { return m_first; }
    engine::ui::Button* getRejectButton() const { return m_second; }

protected:
    engine::ui::Widget* createCloneInstance() override { return ManageUnionApplyItem::create(); }

private:
    MemUnionApplyListItem m_application;
};
