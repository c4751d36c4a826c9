#include "View/Army/SchoolFieldDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(SchoolFieldDialog, SchoolFieldDialog::kDialogType)
