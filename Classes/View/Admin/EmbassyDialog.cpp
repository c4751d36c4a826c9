#include "View/Admin/EmbassyDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(EmbassyDialog, EmbassyDialog::kDialogType)
