// The processing page of the players' tab: the three groups of the city's trades, the rows'
// states, the count-down with its grace, one reload for any number of trades ending at once,
// the speed-up opened by type and the cancel request.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Model/GoodsRecords.h"
#include "Shop/MarketFixture.h"
#include "Util/TimeUtil.h"
#include "View/Shop/CityTradeItem.h"
#include "View/Shop/MarketAccelerateDialog.h"
#include "View/Shop/TradeUserProcessingPage.h"
#include "View/Shop/TradeWithUserPanel.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Drives the processing page through its panel and reads back the list, the row widgets, the bus
// events and the recorded requests. SetUp leaves the panel on the page it opens with; a test then
// feeds a trade list as a server reply, lets frames or seconds run, and checks what the page shows
// or sends. Rows are built while frames run, so tests reach them through a helper that waits.
// Requests and events pile up in recorders, so a test empties these before the step it wants to
// measure.
class TradeProcessingPage : public MarketFixture {
protected:
    void SetUp() override {
        MarketFixture::SetUp();
        setMarketLevel(4);
        panel = addUserPanel();
        ASSERT_NE(panel, nullptr);
        // Taken without a page switch, so every test here also rests on the panel opening with the
        // processing page. A failed ASSERT in SetUp keeps the test body from running, which is why
        // the tests use both pointers unchecked.
        page = dynamic_cast<TradeUserProcessingPage*>(panel->getCurrentPage());
        ASSERT_NE(page, nullptr);
    }
    // Answers the list request with trades the test builds itself. An empty array is a valid
    // answer and must clear the page.
    void feedTrades(const Json::Value& trades) {
        Json::Value data;
        data["tradingList"] = trades;
        reply("Market", "doGetCityTrade", Json::FastWriter().write(data));
        step(3);
    }
    // Joins the ids in the page's own order, as "5 2 7", so one string compare checks both content
    // and order.
    std::string ids() {
        std::string out;
        for (const MemTrade& trade : page->getTrades()) out += (out.empty() ? "" : " ") + std::to_string(trade.id);
        return out;
    }
    // Runs frames until the list has made the widget for this index, as it may not exist right
    // after a reply. When the wait runs out, or the widget has another type, the result is null,
    // so callers assert it before use.
    CityTradeItem* row(int index) {
        stepUntil([&] { return page->getList()->getCreatedWidgetAt(index) != nullptr; }, 30);
        return dynamic_cast<CityTradeItem*>(page->getList()->getCreatedWidgetAt(index));
    }
    TradeWithUserPanel* panel = nullptr;
    TradeUserProcessingPage* page = nullptr;
};

TEST_F(TradeProcessingPage, TradesComeInThreeGroups) {
    EXPECT_EQ(sentOf("Market.doGetCityTrade").size(), 1u) << "asked when the slide ends";
    feedMarket("cityTrades");
    // Own running by start, own others by creation, bought by start; each newest first.
    EXPECT_EQ(ids(), "5 2 7 4 1 6 3");
    EXPECT_EQ(page->getList()->getItemCount(), 7);
    // Trades of all three groups count, and the first number is not capped by the second.
    EXPECT_EQ(panel->getQueueLabel()->getStringValue(), "7/4");
    // Asks again before the empty reply is fed; the seven rows must go, not stay beside an empty
    // answer.
    page->getCityTrade();
    feedTrades(Json::Value(Json::arrayValue));
    EXPECT_EQ(page->getList()->getItemCount(), 0);
    EXPECT_TRUE(page->getList()->isEmptyPanelEnabled());
    EXPECT_EQ(panel->getQueueLabel()->getStringValue(), "0/4");
}

