#pragma once
// The featured gold pack row: its look by the pack's UI type, up to six extra goods (the rest
// behind a "more" entry that opens them all), and a count-down to the pack's expiry, or a cycle
// without one, that reloads the gold shop when it runs out.

#include "View/Shop/MoneyPurchaseItem.h"

class MoneyHighPurchaseItem : public MoneyPurchaseItem {
public:
    ENGINE_CREATE_FUNC(MoneyHighPurchaseItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_high_purchase_item.json";
    static constexpr int kShownGoods = 6;
    static constexpr int kBackMiddleCount = 7;

    bool init() override;
    // Types 1 to 3 change the pictures; other types keep the layout's.
    void refreshUIByType(int uiType);

    engine::ui::ImageView* getTopBar() const { return m_topBar; }
    engine::ui::ImageView* getBestValue() const { return m_bestValue; }

protected:
    void fillRewards() override;
    int initialRemaining(long long nowSeconds) const override;
    // At most once in the row's life, and never for a pack that has neither expiry nor cycle.
    void onCountdownEnd() override;
    void onRewardPanelTap() override;

private:
    engine::ui::ImageView* m_topBar = nullptr;
    engine::ui::ImageView* m_mainBottom = nullptr;
    engine::ui::ImageView* m_backTop = nullptr;
    engine::ui::ImageView* m_backBottom = nullptr;
    engine::ui::ImageView* m_backMiddle[kBackMiddleCount] = {};
    engine::ui::ImageView* m_bestValue = nullptr;
};
