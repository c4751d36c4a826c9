#pragma once
// Dialog types of the battle screens.

enum BattleDialogType {
    BattleDialogTypeStrategyControl = -64,
    BattleDialogTypeStrategyReplay = -65,
};
