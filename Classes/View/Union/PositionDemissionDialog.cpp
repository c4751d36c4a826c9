/*
 * Sends the resignation as soon as onOk() runs and waits for the answer. Only an answer of the
 * expected type without an error refreshes the union screen and closes the dialog; otherwise it
 * stays open.
 */
#include "View/Union/PositionDemissionDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Protocol/UnionMessages.h"
#include "View/Union/UnionDialog.h"
#include "View/Union/UnionScreens.h"

bool PositionDemissionDialog::init() { return initOkCancel(kLayoutFile, "PositionDemissionDialog"); }

void PositionDemissionDialog::onOk() {
    UnionScreens::ask(this, std::make_shared<Protocol::Union::DemissionUnionRequest>(),
                      &PositionDemissionDialog::onResponse);
}

void PositionDemissionDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !dynamic_cast<Protocol::Union::DemissionUnionRespons*>(message.get())) return;
    // Does nothing unless the union dialog is open on its info panel.
    UnionDialog::reloadInfoPanel();
    hideDialog();
}

VH_REGISTER_DIALOG(PositionDemissionDialog, PositionDemissionDialog::kDialogType)
