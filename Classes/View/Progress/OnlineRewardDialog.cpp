#include "View/Progress/OnlineRewardDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void OnlineRewardDialog::prepareShow() { notePrepare({}); }

VH_REGISTER_DIALOG(OnlineRewardDialog, OnlineRewardDialog::kDialogType)
