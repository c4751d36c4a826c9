#include "View/Social/UserRankInfoDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_SHARED_DIALOG(UserRankInfoDialog, UserRankInfoDialog::kDialogType)
