/*
 * Registers the recall help popup under its own dialog type.
 */
#include "View/Army/RecallHeroIntroductionDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(RecallHeroIntroductionDialog, RecallHeroIntroductionDialog::kDialogType)
