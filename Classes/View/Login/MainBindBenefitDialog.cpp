/*
 * Builds the bind offer from its own layout and sends its three buttons to one click handler: mail
 * opens BindMailDialog, Facebook goes to FacebookManager, close hides the dialog. A missing layout
 * or button makes init fail.
 */
#include "View/Login/MainBindBenefitDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Service/FacebookManager.h"
#include "Core/ViewController.h"
#include "View/Login/AccountDialogUtil.h"
#include "View/Login/BindMailDialog.h"
#include "ui/Button.h"

using namespace AccountDialogUtil;

// FacebookBindDialog::init is not called, so the layout, the inherited m_facebookButton and the
// listeners are all set up here.
bool MainBindBenefitDialog::init() {
    if (!initWithSlideDirection(SlideFromLeft, kDefaultDuration)) return false;
    engine::ui::Widget* root = addLayout(this, kLayoutFile);
    if (!root) return false;
    m_mailButton = widgetAt<engine::ui::Button>(root, "img_back/btn_email_bind", "MainBindBenefitDialog");
    m_facebookButton = widgetAt<engine::ui::Button>(root, "img_back/btn_facebook_bind", "MainBindBenefitDialog");
    m_closeButton = widgetAt<engine::ui::Button>(root, "img_back/btn_close", "MainBindBenefitDialog");
    if (!m_mailButton || !m_facebookButton || !m_closeButton) return false;
    for (engine::ui::Button* button : {m_mailButton, m_facebookButton, m_closeButton})
        button->addTouchEventListener(this, &MainBindBenefitDialog::onButtonClick);
    return true;
}

void MainBindBenefitDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_mailButton) {
        // The offer stays below the form.
        if (BindMailDialog* dialog = BindMailDialog::create()) ViewController::getInstance()->showDialog(dialog);
    } else if (sender == m_facebookButton) {
        // The offer stays open here; only the close button hides it.
        FacebookManager::getInstance()->bindFacebook();
    } else if (sender == m_closeButton) {
        hideDialog();
    }
}

VH_REGISTER_DIALOG(MainBindBenefitDialog, MainBindBenefitDialog::kDialogType)
