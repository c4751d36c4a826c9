#pragma once
// The medium gold pack row with room for one extra goods above the union gift, on a repeating
// count-down.

#include "View/Shop/MoneyPurchaseItem.h"

class MoneyTwoNormalPurchaseItem : public MoneyPurchaseItem {
public:
    ENGINE_CREATE_FUNC(MoneyTwoNormalPurchaseItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_normal_two_purchase_item.json";
    // The widgets the medium rows share.
    static constexpr Paths kPaths = {"img_goldtype", "lbl_name", "img_goldtype/lbl_description",
                                     "pnl_time_back/lbl_time"};

    bool init() override { return initItem(kLayoutFile, "MoneyTwoNormalPurchaseItem", kPaths); }

protected:
    void fillRewards() override;
};
