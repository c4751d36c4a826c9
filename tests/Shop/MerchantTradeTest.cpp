// Trade with the merchant: the maxima by gold, stock and the market's limit, gold rounded up,
// the limit checked on the total, typed counts clamped, the first trade confirmed once, and
// the rows back to 0 after a trade.

#include <gtest/gtest.h>

#include "Base/LocalStoreManager.h"
#include "Core/Dialog/CommonWarningDialog.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Shop/MarketFixture.h"
#include "View/Shop/MarketDialog.h"
#include "View/Shop/TradeWithMerchantPanel.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "common/ReplyFeeder.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Works on the merchant panel inside an opened market dialog. Rows are filled by typing, the panel
// is clicked, and the recorder, the labels and the stored first-trade flag are checked.
class MerchantTrade : public MarketFixture {
protected:
    // Resources are set before this call, since the rows take their maxima from them. Requests
    // sent while opening are dropped, so a test sees only its own trades. Null when the dialog or
    // the merchant panel does not come up.
    TradeWithMerchantPanel* open(int level) {
        setMarketLevel(level);
        MarketDialog* dialog = openMarket();
        if (!dialog) return nullptr;
        dialog->switchToTab(MarketDialog::kMerchantPanel);
        step(2);
        sent->take();
        return dynamic_cast<TradeWithMerchantPanel*>(dialog->getCurrentTabPanel());
    }
    // Tests read the count and the gold right after this without stepping a frame, so the row has
    // to answer the text change at once.
    static void type(TradeWithMerchantItem* row, const std::string& text) {
        ASSERT_NE(row, nullptr);
        row->getInput()->setText(text, true);
    }
    // False when nothing is stored, which is the state that makes the first trade ask.
    static bool stored() {
        return LocalStoreManager::getInstance()->getBoolean(StoreKey::IS_TRADE_WITH_MERCHANT, false);
    }
    CommonWarningDialog* warning() { return topDialogOf<CommonWarningDialog>(); }
};

