#include "View/Progress/TaskDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(TaskDialog, TaskDialog::kDialogType)
