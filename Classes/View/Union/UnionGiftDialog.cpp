#include "View/Union/UnionGiftDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(UnionGiftDialog, UnionGiftDialog::kDialogType)
