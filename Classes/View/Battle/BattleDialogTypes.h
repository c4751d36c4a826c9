/*
 * Numbers the battle strategy dialogs for lookup by type: three values come from DialogTypes, the
 * other three are negative literals fixed here.
 */
#pragma once
// Dialog types of the battle screens.

#include "View/Widget/DialogTypes.h"

enum BattleDialogType {
    BattleDialogTypeStrategyControl = DialogTypes::kBattleStrategyControl,
    BattleDialogTypeStrategyReplay = DialogTypes::kBattleStrategyReplay,
    BattleDialogTypeStrategyResult = -66,
    BattleDialogTypeStrategyLog = -67,
    BattleDialogTypeStrategyCaptiveHero = -68,
    BattleDialogTypeStrategyGuide = DialogTypes::kBattleStrategyGuide,
};
