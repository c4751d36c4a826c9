#pragma once
// The popup that tells the player that gold is short and leads to the gold shop.

#include "Core/Dialog/PopupDialog.h"
#include "View/Widget/DialogTypes.h"

namespace engine::ui {
class Button;
}

class NoEnoughGoldDialog : public PopupDialog {
public:
    ENGINE_CREATE_FUNC(NoEnoughGoldDialog)

    static constexpr int kDialogType = DialogTypes::kNoEnoughGold;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_money_shop_no_enough_money_dlg.json";

    // The handlers' not-enough-gold hook shows this popup.
    static void installAsHandlerHook();

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    engine::ui::Button* getCloseButton() const { return m_close; }
    engine::ui::Button* getBuyButton() const { return m_buy; }

private:
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_buy = nullptr;
};
