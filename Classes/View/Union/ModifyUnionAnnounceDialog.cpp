/*
 * Sets the shared text editor up for the announcement: the length limit, the right involved and
 * the description key.
 */
#include "View/Union/ModifyUnionAnnounceDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Util/UnionUtil.h"

bool ModifyUnionAnnounceDialog::init() {
    if (!InfoUnionEditDialog::init()) return false;
    setMaxLength(kMaxLength);
    setPurpose(UnionRightChangeAnnounce, "union_info_announce_des");
    return true;
}

VH_REGISTER_DIALOG(ModifyUnionAnnounceDialog, ModifyUnionAnnounceDialog::kDialogType)