TEST_F(MerchantTrade, MaximaFollowGoldStockRateAndLimit) {
    struct Case {
        const char* name;
        int level;
        double gold, food, iron;
        ResourceType type;
        MarketTradeMode mode;
        long long max;
    };
    // At level 1 the market trades up to 100000 gold. Food costs 0.1, so 100000 gold buys 1000000
    // and 40000 gold buys 400000; iron costs 0.25, so the limit ends at 400000. Selling is bounded
    // by the stock, 5000 food, or by the same limit, 400000 of 900000 iron.
    const Case cases[] = {
        {"food with more gold than the limit", 1, 250000, 0, 0, ResourceFood, MarketTradeBuy, 1000000},
        {"food with less gold than the limit", 1, 40000, 0, 0, ResourceFood, MarketTradeBuy, 400000},
        {"iron with more gold than the limit", 1, 250000, 0, 0, ResourceIron, MarketTradeBuy, 400000},
        {"rock at level 2", 2, 250000, 0, 0, ResourceRock, MarketTradeBuy, 1000000},
        {"selling less food than the limit", 1, 0, 5000, 0, ResourceFood, MarketTradeSell, 5000},
        {"selling more iron than the limit", 1, 0, 0, 900000, ResourceIron, MarketTradeSell, 400000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setMarketLevel(c.level);
        setCityResources(c.gold, c.food, 0, 0, c.iron);
        // A row works without a panel here. Level and resources are in place before it is
        // prepared, and each case gets a new row that starts at a count of 0.
        TradeWithMerchantItem* row = TradeWithMerchantItem::create();
        ASSERT_NE(row, nullptr);
        row->prepareShow(c.type, c.mode);
        EXPECT_EQ(row->getMaxCount(), c.max);
        EXPECT_EQ(row->getMaxLabel()->getStringValue(), std::to_string(c.max));
        EXPECT_EQ(row->getCount(), 0);
    }
}

TEST_F(MerchantTrade, GoldIsRoundedUp) {
    struct Case {
        long long count;
        ResourceType type;
        long long gold;
    };
    // 1234 food cost 123.4 and become 124; 7 iron cost 1.75 and become 2. Exact products such as
    // 10 food for 1 gold must not be pushed up by one, and a count of 0 costs nothing.
    for (const Case& c : {Case{1234, ResourceFood, 124}, Case{10, ResourceFood, 1}, Case{7, ResourceIron, 2},
                          Case{0, ResourceRock, 0}, Case{1000000, ResourceWood, 100000}, Case{5, ResourceRock, 1}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(TradeWithMerchantItem::goldFor(c.count, TradeWithMerchantItem::unitPrice(c.type)), c.gold);
    }
    setCityResources(250000, 0, 0, 0, 0);
    TradeWithMerchantPanel* panel = open(1);
    ASSERT_NE(panel, nullptr);
    TradeWithMerchantItem* food = panel->getTradeWithMerchantItemByResourceType(ResourceFood);
    type(food, "1234");
    EXPECT_EQ(food->getGoldLabel()->getStringValue(), "124");
    EXPECT_EQ(panel->getTotalLabel()->getStringValue(), "124");
}

TEST_F(MerchantTrade, ATotalAtTheLimitGoesAndOneGoldMoreIsRefused) {
    setCityResources(250000, 0, 0, 0, 0);
    // With the flag stored, the trade button sends at once instead of opening the question.
    LocalStoreManager::getInstance()->setBoolean(StoreKey::IS_TRADE_WITH_MERCHANT, true);
    TradeWithMerchantPanel* panel = open(1);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getList()->getItems().size(), 4u);
    TradeWithMerchantItem* food = panel->getTradeWithMerchantItemByResourceType(ResourceFood);
    // The maximum of 1000000 food costs 100000 gold, exactly the limit, which still passes: only a
    // total above it counts as over.
    click(food, food->getMaxButton());
    EXPECT_EQ(food->getSlider()->getPercent(), 100);
    EXPECT_EQ(panel->getTotalLabel()->getStringValue(), "100000");
    EXPECT_FALSE(panel->isOverLimit());
    EXPECT_EQ(panel->getTotalLabel()->getColor(), engine::Color3B(255, 255, 255));
    click(panel, panel->getTradeButton());
    // All four resources are in the request, the untouched ones as 0. Reading it also empties the
    // recorder for the check after the refused click.
    EXPECT_EQ(sentOf("Market.buyFromMerchant"),
              std::vector<std::string>{
                  R"(Market.buyFromMerchant {"cityId":205030,"food":1000000,"iron":0,"rock":0,"wood":0})"});

    // One iron costs 0.25 and is rounded up to 1 gold, so the total is 100001. The row accepts the
    // count, being within its own maximum; only the panel's sum shows that the limit is passed.
    type(panel->getTradeWithMerchantItemByResourceType(ResourceIron), "1");
    EXPECT_EQ(panel->getTotalLabel()->getStringValue(), "100001");
    EXPECT_TRUE(panel->isOverLimit());
    EXPECT_EQ(panel->getTotalLabel()->getColor(), engine::Color3B(255, 0, 0));
    click(panel, panel->getTradeButton());
    // The refusal happens before anything is sent, and the player is told by a toast.
    EXPECT_TRUE(sent->take().empty());
    EXPECT_EQ(lastToast(), "Over the limit of 100000");
}

TEST_F(MerchantTrade, TypedCountsAreClampedToTheRowsMaximum) {
    setCityResources(500, 0, 0, 0, 0);
    TradeWithMerchantPanel* panel = open(1);
    ASSERT_NE(panel, nullptr);
    TradeWithMerchantItem* food = panel->getTradeWithMerchantItemByResourceType(ResourceFood);
    // 500 gold at 0.1 each buy 5000 food, the range the slider percentages below refer to.
    ASSERT_EQ(food->getMaxCount(), 5000);
    struct Case {
        const char* typed;
        long long count;
        int percent;
    };
    // Digits are read up to the first other character, so "12abc" is 12; empty and negative texts
    // become 0. The last number does not fit into 32 bits and must still clamp to 5000. The
    // percentage drops its fraction: 12 of 5000 is 0.24, shown as 0.
    for (const Case& c : {Case{"99999999", 5000, 100}, Case{"2500", 2500, 50}, Case{"12abc", 12, 0}, Case{"", 0, 0},
                          Case{"-40", 0, 0}, Case{"99999999999999", 5000, 100}}) {
        SCOPED_TRACE(c.typed);
        type(food, c.typed);
        EXPECT_EQ(food->getCount(), c.count);
        EXPECT_EQ(food->getSlider()->getPercent(), c.percent);
        // The field is rewritten with the accepted count, so an empty text turns into "0".
        EXPECT_EQ(food->getInput()->getStringValue(), std::to_string(c.count));
    }
    // The slider's share of the range.
    food->getSlider()->setPercent(30);
    // 30 percent of 5000 is 1500 food, worth 150 gold. The handler is called directly with the
    // slider already moved.
    food->onSliderChanged(food->getSlider(), engine::ui::SliderEventType::PERCENT_CHANGED);
    EXPECT_EQ(food->getCount(), 1500);
    EXPECT_EQ(panel->getTotalLabel()->getStringValue(), "150");
}

TEST_F(MerchantTrade, TheFirstTradeAsksOnceAndCancelStoresNothing) {
    setCityResources(250000, 0, 0, 0, 0);
    TradeWithMerchantPanel* panel = open(1);
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(stored());
    click(panel, panel->getTradeButton());
    CommonWarningDialog* asked = warning();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->getTitleLabel()->getStringValue(), "The merchant");
    EXPECT_TRUE(sent->take().empty());
    // The answer goes straight to the panel, as the warning would report it. Closing neither
    // stores the flag nor sends the trade.
    panel->onWarningEvent(asked, WarningDialogEventClose);
    EXPECT_FALSE(stored());
    EXPECT_TRUE(sent->take().empty());

    click(panel, panel->getSellButton());
    EXPECT_EQ(panel->getMode(), MarketTradeSell);
    // One flag covers both directions. As the cancelled purchase left it unset, the first sale
    // asks again.
    click(panel, panel->getTradeButton());
    ASSERT_NE(warning(), nullptr);
    // An all-zero trade is sent as well.
    panel->onWarningEvent(warning(), WarningDialogEventConfirm);
    EXPECT_TRUE(stored());
    EXPECT_EQ(sentOf("Market.sellToMerchant"),
              std::vector<std::string>{
                  R"(Market.sellToMerchant {"cityId":205030,"food":0,"iron":0,"rock":0,"wood":0})"});
    // Runs a second of frames before counting the dialogs, so the next click is measured against a
    // settled number.
    stepFor(1.0);
    const int dialogs = view()->getDialogCount();
    click(panel, panel->getTradeButton());
    EXPECT_EQ(view()->getDialogCount(), dialogs);
    // One and not two, because the check above already took the first sale out of the recorder.
    EXPECT_EQ(sentOf("Market.sellToMerchant").size(), 1u);
}

