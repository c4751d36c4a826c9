#include "View/Battle/BattleStrategyGuideDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void BattleStrategyGuideDialog::prepareShowGuide(int cityId) { notePrepare({cityId}); }

VH_REGISTER_DIALOG(BattleStrategyGuideDialog, BattleStrategyGuideDialog::kDialogType)
