#pragma once
// The popup telling what a city's state means (moving, no war, protection, normal); the city
// cards and the player profile open it.

#include "Core/Dialog/PopupDialog.h"
#include "View/Widget/DialogTypes.h"

namespace engine::ui {
class Text;
}

enum warningDialogType {
    WarningDialogMoveCity = 0,
    WarningDialogNoWar = 1,
    WarningDialogProtect = 2,
    WarningDialogNormal = 3,
};

class SwitchCityWarningDialog : public PopupDialog {
public:
    ENGINE_CREATE_FUNC(SwitchCityWarningDialog)
    static constexpr int kDialogType = DialogTypes::kSwitchCityWarning;
    static constexpr const char* kLayoutFile = "TarnholtUI/switchcity_dialog_warning.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShowWith(const BundleData& args) override;
    void prepareShow(int type);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    engine::ui::Text* getTitle() const { return m_title; }
    engine::ui::Text* getContent() const { return m_content; }
    engine::ui::Text* getNote() const { return m_note; }

private:
    engine::ui::Text* m_title = nullptr;
    engine::ui::Text* m_content = nullptr;
    engine::ui::Text* m_note = nullptr;
};
