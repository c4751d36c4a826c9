#pragma once
// The small gold pack row: gold, picture, price and the union gift, without count-down.

#include "View/Shop/MoneyPurchaseItem.h"

class MoneyLowPurchaseItem : public MoneyPurchaseItem {
public:
    ENGINE_CREATE_FUNC(MoneyLowPurchaseItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_low_purchase_item.json";

    bool init() override {
        return initItem(kLayoutFile, "MoneyLowPurchaseItem", {"img_goldtype", nullptr, nullptr, nullptr});
    }

protected:
    bool hasCountdown() const override { return false; }
    void fillRewards() override;
};
