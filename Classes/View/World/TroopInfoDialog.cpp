#include "View/World/TroopInfoDialog.h"

void TroopInfoDialog::prepareShow(int tab) { notePrepare({tab}); }
