/*
 * Declares a popup whose single control is a close button; its type number also serves to register
 * it.
 */
#pragma once
// The page that explains the nobility ranks.

#include "Core/Dialog/PopupDialog.h"

class NobilityHelpDialog : public PopupDialog {
public:
    static constexpr int kDialogType = -205;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_nobility_dlg_help_dialog.json";

    ENGINE_CREATE_FUNC(NobilityHelpDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    engine::ui::Widget* getCloseButton() const { return m_close; }

private:
    // Found by init; onButtonClick compares the sender with it.
    engine::ui::Widget* m_close = nullptr;
};
