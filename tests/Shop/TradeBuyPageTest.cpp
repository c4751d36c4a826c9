// The buy page of the players' tab: offers ten at a time with one page on its way, totals
// against the market's limit, the sort taps, the chosen row and the buy button coming back.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Core/GameController.h"
#include "Shop/MarketFixture.h"
#include "Util/TimeUtil.h"
#include "View/Shop/BuyTradeItem.h"
#include "View/Shop/TradeUserBuyPage.h"
#include "View/Shop/TradeWithUserPanel.h"
#include "View/Widget/DynamicVListView.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Every test starts with the buy page in place and its first request, for offers 0 to 9, sent but
// not yet answered.
class TradeBuyPage : public MarketFixture {
protected:
    void SetUp() override {
        MarketFixture::SetUp();
        // Level 1 is what the totals are measured against: the tests below see a limit of 100000.
        setMarketLevel(1);
        panel = addUserPanel();
        ASSERT_NE(panel, nullptr);
        panel->switchToPage(TradeUserPageBuy);
        // The page is fetched after the slide, when it has become the panel's current one. A
        // failed ASSERT in SetUp skips the test body, so the tests use page without checking it.
        slide();
        page = dynamic_cast<TradeUserBuyPage*>(panel->getCurrentPage());
        ASSERT_NE(page, nullptr);
    }
    // The pages asked for since the last call, as "start..end".
    std::vector<std::string> asked() {
        std::vector<std::string> out;
        for (const std::string& line : sentOf("Market.getUserBuyList")) {
            // A recorded line is the request's name, a space and its fields as JSON, so the fields
            // start at the first brace.
            const Json::Value fields = parseJson(line.substr(line.find('{')));
            out.push_back(std::to_string(fields["startIndex"].asInt()) + ".." +
                          std::to_string(fields["endIndex"].asInt()));
        }
        return out;
    }
    // Tells the page that a row has come into view, which is what makes it load more, without
    // scrolling. The widget is null, so the index alone decides.
    void show(int index) { page->onListShowEvent(page->getList(), index, nullptr); }
    // A page of offers given as (count, price, tiles north of the player's city).
    void feedOffers(const std::vector<std::vector<double>>& offers, int total, int last) {
        // The ids begin at 501 on every call, so the offer in row n of a freshly loaded list has
        // id 501 + n.
        Json::Value list(Json::arrayValue);
        int id = 500;
        for (const auto& o : offers) {
            Json::Value offer;
            offer["id"] = ++id;
            offer["restype"] = 2;
            offer["count"] = o[0];
            offer["price"] = o[1];
            // A cid is y * 1000 + x. Ten tiles north of y 205 gives (205 + 10) * 1000 + 30 =
            // 215030.
            offer["cid"] = (205 + static_cast<int>(o[2])) * 1000 + 30;
            offer["seller"] = "Bo";
            list.append(offer);
        }
        Json::Value data;
        data["tradeList"] = list;
        // Total and last index are passed on as given, even where they do not fit the number of
        // offers: some tests need just that.
        data["totalCount"] = total;
        data["lastItemIndex"] = last;
        reply("Market", "getUserBuyList", Json::FastWriter().write(data));
        // The steps let the list create and show its rows, which can itself make the page ask for
        // more.
        step(2);
    }
    // The offers' order as one string, by count for column 0 and otherwise by price in hundredths,
    // so 0.3 reads as 30.
    std::string order(int column) {
        std::string out;
        for (const MemSellTrade& offer : page->getOffers())
            out += (out.empty() ? "" : " ") +
                   std::to_string(column == 0 ? static_cast<int>(offer.count) : static_cast<int>(offer.price * 100));
        return out;
    }
    TradeWithUserPanel* panel = nullptr;
    TradeUserBuyPage* page = nullptr;
};

