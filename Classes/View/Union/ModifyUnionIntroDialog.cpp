/*
 * Prepares the shared editor for the introduction; a failed base init() stops it before any
 * setting is made.
 */
#include "View/Union/ModifyUnionIntroDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Util/UnionUtil.h"

bool ModifyUnionIntroDialog::init() {
    if (!InfoUnionEditDialog::init()) return false;
    setMaxLength(kMaxLength);
    setPurpose(UnionRightChangeIntro, "union_info_intro_des");
    return true;
}

VH_REGISTER_SHARED_DIALOG(ModifyUnionIntroDialog, ModifyUnionIntroDialog::kDialogType)
