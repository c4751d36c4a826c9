/*
 * Narrows ModifyUnionTextDialog to the announcement: editsIntro() answers false, and successKey()
 * names the text for a successful change.
 */
#pragma once
// Changing the union's announcement; the introduction travels as received.

#include "View/Union/InfoUnionEditDialog.h"

class ModifyUnionAnnounceDialog : public ModifyUnionTextDialog {
public:
    static constexpr int kDialogType = -165;

    ENGINE_CREATE_FUNC(ModifyUnionAnnounceDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }

protected:
    bool editsIntro() const override { return false; }
    const char* successKey() const override { return "union_info_modify_announce_success"; }
};
