#include "View/Admin/CollegeDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(CollegeDialog, CollegeDialog::kDialogType)
