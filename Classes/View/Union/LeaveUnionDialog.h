#pragma once
// Leaving the union, after a confirmation. The union handler clears the player's union and the
// union chat; the dialog closes itself and the union dialog.

#include <memory>

#include "Net/AppMessage.h"

#include "Core/Dialog/CommonWarningDialog.h"
#include "View/Union/UnionInfoSubDialog.h"

class LeaveUnionDialog : public UnionOkCancelDialog {
public:
    static constexpr int kDialogType = -169;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_info_pnl_leave_dlg.json";

    ENGINE_CREATE_FUNC(LeaveUnionDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onLeaveWarningEvent(engine::Ref* sender, WarningDialogEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

protected:
    void onOk() override;
};
