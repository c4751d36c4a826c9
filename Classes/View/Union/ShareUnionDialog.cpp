#include "View/Union/ShareUnionDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_SHARED_DIALOG(ShareUnionDialog, ShareUnionDialog::kDialogType)
