#pragma once
// The small popup the food reminder opens: food production is below what the army eats.

#include "Core/Dialog/PopupDialog.h"

namespace engine::ui {
class Widget;
}

class FoodWarningDialog : public PopupDialog {
public:
    static constexpr int kDialogType = -203;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_resource_food_low_dialog.json";

    ENGINE_CREATE_FUNC(FoodWarningDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    engine::ui::Widget* getCloseButton() const { return m_close; }

private:
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    engine::ui::Widget* m_close = nullptr;
};
