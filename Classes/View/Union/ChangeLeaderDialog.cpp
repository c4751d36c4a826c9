#include "View/Union/ChangeLeaderDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(ChangeLeaderDialog, ChangeLeaderDialog::kDialogType)
