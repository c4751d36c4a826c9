#include "View/Social/FriendDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void FriendDialog::prepareShow() { notePrepare({}); }

VH_REGISTER_DIALOG(FriendDialog, FriendDialog::kDialogType)
