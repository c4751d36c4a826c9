// The union shop: the first request and its category, the rights 19, 20 and 21 on the buttons,
// the buy checks in their order, stocking against the union's score, clearing with confirmation,
// and the log paged by ten with a failed page asked again.

#include "Union/UnionFixture.h"
#include "Core/Dialog/CommonWarningDialog.h"
#include "Core/Overlay/EditText.h"
#include "View/Union/StockMultiGoodsDialog.h"
#include "View/Union/UnionDialog.h"
#include "View/Union/UnionShopGoodItem.h"
#include "View/Union/UnionShopLogDialog.h"
#include "View/Union/UnionShopLogItem.h"
#include "View/Union/UnionShopPanel.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

constexpr auto kEnded = engine::ui::TouchEventType::ENDED;

// Opens the shop as a member of a chosen position with chosen scores and goods, and hands out
// filled rows to press. The replies to buying, reserving, stocking and clearing are empty objects,
// so the new scores and counts that the tests read are worked out on the client from the goods and
// the request.
class UnionShopTest : public UnionFixture {
protected:
    void SetUp() override {
        UnionFixture::SetUp();
        // The numbered marks are filled with the member's name, the goods and the count, in that
        // order. The stock text puts <2> before <1> to show that they go by number and not by
        // place: "Ann stocked 3 Hour".
        loadStrings(R"({"union_ui_shop_stock_number_title":"Stock %d","union_ui_shop_book_number_title":"Booked %d",
                        "union_ui_shop_log_item_buy_content":"<0> bought <1>",
                        "union_ui_shop_log_item_stock_content":"<0> stocked <2> <1>",
                        "union_ui_shop_buy_right_limit":"No right","union_ui_shop_stocks_limit":"No stock",
                        "union_ui_shop_my_score_limit":"Score too low","union_ui_shop_book_max_error":"Fully booked",
                        "union_ui_shop_union_score_limit":"Union score too low"})");
        data()->getUser()->unionId = 12;
        addPicture(UnionShopPanel::kTabNormal, 130, 50);
        addPicture(UnionShopPanel::kTabSelected, 130, 50);
    }
    // The shop tab of a member of that position, its first reply fed.
    void openShop(int position, int myScore = 100, int totalScore = 1000, int maxReserve = 2,
                  const std::string& goods = "") {
        // Set before the tab opens, since the position decides which buttons a row shows. A test
        // may call openShop several times; panel then points to the newest one, and rows have to
        // be fetched again.
        data()->getUser()->unionPos = position;
        UnionDialog* dialog = openUnionDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->switchToPanel(UnionTabShop);
        panel = dynamic_cast<UnionShopPanel*>(dialog->getCurrentPanel());
        ASSERT_NE(panel, nullptr);
        // Each opening has to ask exactly once; as sentOf removes what it returns, requests of an
        // earlier opening do not count here.
        EXPECT_EQ(sentOf("Union.getUnionShop"), std::vector<std::string>{R"(Union.getUnionShop {"goodsType":0})"});
        // Gid 5 and 7 are of type 1 and form the first category, gid 6 is of type 2. In that
        // category row 0 costs 50 with 2 in stock, and row 1 costs 80 with none, which the buy
        // checks rely on.
        const std::string list = goods.empty() ? R"({"gid":5,"name":"Hour","score":50,"reserveCount":0,"stockCount":2,"type":1},
            {"gid":6,"name":"Food","score":10,"reserveCount":0,"stockCount":0,"type":2},
            {"gid":7,"name":"Day","score":80,"reserveCount":0,"stockCount":0,"type":1})"
                                               : goods;
        unionReply("getUnionShop", R"({"goodsList":[)" + list + R"(],"myHelpScore":)" + std::to_string(myScore) +
                                       R"(,"totalHelpScore":)" + std::to_string(totalScore) + R"(,"maxReserve":)" +
                                       std::to_string(maxReserve) + "}");
    }
    UnionShopGoodItem* row(int index) {
        auto* item = dynamic_cast<UnionShopGoodItem*>(panel->getList()->getItemModel()->clone());
        if (item) {
            keep.push_back(item);
            // The copy gets a parent before it is filled, so it lives in the panel's tree like a
            // row of the list and can later be taken out of it.
            panel->addChild(item);
            panel->onListShowEvent(panel->getList(), index, item);
        }
        return item;
    }
    // The row's stock button pressed; the dialog found by type and class.
    StockMultiGoodsDialog* openStock(UnionShopGoodItem* item) {
        // The press does not return the dialog, so it is looked up afterwards. Callers check the
        // result for null.
        item->onButtonClick(item->getStockButton(), kEnded);
        return view()->getDialogOf<StockMultiGoodsDialog>(-182);
    }
    std::vector<engine::ui::Widget*> keep;
    UnionShopPanel* panel = nullptr;
};

