#pragma once
// How calling back a hero works, opened from the recall tab's help button.

#include "View/Army/IntroductionPopup.h"

class RecallHeroIntroductionDialog : public IntroductionPopup {
public:
    ENGINE_CREATE_FUNC(RecallHeroIntroductionDialog)
    static constexpr int kDialogType = -212;
    static constexpr const char* kLayoutFile = "TarnholtUI/city_recruithall_dlg_recall_hero_introduction_dlg.json";

    bool init() override { return initIntroduction(kLayoutFile, "RecallHeroIntroductionDialog") != nullptr; }
    int getDialogType() override { return kDialogType; }
};
