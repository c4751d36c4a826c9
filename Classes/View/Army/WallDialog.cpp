/*
 * Registers the wall dialog by its type; its behaviour is inherited.
 */
#include "View/Army/WallDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(WallDialog, WallDialog::kDialogType)
