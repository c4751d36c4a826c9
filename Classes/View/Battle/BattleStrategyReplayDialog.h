#pragma once
// The battle replay, in the least form the city needs: its dialog type, so the city knows a
// replay is open (no level-up banner then). The replay itself is the battle's own work.

#include "View/Battle/BattleDialogTypes.h"
#include "Core/Dialog/BaseDialog.h"

class BattleStrategyReplayDialog : public BaseDialog {
public:
    ENGINE_CREATE_FUNC(BattleStrategyReplayDialog)
    int getDialogType() override { return BattleDialogTypeStrategyReplay; }
};
