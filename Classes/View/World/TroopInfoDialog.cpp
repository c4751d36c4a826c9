#include "View/World/TroopInfoDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void TroopInfoDialog::prepareShow(int tab) { notePrepare({tab}); }

VH_REGISTER_DIALOG(TroopInfoDialog, TroopInfoDialog::kDialogType)
