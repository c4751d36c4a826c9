#include "View/Progress/NobilityDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(NobilityDialog, NobilityDialog::kDialogType)
