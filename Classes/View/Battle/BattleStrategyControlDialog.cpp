#include "View/Battle/BattleStrategyControlDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(BattleStrategyControlDialog, BattleDialogTypeStrategyControl)
