#include "View/Union/UnionBenefitDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void UnionBenefitDialog::prepareShow() { notePrepare({}); }

VH_REGISTER_DIALOG(UnionBenefitDialog, UnionBenefitDialog::kDialogType)
