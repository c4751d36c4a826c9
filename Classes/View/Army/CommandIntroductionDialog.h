#pragma once
// What command does, opened from the hero attributes' help button.

#include "View/Army/IntroductionPopup.h"

class CommandIntroductionDialog : public IntroductionPopup {
public:
    ENGINE_CREATE_FUNC(CommandIntroductionDialog)
    static constexpr int kDialogType = -209;
    static constexpr const char* kLayoutFile = "TarnholtUI/city_recruithall_dlg_command_introduction_dlg.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
};
