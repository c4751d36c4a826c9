#pragma once
// One speed-up goods of the speed-up dialog: name, description, the number owned, and a use
// button while one is owned or a buy button with the shop's price otherwise.

#include "View/Dialog/GoodsBoostRow.h"

class ProgressBoostItem : public GoodsBoostRow {
public:
    ENGINE_CREATE_FUNC(ProgressBoostItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_progress_boost_dialog_goods_item.json";

    bool init() override { return initRow(kLayoutFile, "ProgressBoostItem"); }

protected:
    engine::ui::Widget* createCloneInstance() override { return ProgressBoostItem::create(); }
    void onUse() override;
    void onBuy() override;
};