TEST_F(TradeBuyPage, PagesComeTenAtATimeOneOnItsWay) {
    EXPECT_EQ(asked(), std::vector<std::string>{"0..9"});
    feedMarket("offers0");
    ASSERT_EQ(page->getOffers().size(), 10u);
    EXPECT_EQ(page->getList()->getItemCount(), 10);
    // Of ten rows the next to last, row 8, triggers the next page. Row 7 is one too early.
    show(7);
    EXPECT_TRUE(asked().empty());
    show(8);
    show(8);
    EXPECT_EQ(asked(), std::vector<std::string>{"10..19"}) << "row 8 shown twice asks once";
    feedMarket("offers10");
    // A reply of a page already loaded is dropped.
    feedMarket("offers10");
    // 20 and not 30: the second copy of the page was not appended. Id 110 at index 10 shows that
    // the new page went on behind the first ten.
    ASSERT_EQ(page->getOffers().size(), 20u);
    EXPECT_EQ(page->getOffers()[10].id, 110);
    show(18);
    EXPECT_EQ(asked(), std::vector<std::string>{"20..29"});
    feedMarket("offers20");
    ASSERT_EQ(page->getOffers().size(), 25u);
    EXPECT_EQ(page->getLastItemIndex(), 24);
    // Row 23 is the next to last of 25, the place that asked for more at 8 and 18, but here there
    // is nothing left to fetch.
    show(23);
    EXPECT_TRUE(asked().empty()) << "after the third page nothing";
}

TEST_F(TradeBuyPage, AFailedPageIsAskedAgainAndTheLastIndexIsKeptInside) {
    asked();
    // A last index of 30 with a total of 25 is cut to 24, the highest index such a list can have.
    feedOffers({{100, 0.3, 1}, {200, 0.3, 1}, {300, 0.3, 1}}, 25, 30);
    EXPECT_EQ(page->getLastItemIndex(), 24);
    EXPECT_EQ(page->getTotalCount(), 25);

    TradeUserBuyPage* fresh = page;
    fresh->clearData();
    // Starts the list over from index 0, as on opening. Together with the page asked for at row 8
    // this makes the two requests counted below.
    fresh->getBuyTrade(-1, 0);
    feedMarket("offers0");
    show(8);
    ASSERT_EQ(asked().size(), 2u);
    // The refusal has to end the wait for that page. Otherwise row 8 could never ask again and the
    // list would stop at ten offers.
    refuse("Market", "getUserBuyList", 3);
    EXPECT_EQ(page->getOffers().size(), 10u);
    show(8);
    EXPECT_EQ(asked(), std::vector<std::string>{"10..19"});

    // Another filter while that page is on its way: the late page is not taken for the new list.
    page->onCheckBoxEvent(page->getFilterBox(0), engine::ui::CheckBoxEventType::SELECTED);
    // A new filter does not wait for the page on its way, it asks from 0 at once. The reply that
    // comes next still starts at 10, so it is dropped, and the list stays empty until its own
    // first page arrives.
    EXPECT_EQ(asked(), std::vector<std::string>{"0..9"});
    feedMarket("offers10");
    EXPECT_TRUE(page->getOffers().empty());
    feedOffers({{100, 0.3, 1}}, 1, 0);
    ASSERT_EQ(page->getOffers().size(), 1u);
    EXPECT_EQ(page->getOffers()[0].id, 501);
}

