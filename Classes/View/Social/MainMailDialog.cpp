#include "View/Social/MainMailDialog.h"

void MainMailDialog::prepareShow(int tab) { notePrepare({tab}); }