TEST_F(MerchantTrade, ASuccessfulTradeBringsTheRowsBackToZero) {
    setCityResources(250000, 0, 0, 0, 0);
    LocalStoreManager::getInstance()->setBoolean(StoreKey::IS_TRADE_WITH_MERCHANT, true);
    TradeWithMerchantPanel* panel = open(1);
    ASSERT_NE(panel, nullptr);
    const int money = DataManager::getInstance()->getUser()->money;
    type(panel->getTradeWithMerchantItemByResourceType(ResourceWood), "3000");
    type(panel->getTradeWithMerchantItemByResourceType(ResourceRock), "10");
    // 3000 wood cost 300 gold and 10 rock cost 2, together 302. The reply below leaves the city
    // 249698 of its 250000 gold.
    EXPECT_EQ(panel->getTotalLabel()->getStringValue(), "302");
    click(panel, panel->getTradeButton());
    ASSERT_EQ(sentOf("Market.buyFromMerchant").size(), 1u);
    // A refused trade leaves the rows.
    refuse("Market", "buyFromMerchant", 5);
    EXPECT_EQ(panel->getTradeWithMerchantItemByResourceType(ResourceWood)->getCount(), 3000);
    click(panel, panel->getTradeButton());
    reply("Market", "buyFromMerchant",
          R"({"cityResource":{"cid":205030,"gold":249698,"food":0,"wood":3000,"rock":10,"iron":0}})");
    for (ResourceType row : {ResourceFood, ResourceWood, ResourceRock, ResourceIron})
        EXPECT_EQ(panel->getTradeWithMerchantItemByResourceType(row)->getCount(), 0) << row;
    EXPECT_EQ(panel->getTotalLabel()->getStringValue(), "0");
    // The reply has no money member, so the client takes off the 100 itself, and only once
    // although the button was clicked twice: the refused try costs nothing.
    EXPECT_EQ(DataManager::getInstance()->getUser()->money, money - 100);
    stepFor(0.6);
    // The wood of the reply, 3000, in its short form.
    EXPECT_EQ(panel->getResourceLabels().labels[2]->getStringValue(), "3.0k");
}

} // namespace
} // namespace varnhelm::test
