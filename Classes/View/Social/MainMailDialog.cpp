#include "View/Social/MainMailDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void MainMailDialog::prepareShow(int tab) { notePrepare({tab}); }

VH_REGISTER_DIALOG(MainMailDialog, MainMailDialog::kDialogType)