TEST_F(TradeBuyPage, TheNextPageFollowsTheLastIndexForAnyTotal) {
    struct Case {
        int total;
        int last;
        std::vector<std::string> asked;
    };
    // The next page starts at the last index + 1: 1 leads to 2..11 and -1 to 0..9. INT_MAX as the
    // total makes sure that no sum built on it overflows.
    const Case cases[] = {
        {2, 1, {}},
        {INT_MAX, 1, {"2..11"}},
        {INT_MAX, -1, {"0..9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + "/" + std::to_string(c.last));
        // The loop binds by reference, so the address tells the first case from the rest.
        if (&c != cases) { // the first list is the one the page asked on opening
            page->clearData();
            page->getBuyTrade(-1, 0);
        }
        // Throws away the request for the first page, so that the check below sees just what the
        // reply led to.
        asked();
        feedOffers({{100, 0.3, 1}, {200, 0.3, 1}}, c.total, c.last);
        ASSERT_EQ(page->getOffers().size(), 2u);
        EXPECT_EQ(page->getLastItemIndex(), c.last);
        // No show() is needed here. With two rows the first is already the next to last, and it
        // comes into view during the steps in feedOffers().
        EXPECT_EQ(asked(), c.asked) << "as the first of the two rows shows";
        // Answers the request still open, so the next case does not begin with a page on its way.
        if (!c.asked.empty()) feedOffers({}, 2, 1); // the page on its way ends the list
    }
}

TEST_F(TradeBuyPage, TotalsAreCheckedAgainstTheLimit) {
    // 1500 * 0.35 = 525, then a total exactly at the limit and one a single unit above it. The
    // limit itself is still allowed.
    feedOffers({{1500, 0.35, 10}, {100000, 1.0, 2}, {100001, 1.0, 3}}, 3, 2);
    struct Case {
        int row;
        const char* total;
        bool over;
    };
    for (const Case& c : {Case{0, "525", false}, Case{1, "100000", false}, Case{2, "100001", true}}) {
        SCOPED_TRACE(c.row);
        // Sends the message a row sends when it is chosen, so the page is tested without the row
        // widgets.
        controller()->getLogicMessageController()->trigger(TradeOfferChosen, {c.row, 3});
        EXPECT_EQ(page->getTotalLabel()->getStringValue(), c.total);
        EXPECT_EQ(page->isOverLimit(), c.over);
        EXPECT_EQ(page->getTotalLabel()->getColor(), c.over ? engine::Color3B(255, 0, 0) : engine::Color3B(255, 255, 255));
        EXPECT_EQ(page->getSelectedTradeId(), 501 + c.row);
    }
    // The last case leaves row 2 chosen, which is over the limit. Buying then shows a toast and
    // sends nothing.
    sent->take();
    click(page, page->getBuyButton());
    EXPECT_EQ(lastToast(), "Over the limit of 100000");
    EXPECT_TRUE(sentOf("Market.buyFromUser").empty());
}

TEST_F(TradeBuyPage, BuyingNeedsAChoiceAndTheButtonComesBack) {
    feedOffers({{1500, 0.35, 10}}, 1, 0);
    click(page, page->getBuyButton());
    EXPECT_EQ(lastToast(), "Choose a trade");
    controller()->getLogicMessageController()->trigger(TradeOfferChosen, {0, 1});
    sent->take();
    click(page, page->getBuyButton());
    // The cityId is the player's own city, 205030, and not the seller's 215030. The trade is named
    // by its id alone.
    EXPECT_EQ(sentOf("Market.buyFromUser"),
              std::vector<std::string>{R"(Market.buyFromUser {"cityId":205030,"tradeId":501})"});
    // Disabled while the answer is awaited, so a second tap cannot buy twice. The time-out, the
    // refusal and the success each have to enable it again, and the test goes through them in
    // turn.
    EXPECT_FALSE(page->getBuyButton()->isTouchEnabled());
    controller()->getLogicMessageController()->trigger(ResponseTimeOut, {"Market", "buyFromUser"});
    EXPECT_TRUE(page->getBuyButton()->isTouchEnabled()) << "a time-out gives the button back";

    click(page, page->getBuyButton());
    EXPECT_FALSE(page->getBuyButton()->isTouchEnabled());
    refuse("Market", "buyFromUser", 8);
    EXPECT_TRUE(page->getBuyButton()->isTouchEnabled());

    click(page, page->getBuyButton());
    reply("Market", "buyFromUser", R"({"trade":{"id":501}})");
    // Checked before the slide, because page must not be used after it. From there on the panel is
    // asked instead.
    EXPECT_TRUE(page->getBuyButton()->isTouchEnabled());
    // The slide to the processing page lets this page go.
    slide();
    EXPECT_EQ(panel->getCurrentPage()->getPageType(), TradeUserPageProcessing);
}

TEST_F(TradeBuyPage, SortTapsOrderTheOffers) {
    addPicture("TarnholtUI/common_ui/common_ui_sort_icon_up.png", 20, 20);
    addPicture("TarnholtUI/common_ui/common_ui_sort_icon_down.png", 20, 20);
    // A tap on an empty list is ignored altogether. It must not count as the first tap on the
    // price, or the first one below would sort upwards.
    click(page, page->getColumnButton(TradeUserBuyPage::SortPrice));
    EXPECT_EQ(page->getSortColumn(), TradeUserBuyPage::SortNone) << "nothing loaded, nothing sorted";
    feedOffers({{300, 0.3, 5}, {100, 0.5, 1}, {200, 0.2, 9}}, 3, 2);
    struct Case {
        int column;
        int keyColumn;
        const char* order;
        bool ascending;
    };
    // The first tap on a column sorts downwards and a second on the same one turns it round;
    // another column starts downwards again. For the time the tiles 9, 5 and 1 order the offers,
    // which read by count is 200 300 100.
    const Case taps[] = {
        {TradeUserBuyPage::SortPrice, 1, "50 30 20", false},
        {TradeUserBuyPage::SortPrice, 1, "20 30 50", true},
        {TradeUserBuyPage::SortCount, 0, "300 200 100", false},
        {TradeUserBuyPage::SortTime, 0, "200 300 100", false},
    };
    for (const Case& tap : taps) {
        SCOPED_TRACE(tap.order);
        click(page, page->getColumnButton(tap.column));
        EXPECT_EQ(order(tap.keyColumn), tap.order);
        EXPECT_EQ(page->isAscending(), tap.ascending);
        // The icon moves to the tapped column, and the other two must be hidden.
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(page->getSortIcon(column)->isVisible(), column == tap.column) << column;
        EXPECT_EQ(page->getSortIcon(tap.column)->getTextureFile(),
                  tap.ascending ? "TarnholtUI/common_ui/common_ui_sort_icon_up.png"
                                : "TarnholtUI/common_ui/common_ui_sort_icon_down.png");
    }
}

TEST_F(TradeBuyPage, EqualKeysKeepTheRepliesOrderBothWays) {
    // Three offers share the price 0.3, and their counts of 100, 200 and 400 tell them apart.
    feedOffers({{100, 0.3, 5}, {200, 0.3, 1}, {300, 0.2, 9}, {400, 0.3, 2}}, 4, 3);
    click(page, page->getColumnButton(TradeUserBuyPage::SortPrice));
    ASSERT_FALSE(page->isAscending());
    EXPECT_EQ(order(0), "100 200 400 300");
    click(page, page->getColumnButton(TradeUserBuyPage::SortPrice));
    ASSERT_TRUE(page->isAscending());
    // Upwards is not the downward list read backwards: that would give 300 400 200 100. The equal
    // ones stay as the reply had them, so both directions need a stable sort.
    EXPECT_EQ(order(0), "300 100 200 400");
}

TEST_F(TradeBuyPage, RowsShowTheOfferAndOneIsChosen) {
    feedOffers({{1500, 0.35, 10}, {200, 0.2, 3}, {300, 0.3, 4}}, 3, 2);
    // The list creates its row widgets while stepping, so they can be fetched after this.
    step(2);
    std::vector<BuyTradeItem*> rows;
    for (int i = 0; i < 3; ++i) {
        auto* row = dynamic_cast<BuyTradeItem*>(page->getList()->getCreatedWidgetAt(i));
        ASSERT_NE(row, nullptr) << i;
        rows.push_back(row);
    }
    EXPECT_EQ(rows[0]->getLabel("lbl_amount")->getStringValue(), "1,500");
    EXPECT_EQ(rows[0]->getLabel("lbl_price")->getStringValue(), "0.35");
    // The cid 215030 is ten tiles away, which takes 1666 whole seconds. The label is compared with
    // TimeUtil's text for the same number, so the format itself is not fixed here.
    EXPECT_EQ(static_cast<int>(BuyTradeItem::transportSeconds(215030)), 1666);
    EXPECT_EQ(rows[0]->getLabel("lbl_time")->getStringValue(), TimeUtil::getDurationFullStringSeconds(1666));
    EXPECT_EQ(rows[0]->getLabel("lbl_name")->getStringValue(), "Bo");
    EXPECT_FALSE(rows[0]->getLabel("lbl_union")->isVisible());
    // This time the tap goes through the row, which has to reach the page and unmark the other
    // rows. The total becomes 200 * 0.2 = 40.
    rows[1]->onButtonClick(rows[1], engine::ui::TouchEventType::ENDED);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[i]->getSelectImage()->isVisible(), i == 1) << i;
    EXPECT_EQ(page->getTotalLabel()->getStringValue(), "40");
    // The filter boxes start the list again from 0.
    sent->take();
    page->onCheckBoxEvent(page->getFilterBox(2), engine::ui::CheckBoxEventType::SELECTED);
    EXPECT_EQ(page->getFilter(), 2);
    // Emptied at once, before any reply. The choice and the total go as well, since a kept trade
    // id would point to an offer no longer listed.
    EXPECT_TRUE(page->getOffers().empty());
    EXPECT_EQ(page->getSelectedTradeId(), -1);
    EXPECT_EQ(page->getTotalLabel()->getStringValue(), "0");
    // The filter boxes are numbered from -1 to 3, and the tapped one is the single box left
    // ticked.
    for (int f = -1; f < 4; ++f) EXPECT_EQ(page->getFilterBox(f)->getSelectedState(), f == 2) << f;
    EXPECT_EQ(asked(), std::vector<std::string>{"0..9"});
}

TEST_F(TradeBuyPage, UnionOffersNameTheUnion) {
    feedMarket("offers0");
    step(2);
    // The first three offers of offers0 cover the three cases: the player's own union, another
    // union and no union. They differ in the label's colour, and without a union both the name and
    // its title are hidden.
    auto* own = dynamic_cast<BuyTradeItem*>(page->getList()->getCreatedWidgetAt(0));
    auto* other = dynamic_cast<BuyTradeItem*>(page->getList()->getCreatedWidgetAt(1));
    auto* none = dynamic_cast<BuyTradeItem*>(page->getList()->getCreatedWidgetAt(2));
    ASSERT_TRUE(own && other && none);
    EXPECT_EQ(own->getLabel("lbl_union")->getStringValue(), "[OK]Oaks");
    EXPECT_EQ(own->getLabel("lbl_union")->getColor(), engine::Color3B(68, 100, 153));
    EXPECT_EQ(other->getLabel("lbl_union")->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_TRUE(other->getLabel("lbl_union_title")->isVisible());
    EXPECT_FALSE(none->getLabel("lbl_union")->isVisible());
    EXPECT_FALSE(none->getLabel("lbl_union_title")->isVisible());
    sent->take();
    // Calling the handler does not tick the box, so its state is set first, as a real tap would
    // leave it.
    page->getUnionBox()->setSelectedState(true);
    page->onCheckBoxEvent(page->getUnionBox(), engine::ui::CheckBoxEventType::SELECTED);
    const std::vector<std::string> union_ = sentOf("Market.getUserBuyList");
    ASSERT_EQ(union_.size(), 1u);
    // Looks for this one field and not for the whole line, so the test does not depend on the
    // other fields of the request.
    EXPECT_NE(union_[0].find("\"onlyUnion\":1"), std::string::npos) << union_[0];
}

} // namespace
} // namespace varnhelm::test
