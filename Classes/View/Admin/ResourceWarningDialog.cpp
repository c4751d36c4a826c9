#include "View/Admin/ResourceWarningDialog.h"

void ResourceWarningDialog::prepareShow() { notePrepare({}); }
