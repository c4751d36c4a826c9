#include "View/Social/RankDialog.h"

void RankDialog::prepareShow() { notePrepare({}); }
