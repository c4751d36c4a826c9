#pragma once
// The medium gold pack row with room for up to three extra goods and the union gift, on a
// repeating count-down.

#include "View/Shop/MoneyTwoNormalPurchaseItem.h"

class MoneyThreeNormalPurchaseItem : public MoneyPurchaseItem {
public:
    ENGINE_CREATE_FUNC(MoneyThreeNormalPurchaseItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_normal_three_purchase_item.json";

    bool init() override {
        return initItem(kLayoutFile, "MoneyThreeNormalPurchaseItem", MoneyTwoNormalPurchaseItem::kPaths);
    }

protected:
    void fillRewards() override;
};
