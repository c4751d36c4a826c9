#include "View/Union/LeaveUnionDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(LeaveUnionDialog, LeaveUnionDialog::kDialogType)
