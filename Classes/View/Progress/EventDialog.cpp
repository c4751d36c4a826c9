#include "View/Progress/EventDialog.h"

void EventDialog::prepareShow() { notePrepare({}); }
