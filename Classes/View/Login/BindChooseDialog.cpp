#include "View/Login/BindChooseDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Service/FacebookManager.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "View/Login/AccountDialogUtil.h"
#include "View/Login/BindMailDialog.h"
#include "ui/Button.h"

using namespace AccountDialogUtil;

namespace {

void showBinding(engine::ui::Button* button, bool bound, const char* boundKey, const char* unboundKey) {
    setLit(button, !bound);
    button->setTitleText(text(bound ? boundKey : unboundKey));
}

} // namespace

bool BindChooseDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    engine::ui::Widget* root = addLayout(this, kLayoutFile);
    if (!root) return false;
    m_mailButton = widgetAt<engine::ui::Button>(root, "btn_bind_mail", "BindChooseDialog");
    m_facebookButton = widgetAt<engine::ui::Button>(root, "btn_bind_facebook", "BindChooseDialog");
    m_closeButton = widgetAt<engine::ui::Button>(root, "btn_close", "BindChooseDialog");
    if (!m_mailButton || !m_facebookButton || !m_closeButton) return false;
    for (engine::ui::Button* button : {m_mailButton, m_facebookButton, m_closeButton})
        button->addTouchEventListener(this, &BindChooseDialog::onButtonClick);
    return true;
}

void BindChooseDialog::prepareShow() {
    const MemAccountBinding* binding = DataManager::getInstance()->getAccountBinding();
    const bool mail = binding && binding->emailBound;
    const bool facebook = binding && binding->facebookBound;
    showBinding(m_mailButton, mail, "setting_ui_bind_btn_email_already_bind", "setting_ui_bind_btn_email_bind");
    showBinding(m_facebookButton, facebook, "setting_ui_bind_btn_facebook_already_bind",
                "setting_ui_bind_btn_facebook_bind");
}

void BindChooseDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    // Hiding at once takes this dialog off the stack while its button still runs.
    retain();
    if (sender == m_mailButton) {
        instantHideDialog();
        if (BindMailDialog* dialog = BindMailDialog::create()) ViewController::getInstance()->showDialog(dialog);
    } else if (sender == m_facebookButton) {
        FacebookManager::getInstance()->bindFacebook();
    } else if (sender == m_closeButton) {
        hideDialog();
    }
    release();
}

VH_REGISTER_DIALOG(BindChooseDialog, AccountDialogTypeBindChoose)
