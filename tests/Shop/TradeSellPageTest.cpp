// The sell page of the players' tab: hours, prices and amounts kept inside their ranges, the
// distance of the hours, and the offer sent with its gold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/GameController.h"
#include "Shop/MarketFixture.h"
#include "View/Shop/TradeUserSellPage.h"
#include "View/Shop/TradeWithUserPanel.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Types into the sell page's inputs, moves its slider and presses its buttons, then checks the
// corrected values and the request that goes out. Each test opens the page with a market level and
// a stock of wood, and wood is already chosen, so the numbers below all rest on its price range.
// The last test follows one offer through a time-out, a refusal and an acceptance, which is the
// only one that leaves the page.
class TradeSellPage : public MarketFixture {
protected:
    TradeUserSellPage* open(int level, double wood) {
        setMarketLevel(level);
        setCityResources(1000, 5000, wood, 3000, 2000);
        panel = addUserPanel();
        // Null is handed on for the caller's ASSERT_NE to catch, as the ASSERT macros cannot be
        // used in a function that returns a value.
        if (!panel) return nullptr;
        panel->switchToPage(TradeUserPageSell);
        // The page change is a slide; it has to end before the current page is read and the reply
        // with the sell data is fed.
        slide();
        auto* page = dynamic_cast<TradeUserSellPage*>(panel->getCurrentPage());
        if (!page) return nullptr;
        feedMarket("sellData");
        // Wood: default 0.35, range 0.20 to 0.60.
        page->onCheckBoxEvent(page->getResourceBox(1), engine::ui::CheckBoxEventType::SELECTED);
        // Forgets the requests of opening the page, so a test sees only its own.
        sent->take();
        return page;
    }
    static void type(EditText* input, const std::string& text) { input->setText(text, true); }
    TradeWithUserPanel* panel = nullptr;
};

TEST_F(TradeSellPage, HoursStayBetween1And10000AndGiveTheDistance) {
    TradeUserSellPage* page = open(1, 8000);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getHours(), 12);
    EXPECT_EQ(page->getDistanceLabel()->getStringValue(), "259 tiles");
    struct Case {
        const char* typed;
        int hours;
        const char* distance;
    };
    // The distance is 21.6 tiles an hour, cut to a whole number: 12 hours give 259.2, shown as
    // 259, and 1 hour gives 21. Hours are cut too, so "12.9" is 12. Text without a number ends at
    // the lower bound 1, while empty text gives 12, here both the default and the value before it.
    for (const Case& c : {Case{"0", 1, "21 tiles"}, Case{"20000", 10000, "216,000 tiles"}, Case{"12.9", 12, "259 tiles"},
                          Case{"", 12, "259 tiles"}, Case{"abc", 1, "21 tiles"}}) {
        SCOPED_TRACE(c.typed);
        type(page->getHoursInput(), c.typed);
        EXPECT_EQ(page->getHours(), c.hours);
        EXPECT_EQ(page->getHoursInput()->getStringValue(), std::to_string(c.hours));
        EXPECT_EQ(page->getDistanceLabel()->getStringValue(), c.distance);
    }
}

TEST_F(TradeSellPage, PricesStayInTheRangeCutToTwoDecimals) {
    TradeUserSellPage* page = open(1, 8000);
    ASSERT_NE(page, nullptr);
    EXPECT_FLOAT_EQ(page->getPriceMin(), 0.2f);
    EXPECT_FLOAT_EQ(page->getPriceMax(), 0.6f);
    // The default 0.35 lies 0.15 into a range 0.40 wide, 37.5 percent, cut to 37.
    EXPECT_EQ(page->getPriceSlider()->getPercent(), 37);
    page->getPriceSlider()->setPercent(50);
    page->onSliderChanged(page->getPriceSlider(), engine::ui::SliderEventType::PERCENT_CHANGED);
    EXPECT_EQ(page->getPriceInput()->getStringValue(), "0.40");
    struct Case {
        const char* typed;
        const char* price;
        int percent;
    };
    // The slider follows the price after the cut: 0.257 becomes 0.25, which is 12.5 percent, cut
    // to 12. The uncut price would give 14.
    for (const Case& c : {Case{"0.9", "0.60", 100}, Case{"0.05", "0.20", 0}, Case{"0.257", "0.25", 12}}) {
        SCOPED_TRACE(c.typed);
        type(page->getPriceInput(), c.typed);
        EXPECT_EQ(page->getPriceInput()->getStringValue(), c.price);
        EXPECT_EQ(page->getPriceSlider()->getPercent(), c.percent);
    }
    EXPECT_FLOAT_EQ(TradeUserSellPage::convetWithTwoDecimals(0.257f), 0.25f);
    // A price that already has two decimals must come back unchanged, not a cent lower.
    EXPECT_FLOAT_EQ(TradeUserSellPage::convetWithTwoDecimals(0.6f), 0.6f);
    // The price stands at 0.25 from the last case, so 0.20 can only come from the button.
    click(page, page->getPriceMinButton());
    EXPECT_EQ(page->getPriceInput()->getStringValue(), "0.20");
}

