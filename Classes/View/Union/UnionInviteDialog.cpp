#include "View/Union/UnionInviteDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(UnionInviteDialog, UnionInviteDialog::kDialogType)
