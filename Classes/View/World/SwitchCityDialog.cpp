#include "View/World/SwitchCityDialog.h"

void SwitchCityDialog::prepareShow() { notePrepare({}); }
