/*
 * Asks for a second confirmation before the player leaves the union. onOk only opens the warning,
 * its confirm event sends the request, and the reply closes the dialogs.
 */
#include "View/Union/LeaveUnionDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Protocol/UnionMessages.h"
#include "View/Union/UnionDialog.h"
#include "View/Union/UnionScreens.h"

bool LeaveUnionDialog::init() { return initOkCancel(kLayoutFile, "LeaveUnionDialog"); }

void LeaveUnionDialog::onOk() {
    CommonWarningDialog* warning = CommonWarningDialog::create();
    if (!warning) return;
    warning->prepareShow(UnionScreens::text("union_info_txt_leave"), UnionScreens::text("union_info_leave_worning"),
                         false, true);
    ViewController::getInstance()->showDialog(warning);
    warning->setEventCallFunc(this, &LeaveUnionDialog::onLeaveWarningEvent);
}

void LeaveUnionDialog::onLeaveWarningEvent(engine::Ref*, WarningDialogEventType event) {
    // Any answer other than confirm sends nothing and leaves this dialog open.
    if (event != WarningDialogEventConfirm) return;
    UnionScreens::ask(this, std::make_shared<Protocol::Union::LeaveUnionRequest>(), &LeaveUnionDialog::onResponse);
}

void LeaveUnionDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !dynamic_cast<Protocol::Union::LeaveUnionRespons*>(message.get())) return;
    ViewController* view = ViewController::getInstance();
    // The typed lookup makes sure that the dialog open under this type really is a UnionDialog
    // before it is hidden by number.
    if (view->getDialogOf<UnionDialog>(UnionDialog::kDialogType)) view->hideDialog(UnionDialog::kDialogType);
    // This dialog hides itself last, when nothing else is left to do.
    hideDialog();
}

VH_REGISTER_DIALOG(LeaveUnionDialog, LeaveUnionDialog::kDialogType)
