#include "View/Admin/CityInfoDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void CityInfoDialog::prepareShow() { notePrepare({}); }

VH_REGISTER_DIALOG(CityInfoDialog, CityInfoDialog::kDialogType)
