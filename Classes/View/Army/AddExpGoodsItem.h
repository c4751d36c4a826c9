#pragma once
// One experience book kind of the experience dialog: used when owned, bought (at the offer's
// price) when not. The replies go to the open experience dialog.

#include "Model/GoodsRecords.h"
#include "View/Army/GoodsOfferRow.h"

class AddExpGoodsItem : public GoodsOfferRow {
public:
    ENGINE_CREATE_FUNC(AddExpGoodsItem)

    bool init() override { return initRow("AddExpGoodsItem"); }
    engine::ui::Widget* createCloneInstance() override { return AddExpGoodsItem::create(); }

    void prepareShow(int cityId, int hid, const MemGood* goods);
    void setCorrespondsShopInfo(const MemShopInfo* offer);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) override;

    const MemGood& getGoods() const { return m_goods; }
    const MemShopInfo& getShopInfo() const { return m_offer; }

private:
    MemGood m_goods;
    MemShopInfo m_offer;
};
