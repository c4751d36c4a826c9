#include "View/Union/ChooseFlagDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(ChooseFlagDialog, ChooseFlagDialog::kDialogType)
