#include "View/Union/UnionJionDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void UnionJionDialog::prepareShow() { notePrepare({}); }

VH_REGISTER_DIALOG(UnionJionDialog, UnionJionDialog::kDialogType)
