#include "View/Progress/MainInfoDialog.h"

void MainInfoDialog::prepareShow() { notePrepare({}); }
