#include "View/Shop/MainGoodsDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void MainGoodsDialog::prepareShow(int tab, int catalog) { notePrepare({tab, catalog}); }

VH_REGISTER_DIALOG(MainGoodsDialog, MainGoodsDialog::kDialogType)
