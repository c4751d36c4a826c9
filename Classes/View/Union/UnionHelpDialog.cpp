#include "View/Union/UnionHelpDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(UnionHelpDialog, UnionHelpDialog::kDialogType)
