#include "View/Login/FacebookBindDialog.h"

#include "Core/GameController.h"
#include "Net/AppMessage.h"
#include "Protocol/UserMessages.h"
#include "View/Login/AccountDialogUtil.h"
#include "base/Log.h"
#include "ui/Button.h"

using namespace AccountDialogUtil;

namespace {

void toastBindFailed() {
    toast(kToastTypeWarning, text("toast_message_bind_facebook_fail"));
}

} // namespace

void FacebookBindDialog::onEnter() {
    SlideDialog::onEnter();
    for (LogicTriggerEvent event : {SocialConnectSucceeded, SocialConnectFailed})
        bus()->regTrigger(event, this, &FacebookBindDialog::onTriggerEvent);
}

void FacebookBindDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event == SocialConnectFailed) {
        toastBindFailed();
        return;
    }
    if (event != SocialConnectSucceeded) return;
    engine::log("FacebookConnectSuccess");
    // The server checks the account id against its access token.
    auto request = std::make_shared<Protocol::User::BindFacebookRequest>(args.getString(1), args.getString(2));
    GameController::getInstance()->addResponseEventListener("User", "bindFacebook", this,
                                                            &FacebookBindDialog::onResponse, true,
                                                            kReplyTimeoutMillis);
    send(request);
}

void FacebookBindDialog::onResponse(bool isError, std::shared_ptr<AppMessage>) {
    if (isError) {
        toastBindFailed();
        return;
    }
    if (!m_facebookButton) return;
    setLit(m_facebookButton, false);
    m_facebookButton->setTitleText(text("setting_btn_already_bind"));
}
