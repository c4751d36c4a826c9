#pragma once
// One buffer goods offer of the reward dialog in buffer mode: used on the hero when owned,
// bought one at a time when not. The replies go to the open reward dialog.

#include "Model/GoodsRecords.h"
#include "Model/MemHero.h"
#include "View/Army/GoodsOfferRow.h"

class HeroBufferGoodItem : public GoodsOfferRow {
public:
    ENGINE_CREATE_FUNC(HeroBufferGoodItem)

    bool init() override { return initRow("HeroBufferGoodItem"); }
    engine::ui::Widget* createCloneInstance() override { return HeroBufferGoodItem::create(); }

    void prepareShow(int cityId, int heroId, const MemLargessInfo* offer);
    void setCorrespondsShopInfo(const MemShopInfo* entry);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) override;

    const MemLargessInfo& getInfo() const { return m_info; }
    const MemShopInfo& getShopInfo() const { return m_offer; }

private:
    MemLargessInfo m_info;
    MemShopInfo m_offer;
};
