#include "View/Battle/BattleStrategyGuideDialog.h"

void BattleStrategyGuideDialog::prepareShowGuide(int cityId) { notePrepare({cityId}); }
