#include "View/Union/UnionEventDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(UnionEventDialog, UnionEventDialog::kDialogType)
