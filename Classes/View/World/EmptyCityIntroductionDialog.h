#pragma once
// How a further city is founded; the empty city cards and free plain ground open it.

#include "Core/Dialog/PopupDialog.h"

class EmptyCityIntroductionDialog : public PopupDialog {
public:
    ENGINE_CREATE_FUNC(EmptyCityIntroductionDialog)
    static constexpr int kDialogType = -207;
    static constexpr const char* kLayoutFile = "TarnholtUI/switchcity_dialog_build_new_city.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
};
