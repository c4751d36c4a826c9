#include "View/Progress/LotterySpinDialog.h"

void LotterySpinDialog::prepareShow() { notePrepare({}); }
