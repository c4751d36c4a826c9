#include "View/Progress/SignDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void SignDialog::prepareShow() { notePrepare({}); }

VH_REGISTER_DIALOG(SignDialog, SignDialog::kDialogType)
