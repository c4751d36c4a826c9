#include "View/Union/UnionDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void UnionDialog::prepareShow() { notePrepare({}); }

VH_REGISTER_DIALOG(UnionDialog, UnionDialog::kDialogType)
