#include "View/Union/ChangeUnionRelationDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(ChangeUnionRelationDialog, ChangeUnionRelationDialog::kDialogType)
