#include "View/Progress/TargetDialog.h"

void TargetDialog::prepareShow() { notePrepare({}); }
