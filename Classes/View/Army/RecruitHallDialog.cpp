#include "View/Army/RecruitHallDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(RecruitHallDialog, RecruitHallDialog::kDialogType)
