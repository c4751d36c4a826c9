#include "View/Login/LoginFailDialogs.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Service/SupportUtil.h"
#include "Core/ViewController.h"
#include "Util/DeviceUtil.h"
#include "Util/LocalizationManager.h"
#include "View/Login/AccountDialogUtil.h"
#include "View/Login/LoginDialog.h"
#include "View/Login/LoginReconnect.h"
#include "base/Log.h"
#include "ui/Button.h"

bool LoginRetryDialog::initWithLayout(const char* layoutFile) {
    if (!PopupDialog::init()) return false;
    m_root = AccountDialogUtil::addLayout(this, layoutFile);
    if (!m_root) return false;
    m_retry = AccountDialogUtil::widgetAt<engine::ui::Button>(m_root, "btn_retry", layoutFile);
    if (!m_retry) return false;
    m_retry->addTouchEventListener(this, &LoginRetryDialog::onButtonClicked);
    return true;
}

void LoginRetryDialog::onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    // What the buttons start may take this dialog off the stack.
    retain();
    if (sender == m_retry) {
        onRetry();
    } else {
        onOtherButton(dynamic_cast<engine::ui::Widget*>(sender));
    }
    release();
}

bool LoginConnectFailDialog::init() {
    return initWithLayout(kLayoutFile);
}

void LoginConnectFailDialog::onRetry() {
    if (!DeviceUtil::isNetworkAvailable()) {
        AccountDialogUtil::toast(AccountDialogUtil::kToastTypeWarning,
                                 AccountDialogUtil::text("toast_message_network_unavailable"));
        return;
    }
    hideDialog();
    LoginReconnect::reconnectWithCurrentLogin();
}

bool CommonLoginFailDialog::init() {
    return initWithLayout(kLayoutFile);
}

void CommonLoginFailDialog::onRetry() {
    hideDialog();
    LoginReconnect::reconnectWithCurrentLogin();
}

bool LoginPasswordInvalidDialog::init() {
    if (!initWithLayout(kLayoutFile)) return false;
    m_forget = AccountDialogUtil::widgetAt<engine::ui::Button>(m_root, "btn_forget_password", kLayoutFile);
    if (!m_forget) return false;
    m_forget->addTouchEventListener(this, &LoginPasswordInvalidDialog::onButtonClicked);
    return true;
}

void LoginPasswordInvalidDialog::onRetry() {
    ViewController* view = ViewController::getInstance();
    view->removeAllDialogs();
    if (LoginDialog* dialog = LoginDialog::create()) view->showDialog(dialog);
}

void LoginPasswordInvalidDialog::onOtherButton(engine::ui::Widget* sender) {
    if (sender != m_forget) return;
    SupportUtil::sendReportEMail(
        LocalizationManager::getInstance()->getString("ui_login_txt_forget_password_mail_title"));
}

VH_REGISTER_DIALOG(CommonLoginFailDialog, LoginDialogTypeCommonLoginFail)
VH_REGISTER_DIALOG(LoginConnectFailDialog, LoginDialogTypeConnectFail)
VH_REGISTER_DIALOG(LoginPasswordInvalidDialog, LoginDialogTypePasswordInvalid)
