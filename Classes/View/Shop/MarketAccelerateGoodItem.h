#pragma once
// The one row of the market speed-up: the speed-up goods with the number owned, used on the
// trade while one is owned, bought from the shop for gold otherwise.

#include "Model/GoodsRecords.h"
#include "View/Dialog/GoodsBoostRow.h"

class MarketAccelerateGoodItem : public GoodsBoostRow {
public:
    ENGINE_CREATE_FUNC(MarketAccelerateGoodItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_cityinfo_ui_resource_boost_dlg_boost_item.json";

    bool init() override { return initRow(kLayoutFile, "MarketAccelerateGoodItem"); }
    void prepareShow(const MemGood* goods, const MemTrade* trade);

    const MemTrade& getTrade() const { return m_trade; }

protected:
    engine::ui::Widget* createCloneInstance() override { return MarketAccelerateGoodItem::create(); }
    // Both send whether or not the dialog is open; only an open dialog listens for the reply.
    void onUse() override;
    void onBuy() override;

private:
    MemTrade m_trade;
};