TEST_F(TradeProcessingPage, EqualTimesKeepTheRepliesOrderInEachGroup) {
    const int city = DataManager::getInstance()->getCurrentCityId();
    struct Row {
        int id, cid, state;
        long long starttime, generateTime;
    };
    // Ids 1, 3 and 7 share start 50 and must keep that order behind 2 with start 60; 4 and 6 tie
    // on creation, 5 and 8 on start. A sort that is not stable could swap such ties.
    const Row rows[] = {
        {1, city, 1, 50, 0},  {3, city, 1, 50, 0},  {2, city, 1, 60, 0}, {4, city, 0, 0, 9},
        {5, city + 1, 1, 7, 0}, {6, city, 0, 0, 9}, {7, city, 1, 50, 0}, {8, city + 1, 1, 7, 0},
    };
    std::vector<MemTrade> trades;
    for (const Row& r : rows) {
        MemTrade trade;
        trade.id = r.id;
        trade.cid = r.cid;
        trade.state = r.state;
        trade.starttime = r.starttime;
        trade.generateTime = r.generateTime;
        trades.push_back(trade);
    }
    std::string out;
    for (const MemTrade& trade : TradeUserProcessingPage::sortData(trades))
        out += (out.empty() ? "" : " ") + std::to_string(trade.id);
    EXPECT_EQ(out, "2 1 3 7 4 6 5 8");
}

