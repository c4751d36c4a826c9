#pragma once
// The strip at the top of full-screen dialogs: a back button, the title and, when asked, the
// player's gold with a button that opens the gold shop.

#include <string>

#include "Base/Hook.h"
#include "ui/Layout.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class UISoundButton;

class GeneralTitleBar : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(GeneralTitleBar)

    static constexpr const char* kBackSound = "music/click_back.ogg";

    // Opens the gold shop; the shop installs itself here. Not installed: the tap only logs.
    static Hook<void()> moneyShopOpener;

    bool init() override;
    void update(float dt) override;

    void setText(const std::string& title);
    // The owning dialog connects its own handler; the bar does nothing on back.
    UISoundButton* getButtonBack() const { return m_back; }
    void toggleInAppPurchaseBtn(bool shown);
    bool isInAppPurchaseShown() const { return m_purchaseShown; }

    engine::ui::Text* getTitleLabel() const { return m_title; }
    engine::ui::Button* getPurchaseButton() const { return m_purchase; }
    engine::ui::Text* getMoneyLabel() const { return m_money; }

protected:
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

private:
    UISoundButton* m_back = nullptr;
    engine::ui::Text* m_title = nullptr;
    engine::ui::Button* m_purchase = nullptr;
    engine::ui::Text* m_money = nullptr;
    bool m_purchaseShown = false;
};
