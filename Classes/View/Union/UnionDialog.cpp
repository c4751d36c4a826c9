#include "View/Union/UnionDialog.h"

void UnionDialog::prepareShow() { notePrepare({}); }
