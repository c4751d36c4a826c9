#pragma once
// The warning before logging out of an account that is not fully bound: bind first, or log
// out anyway.

#include "View/Login/AccountDialogTypes.h"
#include "Core/Dialog/SlideDialog.h"

namespace engine::ui {
class Button;
} // namespace engine::ui

class LogoutConfirmDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(LogoutConfirmDialog)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_setting_dialog_logout_confirm_dialog.json";

    bool init() override;
    int getDialogType() override { return AccountDialogTypeLogoutConfirm; }
    void prepareShow() {}

    engine::ui::Button* getCloseButton() const { return m_closeButton; }
    engine::ui::Button* getLogoutButton() const { return m_logoutButton; }
    engine::ui::Button* getBindButton() const { return m_bindButton; }

private:
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    engine::ui::Button* m_closeButton = nullptr;
    engine::ui::Button* m_logoutButton = nullptr;
    engine::ui::Button* m_bindButton = nullptr;
};