TEST_F(UnionShopTest, TheFirstReplySelectsTheSpeedUpsAndShowsTheScores) {
    openShop(0, 120, 900);
    EXPECT_EQ(panel->getCategory(), UnionShopGoodSpeedUp);
    // The three goods are filtered by type 1, which leaves gid 5 and 7 in the order of the reply.
    ASSERT_EQ(panel->getShownGoods().size(), 2u);
    EXPECT_EQ(panel->getShownGoods()[1]->gid, 7);
    EXPECT_EQ(panel->getList()->getItemCount(), 2);
    EXPECT_EQ(panel->getMyScoreLabel()->getStringValue(), "120");
    EXPECT_EQ(panel->getTotalScoreLabel()->getStringValue(), "900");
    EXPECT_EQ(panel->getCategoryButton(1)->getNormalFile(), UnionShopPanel::kTabSelected);
    EXPECT_EQ(panel->getCategoryButton(2)->getNormalFile(), UnionShopPanel::kTabNormal);

    panel->onButtonClick(panel->getCategoryButton(2), kEnded);
    EXPECT_EQ(panel->getCategory(), UnionShopGoodResource);
    ASSERT_EQ(panel->getShownGoods().size(), 1u);
    EXPECT_EQ(panel->getShownGoods()[0]->gid, 6);
    EXPECT_TRUE(sent->take().empty()) << "categories come from the first reply";
}

TEST_F(UnionShopTest, RightsOfEachPositionOnTheButtons) {
    struct Case {
        int position;
        bool stock, buyBright, clear;
    };
    // Positions 1 to 3 may stock, buy and clear, position 4 may only buy, and position 0 has none
    // of these rights. Position 9 shows that an unlisted position gets nothing rather than
    // everything.
    const Case cases[] = {{0, false, false, false}, {1, true, true, true}, {2, true, true, true},
                          {3, true, true, true},    {4, false, true, false}, {9, false, false, false}};
    for (const Case& c : cases) {
        openShop(c.position);
        UnionShopGoodItem* item = row(0);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getStockButton()->isVisible(), c.stock) << c.position;
        // Stocking and booking exclude each other: whoever may not stock sees the booking button
        // instead. Buying is dimmed and not hidden, so pressing it can still say why it is
        // refused.
        EXPECT_EQ(item->getBookButton()->isVisible(), !c.stock) << c.position;
        EXPECT_EQ(item->getBuyButton()->isBright(), c.buyBright) << c.position;
        EXPECT_EQ(item->getClearButton()->isVisible(), c.clear) << c.position;
        EXPECT_EQ(panel->getClearAllButton()->isVisible(), c.clear) << c.position;
        EXPECT_EQ(item->getStockLabel()->getStringValue(), "Stock 2");
    }
}

TEST_F(UnionShopTest, BuyingChecksTheRightThenTheStockThenTheScore) {
    // With a score of 0 this member fails the score check as well, so the toast shows that the
    // right is checked first.
    openShop(0, 0);
    UnionShopGoodItem* plain = row(0);
    plain->onButtonClick(plain->getBuyButton(), kEnded);
    EXPECT_EQ(lastToast(), "No right");

    openShop(4, 0);
    // Row 1 has no stock and costs 80 against a score of 0. Both checks would fail, and the stock
    // one has to answer first.
    UnionShopGoodItem* noStock = row(1);
    noStock->onButtonClick(noStock->getBuyButton(), kEnded);
    EXPECT_EQ(lastToast(), "No stock");
    UnionShopGoodItem* stocked = row(0);
    stocked->onButtonClick(stocked->getBuyButton(), kEnded);
    EXPECT_EQ(lastToast(), "Score too low");
    EXPECT_TRUE(sentOf("Union.buyUnionShopGoods").empty());

    // A score of 60 covers the price of 50. After the reply 60 - 50 leaves 10, and the stock of 2
    // drops to 1.
    openShop(4, 60);
    UnionShopGoodItem* item = row(0);
    item->onButtonClick(item->getBuyButton(), kEnded);
    EXPECT_EQ(sentOf("Union.buyUnionShopGoods"),
              std::vector<std::string>{R"(Union.buyUnionShopGoods {"count":1,"gid":5})"});
    unionReply("buyUnionShopGoods", "{}");
    EXPECT_EQ(panel->getMyScore(), 10);
    EXPECT_EQ(item->getStockLabel()->getStringValue(), "Stock 1");
}

