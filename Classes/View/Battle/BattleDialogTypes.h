#pragma once
// Dialog types of the battle screens.

#include "View/Widget/DialogTypes.h"

enum BattleDialogType {
    BattleDialogTypeStrategyControl = DialogTypes::kBattleStrategyControl,
    BattleDialogTypeStrategyReplay = DialogTypes::kBattleStrategyReplay,
};
