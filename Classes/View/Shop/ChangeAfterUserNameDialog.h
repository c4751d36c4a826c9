#pragma once
// A later rename of the player, spending a rename card (goods 63): bought when none is owned;
// with a card the confirm button waits for a sendable name. Each changed name is checked.

#include "View/Dialog/GoodsUseDialog.h"
#include "View/Shop/UserNameInput.h"
#include "View/Widget/DialogTypes.h"

class ChangeAfterUserNameDialog : public GoodsUseDialog {
public:
    ENGINE_CREATE_FUNC(ChangeAfterUserNameDialog)
    static constexpr int kDialogType = DialogTypes::kChangeAfterUserName;
    static constexpr int kRenameCardGoodsId = 63;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_info_dlg_user_change_name_dialog.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    // The current name into the input, then the stock and the offer.
    void prepareShow() override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;

    void checkName(float dt);
    UserNameInput& getNameInput() { return m_name; }

protected:
    void showStock(const MemGood& goods) override;
    // The rename spends the card on the server.
    void onConfirm() override;
    void onOtherReply(AppMessage& reply) override;

private:
    UserNameInput m_name;
};
