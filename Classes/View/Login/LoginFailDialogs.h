#pragma once
// The failure pop-ups of the logon road: the connection failed, the login was refused, the
// e-mail password was wrong. Each lives until one of its buttons acts.

#include "View/Login/LoginDialogTypes.h"
#include "Core/Dialog/PopupDialog.h"

namespace engine::ui {
class Button;
} // namespace engine::ui

// A pop-up built from one layout with a "btn_retry" button.
class LoginRetryDialog : public PopupDialog {
public:
    engine::ui::Button* getRetryButton() const { return m_retry; }

protected:
    bool initWithLayout(const char* layoutFile);
    virtual void onRetry() = 0;
    virtual void onOtherButton(engine::ui::Widget* sender) { (void)sender; }
    void onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType event);

    engine::ui::Widget* m_root = nullptr;
    engine::ui::Button* m_retry = nullptr;
};

class LoginConnectFailDialog : public LoginRetryDialog {
public:
    ENGINE_CREATE_FUNC(LoginConnectFailDialog)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_login_connect_fail_dlg.json";

    bool init() override;
    int getDialogType() override { return LoginDialogTypeConnectFail; }
    bool isBackable() override { return false; }

protected:
    // Offline: a toast, the dialog stays.
    void onRetry() override;
};

class CommonLoginFailDialog : public LoginRetryDialog {
public:
    ENGINE_CREATE_FUNC(CommonLoginFailDialog)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_common_login_fail_dlg.json";

    bool init() override;
    int getDialogType() override { return LoginDialogTypeCommonLoginFail; }
    bool isBackable() override { return false; }

protected:
    void onRetry() override;
};

class LoginPasswordInvalidDialog : public LoginRetryDialog {
public:
    ENGINE_CREATE_FUNC(LoginPasswordInvalidDialog)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_login_password_invalid_dlg.json";

    bool init() override;
    int getDialogType() override { return LoginDialogTypePasswordInvalid; }

    engine::ui::Button* getForgetPasswordButton() const { return m_forget; }

protected:
    // Back to a fresh login dialog.
    void onRetry() override;
    void onOtherButton(engine::ui::Widget* sender) override;

private:
    engine::ui::Button* m_forget = nullptr;
};
