#include "View/Shop/MarketDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(MarketDialog, MarketDialog::kDialogType)
