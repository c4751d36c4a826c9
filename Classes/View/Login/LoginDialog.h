#pragma once
// The choice of how to log in: e-mail and password, Facebook, or a new game. It never logs
// in itself; it raises the login events the logon scene handles.

#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Login/LoginDialogTypes.h"
#include "Core/Dialog/SlideDialog.h"

namespace engine::ui {
class Button;
} // namespace engine::ui

class EditText;
class PasswordEditText;

class LoginDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(LoginDialog)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_login_dialog.json";

    bool init() override;
    void onEnter() override;
    void onExit() override;
    int getDialogType() override { return LoginDialogTypeLogin; }
    bool isBackable() override { return false; }
    bool isNeedMask() override { return false; }

    void prepareShow() {}
    void enableButtons();
    void disableButtons();
    // The three buttons' actions.
    void loginByEmail();
    void loginByFacebook();
    void createNewAccount();

    EditText* getEmailInput() const { return m_emailInput; }
    PasswordEditText* getPasswordInput() const { return m_passwordInput; }
    engine::ui::Button* getLoginButton() const { return m_loginButton; }
    engine::ui::Button* getFacebookButton() const { return m_facebookButton; }
    engine::ui::Button* getNewGameButton() const { return m_newGameButton; }

    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

private:
    void onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType event);
    void setButtonsEnabled(bool enabled);

    EditText* m_emailInput = nullptr;
    PasswordEditText* m_passwordInput = nullptr;
    engine::ui::Button* m_loginButton = nullptr;
    engine::ui::Button* m_facebookButton = nullptr;
    engine::ui::Button* m_newGameButton = nullptr;
};
