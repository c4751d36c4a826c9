#include "View/Union/ManageUnionApplyDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(ManageUnionApplyDialog, ManageUnionApplyDialog::kDialogType)
