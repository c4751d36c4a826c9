#include "View/Login/LogoutConfirmDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Core/ViewController.h"
#include "View/Login/AccountDialogUtil.h"
#include "View/Login/BindChooseDialog.h"
#include "ui/Button.h"

using namespace AccountDialogUtil;

bool LogoutConfirmDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    engine::ui::Widget* root = addLayout(this, kLayoutFile);
    if (!root) return false;
    m_closeButton = widgetAt<engine::ui::Button>(root, "btn_close", "LogoutConfirmDialog");
    m_logoutButton = widgetAt<engine::ui::Button>(root, "btn_logout", "LogoutConfirmDialog");
    m_bindButton = widgetAt<engine::ui::Button>(root, "btn_bind", "LogoutConfirmDialog");
    if (!m_closeButton || !m_logoutButton || !m_bindButton) return false;
    for (engine::ui::Button* button : {m_closeButton, m_logoutButton, m_bindButton})
        button->addTouchEventListener(this, &LogoutConfirmDialog::onButtonClick);
    return true;
}

void LogoutConfirmDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    retain();
    if (sender == m_bindButton) {
        hideDialog();
        if (BindChooseDialog* dialog = BindChooseDialog::create()) {
            ViewController::getInstance()->showDialog(dialog);
            dialog->prepareShow();
        }
    } else if (sender == m_logoutButton) {
        AccountDialogUtil::logout();
    } else if (sender == m_closeButton) {
        hideDialog();
    }
    release();
}

VH_REGISTER_DIALOG(LogoutConfirmDialog, AccountDialogTypeLogoutConfirm)
