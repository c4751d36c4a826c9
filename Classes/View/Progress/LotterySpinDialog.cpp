#include "View/Progress/LotterySpinDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void LotterySpinDialog::prepareShow() { notePrepare({}); }

VH_REGISTER_DIALOG(LotterySpinDialog, LotterySpinDialog::kDialogType)
