#include "View/Union/ModifyUnionIntroDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_SHARED_DIALOG(ModifyUnionIntroDialog, ModifyUnionIntroDialog::kDialogType)
