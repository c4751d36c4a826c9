#include "View/Admin/CitySummaryInfoDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_SHARED_DIALOG(CitySummaryInfoDialog, CitySummaryInfoDialog::kDialogType)
