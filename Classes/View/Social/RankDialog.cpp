#include "View/Social/RankDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void RankDialog::prepareShow() { notePrepare({}); }

VH_REGISTER_DIALOG(RankDialog, RankDialog::kDialogType)