TEST_F(UnionShopTest, AReservationAtTheMaximumIsDimmedAndToasts) {
    // With a maximum of 1, a single reservation fills the goods. Position 4 is used because it may
    // not stock and so has the booking button.
    openShop(4, 100, 1000, 1);
    UnionShopGoodItem* item = row(0);
    EXPECT_TRUE(item->getBookButton()->isBright());
    item->onButtonClick(item->getBookButton(), kEnded);
    EXPECT_EQ(sentOf("Union.reserveUnionShopGoods"),
              std::vector<std::string>{R"(Union.reserveUnionShopGoods {"gid":5})"});
    unionReply("reserveUnionShopGoods", "{}");
    EXPECT_EQ(item->getBookLabel()->getStringValue(), "Booked 1");
    EXPECT_FALSE(item->getBookButton()->isBright());
    // The dimmed button still takes the press; the limit is enforced in the handler, which toasts
    // and sends nothing.
    item->onButtonClick(item->getBookButton(), kEnded);
    EXPECT_EQ(lastToast(), "Fully booked");
    EXPECT_TRUE(sentOf("Union.reserveUnionShopGoods").empty());
}

TEST_F(UnionShopTest, StockingAgainstTheUnionScore) {
    // Three pieces at 50 cost 150. A union score of 149 is one short and refused, while exactly
    // 150 is enough and ends at 0, so the comparison has to let equality through.
    for (int total : {149, 150}) {
        openShop(1, 100, total);
        UnionShopGoodItem* item = row(0);
        StockMultiGoodsDialog* stock = openStock(item);
        ASSERT_NE(stock, nullptr);
        stock->getCountField()->setText("3");
        // The frame update is run by hand between setting the text and reading the cost, as the
        // count typed has to reach the dialog first.
        stock->update(0.f);
        EXPECT_EQ(stock->getTotalCost(), 150);
        EXPECT_EQ(stock->getCostLabel()->getStringValue(), "150");
        stock->onButtonClick(stock->getStockButton(), kEnded);
        if (total == 149) {
            EXPECT_EQ(lastToast(), "Union score too low");
            EXPECT_TRUE(sentOf("Union.stockUnionShopGoods").empty());
            // The refused dialog stays open. It has to go before the next pass, where openStock
            // looks a dialog up by its class and could find this old one.
            stock->instantHideDialog();
            continue;
        }
        EXPECT_EQ(sentOf("Union.stockUnionShopGoods"),
                  std::vector<std::string>{R"(Union.stockUnionShopGoods {"count":3,"gid":5})"});
        // The score goes from 150 to 0 and the stock from 2 to 2 + 3 = 5, both without a number in
        // the reply.
        unionReply("stockUnionShopGoods", "{}");
        EXPECT_EQ(panel->getTotalScoreLabel()->getStringValue(), "0");
        EXPECT_EQ(item->getStockLabel()->getStringValue(), "Stock 5");
    }
}

TEST_F(UnionShopTest, AnEmptiedCountCostsNothing) {
    openShop(1);
    UnionShopGoodItem* item = row(0);
    StockMultiGoodsDialog* stock = openStock(item);
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->getCount(), 1);
    // The count starts at 1. An empty field has to read as 0, giving 0 * 50 = 0, and must not keep
    // the last valid count.
    stock->getCountField()->setText("");
    stock->update(0.f);
    EXPECT_EQ(stock->getCount(), 0);
    EXPECT_EQ(stock->getTotalCost(), 0);
}

TEST_F(UnionShopTest, ClearingAllAsksFirst) {
    openShop(1, 100, 1000, 2, R"({"gid":5,"score":50,"reserveCount":2,"stockCount":2,"type":1})");
    UnionShopGoodItem* item = row(0);
    // Close comes first on purpose: the check for no request at the start of the second pass then
    // also proves that closing sent nothing. After both answers exactly one request remains.
    for (WarningDialogEventType answer : {WarningDialogEventClose, WarningDialogEventConfirm}) {
        panel->onButtonClick(panel->getClearAllButton(), kEnded);
        auto* warning = dynamic_cast<CommonWarningDialog*>(topDialog());
        ASSERT_NE(warning, nullptr);
        EXPECT_TRUE(sentOf("Union.clearAllUnionShopReserve").empty()) << "nothing before the answer";
        // The answer is handed straight to the panel and the dialog is then hidden, so the top
        // dialog of the next pass is a new one.
        panel->onClearWarningEvent(warning, answer);
        warning->instantHideDialog();
    }
    EXPECT_EQ(sentOf("Union.clearAllUnionShopReserve"), std::vector<std::string>{"Union.clearAllUnionShopReserve"});
    unionReply("clearAllUnionShopReserve", "{}");
    EXPECT_EQ(panel->getShownGoods()[0]->reserveCount, 0);
    // The reply sets the count in the goods to 0; the row is filled again by hand to show it, with
    // 2 as the maximum number of reservations.
    item->prepareShow(panel->getShownGoods()[0], 2, panel);
    EXPECT_EQ(item->getBookLabel()->getStringValue(), "Booked 0");
}

