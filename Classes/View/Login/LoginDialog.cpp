#include "View/Login/LoginDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Service/FacebookManager.h"
#include "Core/GameController.h"
#include "Util/StringUtil.h"
#include "View/Login/AccountDialogUtil.h"
#include "Core/Overlay/EditText.h"
#include "ui/Button.h"
#include "ui/Layout.h"

using namespace AccountDialogUtil;

namespace {

void toast(const char* key) {
    AccountDialogUtil::toast(kToastTypeWarning, text(key));
}

} // namespace

bool LoginDialog::init() {
    if (!SlideDialog::initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* root = addLayout(this, kLayoutFile);
    if (!root) return false;
    constexpr const char* kOwner = "LoginDialog";
    auto* accountPanel = widgetAt<engine::ui::Layout>(root, "panel_input_account", kOwner);
    auto* passwordPanel = widgetAt<engine::ui::Layout>(root, "panel_input_password", kOwner);
    m_loginButton = widgetAt<engine::ui::Button>(root, "btn_login", kOwner);
    m_facebookButton = widgetAt<engine::ui::Button>(root, "btn_facebook_login", kOwner);
    m_newGameButton = widgetAt<engine::ui::Button>(root, "btn_newgame", kOwner);
    if (!accountPanel || !passwordPanel || !m_loginButton || !m_facebookButton || !m_newGameButton) return false;
    m_emailInput = EditText::create();
    m_passwordInput = PasswordEditText::create();
    if (!m_emailInput || !m_passwordInput) return false;
    setUpInput(m_emailInput, accountPanel, EditTextFilterNone, "ui_login_txt_input_mail");
    setUpInput(m_passwordInput, passwordPanel, EditTextFilterPassword, "ui_login_txt_input_password");
    for (engine::ui::Button* button : {m_loginButton, m_facebookButton, m_newGameButton})
        button->addTouchEventListener(this, &LoginDialog::onButtonClicked);
    return true;
}

void LoginDialog::onEnter() {
    SlideDialog::onEnter();
    for (LogicTriggerEvent event : {SocialConnectSucceeded, SocialConnectFailed, NetConnected, NetClosed,
                                    ResponseTimeOut})
        bus()->regTrigger(event, this, &LoginDialog::onTriggerEvent);
}

void LoginDialog::onExit() {
    if (GameController::hasInstance()) bus()->removeTriggers(this);
    SlideDialog::onExit();
}

void LoginDialog::setButtonsEnabled(bool enabled) {
    for (engine::ui::Button* button : {m_loginButton, m_facebookButton, m_newGameButton}) setLit(button, enabled);
}

void LoginDialog::enableButtons() {
    setButtonsEnabled(true);
}

void LoginDialog::disableButtons() {
    setButtonsEnabled(false);
}

void LoginDialog::loginByEmail() {
    const std::string email = m_emailInput->getStringValue();
    if (!StringUtil::isValidEmail(email)) {
        toast("toast_message_invalid_emailpassword");
        return;
    }
    disableButtons();
    bus()->trigger(EmailLoginRequested, {email, m_passwordInput->getStringValue()});
}

void LoginDialog::loginByFacebook() {
    disableButtons();
    FacebookManager::getInstance()->loginFacebook();
}

void LoginDialog::createNewAccount() {
    disableButtons();
    bus()->trigger(NewAccountRequested);
}

void LoginDialog::onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    retain();
    if (sender == m_loginButton) {
        loginByEmail();
    } else if (sender == m_facebookButton) {
        loginByFacebook();
    } else if (sender == m_newGameButton) {
        createNewAccount();
    }
    release();
}

void LoginDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    switch (event) {
    case SocialConnectSucceeded:
        // Whatever the connect was started for, here it logs in.
        enableButtons();
        bus()->trigger(SocialLoginRequested, {args.getString(1), args.getString(2)});
        break;
    case SocialConnectFailed:
        toast("toast_message_login_facebook_fail");
        enableButtons();
        break;
    case NetConnected:
    case NetClosed:
    case ResponseTimeOut:
        enableButtons();
        break;
    default:
        break;
    }
}

VH_REGISTER_DIALOG(LoginDialog, LoginDialogTypeLogin)
