#pragma once
// Resigning one's position: the player becomes a plain member at once, without a confirmation.

#include <memory>

#include "Net/AppMessage.h"

#include "View/Union/UnionInfoSubDialog.h"

class PositionDemissionDialog : public UnionOkCancelDialog {
public:
    static constexpr int kDialogType = -168;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_info_pnl_demission_dlg.json";

    ENGINE_CREATE_FUNC(PositionDemissionDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

protected:
    void onOk() override;
};
