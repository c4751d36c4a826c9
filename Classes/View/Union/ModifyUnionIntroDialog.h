/*
 * Narrows ModifyUnionTextDialog to the introduction, with editsIntro() answering true.
 */
#pragma once
// Changing the union's introduction; the announcement travels as received.

#include "View/Union/InfoUnionEditDialog.h"

class ModifyUnionIntroDialog : public ModifyUnionTextDialog {
public:
    // ShareUnionDialog uses -166 as well, so the type alone does not tell the two apart.
    static constexpr int kDialogType = -166;

    ENGINE_CREATE_FUNC(ModifyUnionIntroDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }

protected:
    bool editsIntro() const override { return true; }
    const char* successKey() const override { return "union_info_modify_intro_success"; }
};
