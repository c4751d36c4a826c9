#include "View/Progress/SignDialog.h"

void SignDialog::prepareShow() { notePrepare({}); }
