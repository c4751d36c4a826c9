#include "View/Shop/MainGoodsDialog.h"

void MainGoodsDialog::prepareShow(int tab, int catalog) { notePrepare({tab, catalog}); }