TEST_F(TradeSellPage, TheAmountIsBoundByStockAndMarketLevel) {
    struct Case {
        int level;
        double wood;
        int max;
    };
    // The smaller bound wins: 8000 in stock is below the level's 200,000, while a stock of 300,000
    // is held to it.
    for (const Case& c : {Case{2, 8000, 8000}, Case{2, 300000, 200000}}) {
        SCOPED_TRACE(c.wood);
        TradeUserSellPage* page = open(c.level, c.wood);
        ASSERT_NE(page, nullptr);
        EXPECT_FLOAT_EQ(page->getMaxCount(), static_cast<float>(c.max));
        type(page->getAmountInput(), "99999999");
        EXPECT_EQ(page->getSellCount(), c.max);
        EXPECT_EQ(page->getAmountSlider()->getPercent(), 100);
        type(page->getAmountInput(), "-5");
        EXPECT_EQ(page->getSellCount(), 0);
        // The next round opens a panel of its own, so this one is taken off the stage first.
        panel->removeFromParentAndCleanup(true);
        step(2);
    }
}

TEST_F(TradeSellPage, TheOfferGoesWithItsGoldAndTheButtonComesBack) {
    TradeUserSellPage* page = open(1, 8000);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getUnionBox()->isEnabled()) << "the player is in a union";
    type(page->getAmountInput(), "1000");
    EXPECT_EQ(page->getTotalLabel()->getStringValue(), "350.00");
    stepFor(1.6);
    // The label shows what would be left, 8000 - 1000 = 7000, before anything is sent. Wood is
    // resource 1 but label 2.
    EXPECT_EQ(panel->getResourceLabels().labels[2]->getStringValue(), "7.0k");
    EXPECT_EQ(panel->getResourceLabels().labels[2]->getColor(), engine::Color3B(255, 0, 0));
    click(page, page->getSellButton());
    EXPECT_EQ(sentOf("Market.sellToUser"),
              std::vector<std::string>{
                  R"(Market.sellToUser {"cityId":205030,"gold":350.0,"hour":12.0,"resCount":1000,"resType":1,"unionSel":0})"});
    // The button stays off while the request is out, which stops a second press from sending the
    // offer twice; a time-out must free it.
    EXPECT_FALSE(page->getSellButton()->isTouchEnabled());
    controller()->getLogicMessageController()->trigger(ResponseTimeOut, {"Market", "sellToUser"});
    EXPECT_TRUE(page->getSellButton()->isTouchEnabled());

    page->getUnionBox()->setSelectedState(true);
    page->onCheckBoxEvent(page->getUnionBox(), engine::ui::CheckBoxEventType::SELECTED);
    click(page, page->getSellButton());
    refuse("Market", "sellToUser", 4);
    // A refusal frees the button as well, but keeps the player on the sell page.
    EXPECT_TRUE(page->getSellButton()->isTouchEnabled());
    EXPECT_EQ(panel->getCurrentPage(), page);
    const std::vector<std::string> sold = sentOf("Market.sellToUser");
    // The first offer was taken out of the record by the earlier check, so only the second press
    // counts here.
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_NE(sold[0].find("\"unionSel\":1"), std::string::npos);

    click(page, page->getSellButton());
    reply("Market", "sellToUser", R"({"trade":{"id":9}})");
    slide();
    EXPECT_EQ(panel->getCurrentPage()->getPageType(), TradeUserPageProcessing);
}

} // namespace
} // namespace varnhelm::test
