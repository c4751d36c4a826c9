#include "View/Progress/OnlineRewardDialog.h"

void OnlineRewardDialog::prepareShow() { notePrepare({}); }
