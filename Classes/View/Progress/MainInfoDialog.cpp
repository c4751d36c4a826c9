#include "View/Progress/MainInfoDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void MainInfoDialog::prepareShow() { notePrepare({}); }

VH_REGISTER_SHARED_DIALOG(MainInfoDialog, MainInfoDialog::kDialogType)
