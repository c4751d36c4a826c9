#include "View/Login/BindMailDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Net/AppMessage.h"
#include "Protocol/UserMessages.h"
#include "Util/StringUtil.h"
#include "View/Login/AccountDialogUtil.h"
#include "Core/Overlay/EditText.h"
#include "ui/Button.h"
#include "ui/Layout.h"

using namespace AccountDialogUtil;

namespace {

void setUpColouredInput(EditText* input, engine::ui::Layout* panel, int filter, const engine::Color3B& colour,
                        const char* placeholderKey) {
    // The colour goes first, so that the placeholder set last still shows in its own colour.
    input->setFontColor(colour);
    setUpInput(input, panel, filter, placeholderKey);
}

} // namespace

bool BindMailDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* root = addLayout(this, kLayoutFile);
    if (!root) return false;
    auto* mailPanel = widgetAt<engine::ui::Layout>(root, "panel_input_mail", "BindMailDialog");
    auto* passwordPanel = widgetAt<engine::ui::Layout>(root, "panel_input_password", "BindMailDialog");
    auto* confirmPanel = widgetAt<engine::ui::Layout>(root, "panel_input_password_confirm", "BindMailDialog");
    m_submitButton = widgetAt<engine::ui::Button>(root, "btn_submit", "BindMailDialog");
    m_closeButton = widgetAt<engine::ui::Button>(root, "btn_close", "BindMailDialog");
    if (!mailPanel || !passwordPanel || !confirmPanel || !m_submitButton || !m_closeButton) return false;
    m_mailInput = EditText::create();
    m_passwordConfirmInput = PasswordEditText::create();
    m_passwordInput = PasswordEditText::create();
    if (!m_mailInput || !m_passwordConfirmInput || !m_passwordInput) return false;
    setUpColouredInput(m_mailInput, mailPanel, EditTextFilterNone, engine::Color3B(255, 0, 0),
                       "setting_ui_bind_email_default");
    setUpColouredInput(m_passwordConfirmInput, confirmPanel, EditTextFilterPassword, engine::Color3B(0, 0, 255),
                       "setting_ui_bind_password_default");
    setUpColouredInput(m_passwordInput, passwordPanel, EditTextFilterPassword, engine::Color3B(0, 0, 255),
                       "setting_ui_bind_password_confirm_default");
    m_submitButton->addTouchEventListener(this, &BindMailDialog::onButtonClick);
    m_closeButton->addTouchEventListener(this, &BindMailDialog::onButtonClick);
    return true;
}

void BindMailDialog::submit() {
    const std::string mail = m_mailInput->getStringValue();
    if (!StringUtil::isValidEmail(mail)) {
        toast(kToastTypeWarning, text("toast_message_invalid_emailpassword"));
        return;
    }
    if (m_passwordInput->getStringValue() != m_passwordConfirmInput->getStringValue()) {
        toast(kToastTypeWarning, "Password Mismatch!");
        return;
    }
    GameController::getInstance()->addResponseEventListener("User", "bindEmail", this, &BindMailDialog::onResponse,
                                                            true, kReplyTimeoutMillis);
    send(std::make_shared<Protocol::User::BindEmailRequest>(mail, m_passwordConfirmInput->getStringValue()));
}

void BindMailDialog::onResponse(bool isError, std::shared_ptr<AppMessage>) {
    // A refusal is shown by the error handling.
    if (isError) return;
    toast(kToastTypeSuccess, "Bind Success!");
    retain();
    hideDialog();
    ViewController::getInstance()->hideDialog(AccountDialogTypeMainBindBenefit);
    release();
}

void BindMailDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_submitButton) {
        submit();
    } else if (sender == m_closeButton) {
        hideDialog();
    }
}

VH_REGISTER_DIALOG(BindMailDialog, AccountDialogTypeBindMail)
