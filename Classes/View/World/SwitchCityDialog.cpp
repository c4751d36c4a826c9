#include "View/World/SwitchCityDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void SwitchCityDialog::prepareShow() { notePrepare({}); }

VH_REGISTER_DIALOG(SwitchCityDialog, SwitchCityDialog::kDialogType)
