#include "View/Union/ModifyUnionAnnounceDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(ModifyUnionAnnounceDialog, ModifyUnionAnnounceDialog::kDialogType)
