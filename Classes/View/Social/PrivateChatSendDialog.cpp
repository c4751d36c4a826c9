#include "View/Social/PrivateChatSendDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(PrivateChatSendDialog, PrivateChatSendDialog::kDialogType)
