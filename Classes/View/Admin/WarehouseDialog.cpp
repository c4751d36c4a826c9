#include "View/Admin/WarehouseDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(WarehouseDialog, WarehouseDialog::kDialogType)
