#pragma once
// One item of the production boost dialog: used at once when owned, bought from the shop
// otherwise.

#include "View/Dialog/GoodsBoostRow.h"

class ResourceBoostItem : public GoodsBoostRow {
public:
    ENGINE_CREATE_FUNC(ResourceBoostItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_cityinfo_ui_resource_boost_dlg_boost_item.json";

    bool init() override { return initRow(kLayoutFile, "ResourceBoostItem"); }

protected:
    engine::ui::Widget* createCloneInstance() override { return ResourceBoostItem::create(); }
    // Both send whether or not the dialog is open; only an open dialog listens for the reply.
    void onUse() override;
    void onBuy() override;
};
