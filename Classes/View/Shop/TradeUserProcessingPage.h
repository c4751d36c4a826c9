#pragma once
// The processing page of the players' tab: the city's running trades, its own offers first,
// then those waiting for a buyer, then the offers it bought. The list reloads when a trade ends
// or is sped up, at most one reload at a time.

#include <memory>
#include <vector>

#include "Model/GoodsRecords.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Shop/TradeUserPageBase.h"

class AppMessage;
class DynamicAnimateVListView;

class TradeUserProcessingPage : public TradeUserPageBase {
public:
    ENGINE_CREATE_FUNC(TradeUserProcessingPage)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_market_dlg_tradewithuser_pnl_processing_page.json";

    bool init() override;
    void onEnter() override;
    TradeUserPageType getPageType() const override { return TradeUserPageProcessing; }
    void prepareShow() override;

    // Reloads the city's trades unless a reload is already on its way.
    void getCityTrade();
    static std::vector<MemTrade> sortData(std::vector<MemTrade> trades);
    void refreshView();
    void onItemEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    // 112 and 113 reload; 39 ends the reload that never came back.
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    const std::vector<MemTrade>& getTrades() const { return m_trades; }
    DynamicAnimateVListView* getList() const { return m_list; }
    bool isReloading() const { return m_reloading; }

private:
    std::vector<MemTrade> m_trades;
    DynamicAnimateVListView* m_list = nullptr;
    bool m_reloading = false;
};
