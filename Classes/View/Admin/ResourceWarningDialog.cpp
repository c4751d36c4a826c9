#include "View/Admin/ResourceWarningDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void ResourceWarningDialog::prepareShow() { notePrepare({}); }

VH_REGISTER_DIALOG(ResourceWarningDialog, ResourceWarningDialog::kDialogType)
