#pragma once
// The choice of what to bind the account to: an e-mail address (the e-mail form follows) or a
// Facebook account. A binding already made shows its button dimmed.

#include "View/Login/AccountDialogTypes.h"
#include "View/Login/FacebookBindDialog.h"

class BindChooseDialog : public FacebookBindDialog {
public:
    ENGINE_CREATE_FUNC(BindChooseDialog)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_setting_dialog_bind_choose_dialog.json";

    bool init() override;
    int getDialogType() override { return AccountDialogTypeBindChoose; }
    // The buttons by the account binding of the store.
    void prepareShow();

    engine::ui::Button* getMailButton() const { return m_mailButton; }
    engine::ui::Button* getCloseButton() const { return m_closeButton; }

private:
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    engine::ui::Button* m_mailButton = nullptr;
    engine::ui::Button* m_closeButton = nullptr;
};
