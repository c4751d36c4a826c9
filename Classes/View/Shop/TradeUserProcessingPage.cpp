/*
 * Shows the current city's trades as a list and keeps it up to date. prepareShow and the sale
 * triggers lead to getCityTrade, which sends the request; onResponse sorts the reply into m_trades
 * and refreshView fits the rows to it. onItemEvent fills a row from m_trades by its index, so
 * m_trades has to be replaced before the view is refreshed. m_reloading is set from the request
 * until the reply or a timeout.
 */
#include "View/Shop/TradeUserProcessingPage.h"

#include <algorithm>

#include "Core/GameController.h"
#include "Net/AppMessage.h"
#include "Protocol/MarketMessages.h"
#include "View/Shop/CityTradeItem.h"
#include "View/Shop/MarketCommon.h"
#include "View/Shop/TradeWithUserPanel.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/ScreenRequests.h"
#include "View/Widget/WidgetLookup.h"

namespace {

const char* const kOwner = "TradeUserProcessingPage";
constexpr float kBackHeight = 670.f;

// Newest first by the key; equal keys keep their order.
template <class Key> void orderNewestFirst(std::vector<MemTrade>& group, Key key) {
    // The comparison has to be strict: stable_sort requires that neither of two equal keys comes
    // before the other.
    std::stable_sort(group.begin(), group.end(), [&key](const MemTrade& a, const MemTrade& b) { return key(a) > key(b); });
}

} // namespace

bool TradeUserProcessingPage::init() {
    if (!Layout::init()) return false;
    engine::ui::Widget* root = addBackAndLayout(kLayoutFile, kBackHeight);
    if (!root) return false;
    engine::ui::Widget* back = WidgetLookup::childAt(root, "pnl_back", kOwner);
    m_list = DynamicAnimateVListView::createWithConfig(0.f, 0.f, 0.f, DAVListStickTop);
    CityTradeItem* model = CityTradeItem::create();
    // The other methods use m_list without a null check, so a page without it must fail here.
    if (!back || !m_list || !model) return false;
    m_list->setSize(back->getSize());
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &TradeUserProcessingPage::onItemEvent);
    back->addChild(m_list);
    return true;
}

void TradeUserProcessingPage::onEnter() {
    TradeUserPageBase::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    bus->regTrigger(SellAccelerated, this, &TradeUserProcessingPage::onTriggerEvent);
    bus->regTrigger(SellEnded, this, &TradeUserProcessingPage::onTriggerEvent);
    bus->regTrigger(ResponseTimeOut, this, &TradeUserProcessingPage::onTriggerEvent);
}

void TradeUserProcessingPage::prepareShow() { getCityTrade(); }

void TradeUserProcessingPage::getCityTrade() {
    // A trigger that arrives during a reload is dropped, not queued.
    if (m_reloading) return;
    m_reloading = true;
    m_list->setEmptyPanelEnabled(false);
    ScreenRequests::ask(this, std::make_shared<Protocol::Market::DoGetCityTradeRequest>(MarketCommon::currentCityId()),
                        &TradeUserProcessingPage::onResponse);
}

std::vector<MemTrade> TradeUserProcessingPage::sortData(std::vector<MemTrade> trades) {
    const int city = MarketCommon::currentCityId();
    std::vector<MemTrade> running, waiting, bought;
    for (MemTrade& trade : trades) {
        // The group outranks the time. In city 7, an own trade with state 1 started at 100, an own
        // waiting one generated at 500 and one of city 9 started at 900 come out in just that
        // order, although the last is the newest.
        if (trade.cid != city) bought.push_back(trade);
        else if (trade.state == 1) running.push_back(trade);
        else waiting.push_back(trade);
    }
    const auto byStart = [](const MemTrade& trade) { return trade.starttime; };
    orderNewestFirst(running, byStart);
    orderNewestFirst(waiting, [](const MemTrade& trade) { return trade.generateTime; });
    orderNewestFirst(bought, byStart);
    running.insert(running.end(), waiting.begin(), waiting.end());
    running.insert(running.end(), bought.begin(), bought.end());
    return running;
}

void TradeUserProcessingPage::refreshView() {
    const int wanted = static_cast<int>(m_trades.size());
    while (m_list->getItemCount() < wanted) m_list->pushBackItem();
    while (m_list->getItemCount() > wanted) m_list->removeLastItem();
    // Rows that were kept may now stand for other trades, so the added ones are not enough: going
    // from 3 to 5 trades adds 2 rows and refreshes 5.
    for (int i = 0; i < wanted; ++i) m_list->forceRefreshItem(i);
    MarketCommon::showEmptyPanel(m_list, "market_ui_no_processing_trade");
}

void TradeUserProcessingPage::onItemEvent(DynamicAnimateVListView*, int index, engine::ui::Widget* row) {
    if (index < 0 || index >= static_cast<int>(m_trades.size())) return;
    if (auto* item = dynamic_cast<CityTradeItem*>(row)) item->prepareShow(m_trades[static_cast<std::size_t>(index)]);
}

void TradeUserProcessingPage::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (!message || message->getAction() != "doGetCityTrade") return;
    // Cleared before the error check, so a failed reply leaves the old rows in place but lets the
    // next reload start.
    m_reloading = false;
    auto* reply = dynamic_cast<Protocol::Market::DoGetCityTradeRespons*>(message.get());
    if (isError || !reply) return;
    m_trades = sortData(reply->tradingList);
    refreshView();
    if (auto* panel = dynamic_cast<TradeWithUserPanel*>(getParent()))
        panel->setQueueNumber(static_cast<int>(m_trades.size()));
}

void TradeUserProcessingPage::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    if (event == ResponseTimeOut) {
        m_reloading = false;
        return;
    }
    if (event == SellAccelerated || event == SellEnded) getCityTrade();
}
