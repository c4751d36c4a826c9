#include "View/Army/BarrackDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(BarrackDialog, BarrackDialog::kDialogType)
