#pragma once
// One of the city's running trades: its own offers (waiting for a buyer or on their way) and
// the offers it bought, with the count-down of a running one, its speed-up and the cancelling
// of an offer.

#include <memory>

#include "Model/GoodsRecords.h"
#include "ui/Layout.h"

class AppMessage;

namespace engine::ui {
class Button;
class ImageView;
class LoadingBar;
class Text;
} // namespace engine::ui

class CityTradeItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(CityTradeItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_market_dlg_tradewithuser_pnl_city_trade_item.json";
    static constexpr float kUpdateInterval = 1.f;
    // A trade counts this many seconds past its end before it is reported as ended.
    static constexpr int kGraceSeconds = 2;

    bool init() override;
    void onExit() override;

    void prepareShow(const MemTrade& trade);
    void update(float dt) override;
    // Opens the speed-up dialog with the row's trade.
    void boostTrade();
    void cancelTrade();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    const MemTrade& getTrade() const { return m_trade; }
    engine::ui::Text* getAmountLabel() const { return m_amount; }
    engine::ui::Text* getPriceLabel() const { return m_price; }
    engine::ui::Text* getTimeLabel() const { return m_time; }
    engine::ui::Text* getBarTimeLabel() const { return m_barTime; }
    engine::ui::LoadingBar* getBar() const { return m_bar; }
    engine::ui::Text* getStateLabel() const { return m_state; }
    engine::ui::Button* getBoostButton() const { return m_boost; }
    engine::ui::Button* getCancelButton() const { return m_cancel; }
    engine::ui::Widget* getBuyingPanel() const { return m_buying; }
    engine::ui::ImageView* getUnionIcon() const { return m_unionIcon; }

protected:
    engine::ui::Widget* createCloneInstance() override { return CityTradeItem::create(); }
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    MemTrade m_trade;
    // The trade id whose end this row has reported; a row reports each trade's end once.
    int m_endReportedId = 0;
    bool m_endReported = false;
    engine::ui::Text* m_amount = nullptr;
    engine::ui::Text* m_price = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::LoadingBar* m_bar = nullptr;
    engine::ui::Text* m_barTime = nullptr;
    engine::ui::Button* m_boost = nullptr;
    engine::ui::Button* m_cancel = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_state = nullptr;
    engine::ui::ImageView* m_unionIcon = nullptr;
    engine::ui::Widget* m_buying = nullptr;
};
