#include "View/Admin/GovermentDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(GovermentDialog, GovermentDialog::kDialogType)
