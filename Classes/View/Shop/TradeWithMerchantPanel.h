#pragma once
// The merchant tab of the market: food, wood, rock and iron bought for the city's gold or sold
// for gold at fixed prices, in one trade no larger than the market's limit. The first trade on a
// device asks for a confirmation once.

#include <memory>

#include "Core/Dialog/CommonWarningDialog.h"
#include "View/Dialog/BuildingTabPanel.h"
#include "View/Shop/MarketCommon.h"
#include "View/Shop/TradeWithMerchantItem.h"

class AppMessage;

namespace engine::ui {
class Button;
class ListView;
class Text;
} // namespace engine::ui

class TradeWithMerchantPanel : public BuildingTabPanel {
public:
    ENGINE_CREATE_FUNC(TradeWithMerchantPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_market_dlg_tradewithmerchant_pnl.json";
    static constexpr float kUpdateInterval = 0.5f;

    bool init() override;
    void prepareShow(int buildingId) override;

    void switchToMode(MarketTradeMode mode);
    void initTradeListView();
    TradeWithMerchantItem* getTradeWithMerchantItemByResourceType(ResourceType type) const;
    void onResourceCountChange(TradeWithMerchantItem* row);
    void doBuyFromMerchant();
    void doSellToMerchant();
    void showWarningDialog();
    void onWarningEvent(engine::Ref* sender, WarningDialogEventType event);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void update(float dt) override;

    MarketTradeMode getMode() const { return m_mode; }
    bool isOverLimit() const { return m_overLimit; }
    engine::ui::Button* getBuyButton() const { return m_buyTab; }
    engine::ui::Button* getSellButton() const { return m_sellTab; }
    engine::ui::Button* getTradeButton() const { return m_trade; }
    engine::ui::Text* getTotalLabel() const { return m_total; }
    engine::ui::Text* getLimitLabel() const { return m_limit; }
    engine::ui::ListView* getList() const { return m_list; }
    const MarketCommon::ResourceLabels& getResourceLabels() const { return m_resources; }

private:
    // The counts of food, wood, rock and iron, as the requests carry them.
    void sendTrade();

    int m_buildingId = 0;
    MarketTradeMode m_mode = MarketTradeBuy;
    bool m_overLimit = false;
    engine::ui::Button* m_buyTab = nullptr;
    engine::ui::Button* m_sellTab = nullptr;
    engine::ui::Button* m_trade = nullptr;
    engine::ui::Text* m_tradeTitle = nullptr;
    engine::ui::ListView* m_list = nullptr;
    engine::ui::Text* m_total = nullptr;
    engine::ui::Text* m_limit = nullptr;
    MarketCommon::ResourceLabels m_resources;
};
