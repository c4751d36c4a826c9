#include "View/Shop/MoneyShopDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(MoneyShopDialog, MoneyShopDialog::kDialogType)
