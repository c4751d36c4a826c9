#include "View/Battle/BattleStrategyControlDialog.h"

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"

void BattleStrategyControlDialog::prepareShowWith(const BundleData& args) {
    prepareShow(args.getInt("battleId"));
}

VH_REGISTER_DIALOG(BattleStrategyControlDialog, BattleDialogTypeStrategyControl)
