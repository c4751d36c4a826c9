#pragma once
// The troop dispatch tips: a pop-up with a box that stops the tips button from showing again.

#include "Core/Dialog/PopupDialog.h"

namespace engine::ui {
class Button;
class CheckBox;
} // namespace engine::ui

class StartTroopsTipsDialog : public PopupDialog {
public:
    ENGINE_CREATE_FUNC(StartTroopsTipsDialog)
    static constexpr int kDialogType = -223;
    static constexpr const char* kLayoutFile = "TarnholtUI/city_ground_dlg_army_pnl_starttroop_tips_dlg.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShow() {}
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType type);

    engine::ui::Button* getCloseButton() const { return m_close; }
    engine::ui::CheckBox* getNotShowBox() const { return m_notShow; }

private:
    engine::ui::Button* m_close = nullptr;
    engine::ui::CheckBox* m_notShow = nullptr;
};
