#pragma once
// One offer of the buy page: amount, unit price, transport time to the player's city, the
// seller and the seller's union. A tap tells every row (event 123) which one is chosen.

#include "Model/GoodsRecords.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class BuyTradeItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(BuyTradeItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_market_dlg_tradewithuser_pnl_item.json";
    static constexpr float kNameGap = 5.f;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void prepareShow(const MemSellTrade& trade, int index, int rowCount);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    // The straight-line distance in tiles between the player's city and the city of that id
    // (y · 1000 + x), and the transport time over it in seconds, before truncation.
    static float distanceTo(int cityId);
    static float transportSeconds(int cityId);

    const MemSellTrade& getTrade() const { return m_trade; }
    int getIndex() const { return m_index; }
    engine::ui::Text* getLabel(const char* name) const;
    engine::ui::ImageView* getSelectImage() const { return m_select; }
    engine::ui::ImageView* getUnionIcon() const { return m_unionIcon; }
    engine::ui::ImageView* getIcon() const { return m_icon; }

protected:
    engine::ui::Widget* createCloneInstance() override { return BuyTradeItem::create(); }
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    MemSellTrade m_trade;
    int m_index = -1;
    int m_rowCount = 0;
    engine::ui::Text* m_amount = nullptr;
    engine::ui::Text* m_price = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::ImageView* m_select = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::ImageView* m_unionIcon = nullptr;
    engine::ui::Text* m_unionTitle = nullptr;
    engine::ui::Text* m_sellerTitle = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_union = nullptr;
};