TEST_F(UnionShopTest, TheLogPagesByTenAndAsksAFailedPageAgain) {
    UnionShopLogDialog* log = UnionShopLogDialog::create();
    ASSERT_NE(log, nullptr);
    view()->showDialog(log);
    // The first page is asked for when the show animation reports its end, not on creation. Both
    // indexes are inclusive: 0 to 9 are ten entries.
    log->onShowDidEnd();
    EXPECT_EQ(sentOf("Union.getUnionShopLogList").back(),
              R"(Union.getUnionShopLogList {"endIndex":9,"startIndex":0})");
    std::string entries;
    // Entry 0 is of type 1, a purchase, and the rest are of type 2, a stocking, so rows 0 and 1
    // cover both texts.
    for (int i = 0; i < 10; ++i)
        entries += std::string(i ? "," : "") + R"({"id":)" + std::to_string(i) +
                   R"(,"name":"<b>Ann</b>","goodsName":"Hour","type":)" + (i ? "2" : "1") + R"(,"count":3,"time":0})";
    unionReply("getUnionShopLogList", R"({"logList":[)" + entries + "]}");
    ASSERT_EQ(log->getEntries().size(), 10u);
    EXPECT_EQ(log->getList()->getItemCount(), 10);

    auto* item = dynamic_cast<UnionShopLogItem*>(log->getList()->getItemModel()->clone());
    ASSERT_NE(item, nullptr);
    log->addChild(item);
    log->onListShowEvent(log->getList(), 0, item);
    // The content is read as marked-up text, so the angle brackets in a member's name have to be
    // escaped before it is put in; otherwise the name could change how the line is drawn.
    EXPECT_EQ(item->getContent()->getStringValue(), "&lt;b&gt;Ann&lt;/b&gt; bought Hour");
    log->onListShowEvent(log->getList(), 1, item);
    EXPECT_EQ(item->getContent()->getStringValue(), "&lt;b&gt;Ann&lt;/b&gt; stocked 3 Hour");
    EXPECT_TRUE(sentOf("Union.getUnionShopLogList").empty());
    // Index 9 is the last entry loaded, and showing it asks for 10 to 19. Indexes 0 and 1 asked
    // for nothing.
    log->onListShowEvent(log->getList(), 9, item);
    EXPECT_EQ(sentOf("Union.getUnionShopLogList"),
              std::vector<std::string>{R"(Union.getUnionShopLogList {"endIndex":19,"startIndex":10})"});
    log->onListShowEvent(log->getList(), 9, item);
    EXPECT_TRUE(sentOf("Union.getUnionShopLogList").empty()) << "one page at a time";

    // The page is reported as failed. The start index must stay at 10 and the wait must end;
    // moving on would skip ten entries, and waiting on would block the log for good.
    log->onResponse(true, nullptr);
    EXPECT_EQ(log->getNextStartIndex(), 10);
    log->onListShowEvent(log->getList(), 9, item);
    EXPECT_EQ(sentOf("Union.getUnionShopLogList"),
              std::vector<std::string>{R"(Union.getUnionShopLogList {"endIndex":19,"startIndex":10})"})
        << "the failed page again";
}

} // namespace
} // namespace varnhelm::test

namespace varnhelm::test {
namespace {

// The stock dialog outlives the row that opened it, and the reply is told to that row. Once the
// row has left its parent it lets go of its goods and must no longer be reached. With the starting
// count of 1, a row still told would have lowered the union's score from 1000 to 950.
TEST_F(UnionShopTest, AStockReplyAfterTheRowLeftTouchesNothing) {
    openShop(1);
    UnionShopGoodItem* item = row(0);
    StockMultiGoodsDialog* stock = openStock(item);
    ASSERT_NE(stock, nullptr);
    stock->onButtonClick(stock->getStockButton(), kEnded);
    // The row goes after the request is sent and before the reply comes, which is the order that
    // matters here.
    item->removeFromParent();
    EXPECT_EQ(item->getGoods(), nullptr);
    unionReply("stockUnionShopGoods", "{}");
    EXPECT_EQ(panel->getUnionScore(), 1000) << "the row that left is not told";
}

} // namespace
} // namespace varnhelm::test
