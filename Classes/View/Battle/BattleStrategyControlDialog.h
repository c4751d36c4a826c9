#pragma once
// The live battle, in the least form the city needs: its dialog type, so the city knows a
// battle is open (no level-up banner then), and the battle it was opened for. The battle screen
// itself is the battle's own work.

#include "View/Battle/BattleDialogTypes.h"
#include "Core/Dialog/BaseDialog.h"

class BattleStrategyControlDialog : public BaseDialog {
public:
    ENGINE_CREATE_FUNC(BattleStrategyControlDialog)
    int getDialogType() override { return BattleDialogTypeStrategyControl; }

    void prepareShow(int battleId) { m_battleId = battleId; }
    // "battleId": prepareShow.
    void prepareShowWith(const BundleData& args) override;
    int getBattleId() const { return m_battleId; }

private:
    int m_battleId = 0;
};