TEST_F(TradeProcessingPage, RowsShowWaitingRunningAndBoughtTrades) {
    feedMarket("cityTrades");
    // The indexes follow from the order "5 2 7 4 1 6 3" of this reply, counted from 0, so a change
    // of the sort rule or of the fixture's trades moves them.
    CityTradeItem* waiting = row(4);  // id 1
    CityTradeItem* running = row(1);  // id 2
    CityTradeItem* bought = row(5);   // id 6
    ASSERT_TRUE(waiting && running && bought);
    EXPECT_EQ(waiting->getTrade().id, 1);
    EXPECT_EQ(waiting->getBarTimeLabel()->getStringValue(), "--");
    EXPECT_EQ(waiting->getTimeLabel()->getStringValue(), TimeUtil::formatTimeSecondsToDataTime(1699990000));
    EXPECT_EQ(waiting->getStateLabel()->getStringValue(), "Waiting");
    EXPECT_EQ(waiting->getStateLabel()->getColor(), engine::Color3B(0, 129, 6));
    // Cancel and speed-up exclude each other: the waiting trade can only be cancelled, the running
    // one only sped up.
    EXPECT_TRUE(waiting->getCancelButton()->isEnabled());
    EXPECT_FALSE(waiting->getBoostButton()->isEnabled());
    EXPECT_EQ(waiting->getAmountLabel()->getStringValue(), "1,500");
    EXPECT_EQ(waiting->getPriceLabel()->getStringValue(), "0.30");

    EXPECT_EQ(running->getStateLabel()->getStringValue(), "Selling");
    EXPECT_TRUE(running->getBoostButton()->isEnabled());
    EXPECT_FALSE(running->getCancelButton()->isEnabled());
    EXPECT_TRUE(running->getUnionIcon()->isVisible());
    EXPECT_FALSE(running->getBuyingPanel()->isVisible());

    EXPECT_EQ(bought->getStateLabel()->getStringValue(), "Buying");
    EXPECT_EQ(bought->getStateLabel()->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_TRUE(bought->getBuyingPanel()->isVisible());

    // Drops the requests made so far, so the check below sees what the click alone sends.
    sent->take();
    waiting->onButtonClick(waiting->getCancelButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sentOf("Market.cancelSell"),
              std::vector<std::string>{R"(Market.cancelSell {"cityId":205030,"tradeId":1})"});
}

TEST_F(TradeProcessingPage, ATradePastItsEndCountsTwoSecondsMoreThenReloadsOnce) {
    EventRecorder ended(bus());
    ended.listen({SellEnded});
    const long long now = nowSeconds();
    Json::Value trades(Json::arrayValue);
    trades.append(trade(31, 205030, 1, now - 100, now + 1));
    feedTrades(trades);
    CityTradeItem* item = row(0);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(ended.take().empty());
    // Two seconds of grace are added to the end: 1 + 2 = 3 seconds are left, and the bar stands at
    // 100 of 103 seconds, 97 percent. Without the grace it would be 100 of 101, 99 percent.
    EXPECT_EQ(item->getBar()->getPercent(), 97);
    EXPECT_EQ(item->getBarTimeLabel()->getStringValue(), "3s");
    // The page's first request for the list goes here, so one found later can only be the reload.
    sent->take();
    // One second past its end the trade still counts down.
    pass(2);
    EXPECT_EQ(item->getBarTimeLabel()->getStringValue(), "1s");
    EXPECT_TRUE(ended.take().empty());
    EXPECT_TRUE(sentOf("Market.doGetCityTrade").empty());
    pass(1);
    EXPECT_EQ(ended.take(), std::vector<std::string>{"SellEnded(31)"});
    EXPECT_EQ(sentOf("Market.doGetCityTrade").size(), 1u);
    // The reload brings the same trade back still running: it is not reported again.
    feedTrades(trades);
    // The returned trade is already past its end and grace, so without the rule of one report per
    // trade it would end and reload in a circle.
    pass(3);
    EXPECT_TRUE(ended.take().empty());
    EXPECT_TRUE(sentOf("Market.doGetCityTrade").empty());
}

TEST_F(TradeProcessingPage, ThreeTradesEndingTogetherReloadOnce) {
    EventRecorder ended(bus());
    ended.listen({SellEnded});
    const long long now = nowSeconds();
    Json::Value trades(Json::arrayValue);
    // An end at now - 2 has used up the grace already, so all three are due together.
    for (int id : {41, 42, 43}) trades.append(trade(id, 205030, 1, now - 200 + id, now - 2));
    // Emptied before the feed, not after it, because these trades may end as soon as they are
    // shown.
    sent->take();
    feedTrades(trades);
    for (int i = 0; i < 3; ++i) ASSERT_NE(row(i), nullptr);
    pass(3);
    std::vector<std::string> raised = ended.take();
    // The order of the three events is not part of the rule, so they are sorted before the
    // compare.
    std::sort(raised.begin(), raised.end());
    EXPECT_EQ(raised, (std::vector<std::string>{"SellEnded(41)", "SellEnded(42)", "SellEnded(43)"}));
    EXPECT_EQ(sentOf("Market.doGetCityTrade").size(), 1u);
    // A speed-up reloads once the reload is back; a reload that never came back frees the page.
    controller()->getLogicMessageController()->trigger(ResponseTimeOut, {"Market", "doGetCityTrade"});
    controller()->getLogicMessageController()->trigger(SellAccelerated);
    // The check above took the first reload out of the record, so this one comes from the
    // speed-up; a page still waiting for the lost reply would send none.
    EXPECT_EQ(sentOf("Market.doGetCityTrade").size(), 1u);
}

TEST_F(TradeProcessingPage, BoostOpensTheSpeedUpWithTheTrade) {
    feedMarket("cityTrades");
    CityTradeItem* running = row(1);
    ASSERT_NE(running, nullptr);
    running->onButtonClick(running->getBoostButton(), engine::ui::TouchEventType::ENDED);
    step(2);
    auto* speedUp = dynamic_cast<MarketAccelerateDialog*>(view()->getDialog(DialogTypes::kMarketAccelerate));
    ASSERT_NE(speedUp, nullptr);
    // The dialog must carry the whole trade, not just its id, so times and state are compared too.
    const MemTrade& opened = speedUp->getTrade();
    EXPECT_EQ(opened.id, 2);
    EXPECT_EQ(opened.endtime, 1700003600);
    EXPECT_EQ(opened.starttime, 1699999000);
    EXPECT_EQ(opened.state, 1);
    view()->removeAllDialogs();
    step(2);
}

} // namespace
} // namespace varnhelm::test
