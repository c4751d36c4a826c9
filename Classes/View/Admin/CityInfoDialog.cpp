#include "View/Admin/CityInfoDialog.h"

void CityInfoDialog::prepareShow() { notePrepare({}); }
