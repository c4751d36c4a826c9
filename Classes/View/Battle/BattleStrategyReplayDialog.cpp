#include "View/Battle/BattleStrategyReplayDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(BattleStrategyReplayDialog, BattleDialogTypeStrategyReplay)
