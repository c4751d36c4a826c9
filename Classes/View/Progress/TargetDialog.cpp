#include "View/Progress/TargetDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void TargetDialog::prepareShow() { notePrepare({}); }

VH_REGISTER_DIALOG(TargetDialog, TargetDialog::kDialogType)
