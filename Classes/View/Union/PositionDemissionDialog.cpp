#include "View/Union/PositionDemissionDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(PositionDemissionDialog, PositionDemissionDialog::kDialogType)
