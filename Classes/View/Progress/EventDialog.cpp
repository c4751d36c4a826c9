#include "View/Progress/EventDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void EventDialog::prepareShow() { notePrepare({}); }

VH_REGISTER_DIALOG(EventDialog, EventDialog::kDialogType)
