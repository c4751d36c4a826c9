// The speed-up dialog on the stepped clock: its bar, time and mask, the immediate close at the
// end time, the goods list reconciled from the replies, using and buying goods, the queue events
// it follows, the gold shop and leaving the scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Admin/AdminFixture.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "View/Admin/ProgressBoostDialog.h"
#include "View/Admin/ProgressBoostItem.h"
#include "View/Guide/GuideManager.h"
#include "View/Shop/MoneyShopDialog.h"
#include "View/Widget/DynamicVListView.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// The dialog is opened on a known end time and then fed in three ways: canned server replies, bus
// events and steps of the clock. Requests it sends are collected in sent, and take() hands them
// over and empties the list, so a test drains it before the action whose requests it wants to see.
// A step follows the replies before rows are read. Goods and offers arrive separately and are
// joined by gid: the goods reply gives the counts, the offers give the price and the id needed to
// buy.
constexpr const char* kTwoGoods = R"({"goodsList": [
  {"gid": 101, "name": "Hammer", "description": "5 minutes", "count": 1},
  {"gid": 102, "name": "Anvil", "description": "1 hour", "count": 0},
  {"gid": 101, "name": "Hammer", "description": "5 minutes", "count": 3}]})";
// An offer has its own id next to the gid of the goods it sells. Buying sends the offer id, using
// sends the gid.
constexpr const char* kOffers = R"({"goodsList": [
  {"id": 801, "gid": 101, "price": 25}, {"id": 802, "gid": 102, "price": 90}]})";

class SpeedUpDialog : public AdminFixture {
protected:
    // A building speed-up of building 14 with secondsLeft of a span of an hour.
    ProgressBoostDialog* openBuilding(long long secondsLeft) {
        ProgressBoostDialog* dialog = ProgressBoostDialog::create();
        EXPECT_NE(dialog, nullptr);
        // EXPECT_NE records the failure but goes on, and gtest's ASSERT macros cannot be used in a
        // function that returns a value, so the null case leaves here by hand.
        if (!dialog) return nullptr;
        view()->showDialog(dialog);
        const long long end = nowSeconds() + secondsLeft;
        // The start lies an hour before the end, so secondsLeft alone sets the progress: 600 left
        // means 3000 of 3600 seconds are done. The values 0, 3 and 2 come back as inner, x and y
        // in the use request.
        dialog->prepareShowBuilding(end - 3600, end, end, 0, 3, 2, -1);
        return dialog;
    }
    ProgressBoostItem* row(ProgressBoostDialog* dialog, int index) {
        // The cast gives null for a widget of another type, so a test that depends on the row
        // checks it first.
        return dynamic_cast<ProgressBoostItem*>(dialog->getListView()->getCreatedWidgetAt(index));
    }
    bool onStack(BaseDialog* dialog) {
        // Only pointers are compared, so the dialog itself is never touched here.
        for (int i = 0; i < view()->getDialogCount(); ++i)
            if (view()->getDialogAtIndex(i) == dialog) return true;
        return false;
    }
};

TEST_F(SpeedUpDialog, BarPercentIsFlooredAtOneAndFullWithoutASpan) {
    struct Case {
        long long start, end, originalEnd, now;
        int percent;
    };
    // The percentage is the part of the span already done, and the span runs from the start to the
    // original end, not the current one. In the first case 500 of 1000 seconds are left, giving
    // 50. In the third, 4000 are left of a span of 1000, which would give -300 and is raised to 1.
    // A span of zero or less skips the division and counts as full.
    const Case cases[] = {
        {1000, 2000, 2000, 1500, 50},
        {1000, 2000, 2000, 1000, 1},   // computed 0
        {1000, 5000, 2000, 1000, 1},   // more left than the span
        {1000, 1000, 1000, 900, 100},  // start = original end
        {1000, 1500, 900, 1200, 100},  // negative span
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgressBoostDialog::barPercent(c.start, c.end, c.originalEnd, c.now), c.percent)
            << c.start << " " << c.end << " " << c.originalEnd << " " << c.now;
}

TEST_F(SpeedUpDialog, UnderFourSecondsTheMaskCoversAndAtTheEndTheDialogClosesAtOnce) {
    DataManager::getInstance()->getUser()->money = 1234567;
    ProgressBoostDialog* dialog = openBuilding(3);
    ASSERT_NE(dialog, nullptr);
    // The stack lets go of the dialog when it closes, so the extra reference keeps it alive for
    // the state check afterwards. The release below pairs with it.
    dialog->retain();
    step();
    EXPECT_TRUE(dialog->getMask()->isEnabled());
    EXPECT_EQ(dialog->getGoldLabel()->getStringValue(), "1,234,567");
    // Searching backwards from position 0 can only match at the start, so this tests the prefix
    // and leaves the changing time out.
    EXPECT_EQ(dialog->getTimeLeftLabel()->getStringValue().rfind("Left ", 0), 0u);
    const long long end = dialog->getEndTime();
    // Each step moves the clock, which is what ends this loop. The dialog must stay on the stack
    // for every second before the end.
    while (nowSeconds() < end) {
        ASSERT_TRUE(onStack(dialog));
        step();
    }
    // The frame that reaches the end takes it off the stack without a slide out.
    step();
    EXPECT_FALSE(onStack(dialog));
    EXPECT_EQ(dialog->getDialogShowState(), DialogShowHidden);
    dialog->release();

    ProgressBoostDialog* longer = openBuilding(600);
    step();
    EXPECT_FALSE(longer->getMask()->isEnabled());
    // With about 600 of 3600 seconds left, 83.3 percent is done, and the fraction is dropped.
    EXPECT_EQ(longer->getBar()->getPercent(), 83);
    // A queue whose start is its original end: a full bar, and the dialog runs on.
    longer->setProgressTime(nowSeconds() + 600, nowSeconds() + 600, nowSeconds() + 600);
    step(3);
    EXPECT_EQ(longer->getBar()->getPercent(), 100);
    EXPECT_TRUE(onStack(longer));
}

TEST_F(SpeedUpDialog, GoodsListRepliesReconcileTheRowsAndAskForOffersOnce) {
    ProgressBoostDialog* dialog = openBuilding(600);
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Goods.getMojiaGoods"});
    reply("Goods", "getMojiaGoods", kTwoGoods);
    step();
    // The two entries for gid 101 stay separate rows; nothing merges them.
    EXPECT_EQ(dialog->getListView()->getItemCount(), 3);
    // The offers request names each gid once, in order of first appearance, although 101 is in the
    // list twice.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Shop.getShopInfoByGids {"gids":"101,102"})"});
    reply("Shop", "getShopInfoByGids", kOffers);
    step();
    ASSERT_NE(row(dialog, 1), nullptr);
    // A count of 0 swaps the row to buying, at the price from the offer with the same gid; row 0
    // has a count of 1 and stays usable.
    EXPECT_TRUE(row(dialog, 1)->getBuyButton()->isEnabled());
    EXPECT_FALSE(row(dialog, 1)->getUseButton()->isEnabled());
    EXPECT_EQ(row(dialog, 1)->getPriceLabel()->getStringValue(), "90");
    EXPECT_TRUE(row(dialog, 0)->getUseButton()->isEnabled());

    // Asked again (as a troop speed-up does after a use), the list shrinks.
    dialog->prepareShowBuilding(dialog->getStartTime(), dialog->getEndTime(), dialog->getOriginalEndTime(), 0, 3, 2, -1);
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Goods.getMojiaGoods"});
    reply("Goods", "getMojiaGoods", R"({"goodsList": [{"gid": 102, "name": "Anvil", "count": 4}]})");
    step();
    EXPECT_EQ(dialog->getListView()->getItemCount(), 1) << "the surplus rows go";
    // Row 0 showed gid 101 before, so it has to be filled again from the new list, not just kept
    // while the surplus rows go.
    EXPECT_EQ(row(dialog, 0)->getCountLabel()->getStringValue(), "4");
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Shop.getShopInfoByGids {"gids":"102"})"});

    dialog->prepareShowBuilding(dialog->getStartTime(), dialog->getEndTime(), dialog->getOriginalEndTime(), 0, 3, 2, -1);
    // This discards the list request of the reopening, so anything found in the last check could
    // only be a request for offers.
    sent->take();
    reply("Goods", "getMojiaGoods", R"({"goodsList": []})");
    step();
    EXPECT_EQ(dialog->getListView()->getItemCount(), 0);
    EXPECT_TRUE(sent->take().empty()) << "no offers to ask for";
}

TEST_F(SpeedUpDialog, UsingTheLastItemTurnsItsRowIntoABuyButtonWithThePrice) {
    ProgressBoostDialog* dialog = openBuilding(600);
    reply("Goods", "getMojiaGoods", kTwoGoods);
    reply("Shop", "getShopInfoByGids", kOffers);
    step();
    // Opening has sent the list and offers requests; they are cleared so that the click's request
    // stands alone.
    sent->take();
    ProgressBoostItem* first = row(dialog, 0);
    ASSERT_NE(first, nullptr);
    click(first, first->getUseButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{
                                R"(Goods.useMojiaGoods {"cityId":205030,"gid":101,"inner":0,"useType":0,"x":3,"y":2})"});
    // The new end is earlier than the one the dialog opened with, so the check below can tell that
    // the reply moved it.
    const long long end = nowSeconds() + 300;
    reply("Goods", "useMojiaGoods",
          R"({"useType": 0, "goods": {"gid": 101}, "queue": {"id": 14, "bid": 1, "state": 1, "xy": 23, "stateStarttime": )" +
              std::to_string(end - 3600) + R"(, "stateEndtime": )" + std::to_string(end) +
              R"(, "originalEndtime": )" + std::to_string(end) + "}}");
    step();
    EXPECT_EQ(dialog->getEndTime(), end);
    // The first row of gid 101 goes from 1 to 0. The row widget is updated in place, which is why
    // the pointer taken before the reply is still used below.
    EXPECT_EQ(dialog->getGoodsList()[0].count, 0);
    EXPECT_TRUE(first->getBuyButton()->isEnabled());
    EXPECT_FALSE(first->getUseButton()->isEnabled());
    EXPECT_EQ(first->getPriceLabel()->getStringValue(), "25");
    EXPECT_EQ(dialog->getGoodsList()[2].count, 3) << "only the first row of the gid counts down";
    EXPECT_TRUE(sent->take().empty()) << "a use does not ask for the list again";

    click(first, first->getBuyButton());
    // 801 is the id of the offer for gid 101, not the gid itself.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Shop.buyGoods {"buyType":1,"count":1,"id":801})"});
}

TEST_F(SpeedUpDialog, ABuyAddsTheNumberBoughtWithoutAskingForTheList) {
    ProgressBoostDialog* dialog = openBuilding(600);
    reply("Goods", "getMojiaGoods", kTwoGoods);
    reply("Shop", "getShopInfoByGids", kOffers);
    step();
    sent->take();
    // The count in a buy reply is the number bought, not the new total: 0 + 2 gives 2. No click
    // comes first, as the reply alone updates the list.
    reply("Shop", "buyGoods", R"({"moneyCost": 180, "goods": {"gid": 102, "name": "Anvil", "count": 2}})");
    step();
    EXPECT_EQ(dialog->getGoodsList()[1].count, 2);
    EXPECT_EQ(row(dialog, 1)->getCountLabel()->getStringValue(), "2");
    EXPECT_TRUE(row(dialog, 1)->getUseButton()->isEnabled());
    EXPECT_TRUE(sent->take().empty());
}

TEST_F(SpeedUpDialog, UsedAndBoughtCountsStopAtTheIntLimits) {
    struct Case {
        const char* name;
        const char* owned;
        bool use; // else a buy of `bought`
        const char* bought;
        int after;
    };
    // Counts are held at the int limits instead of wrapping: the highest count plus 1 stays where
    // it is, and so does the lowest minus 1. The lowest int is written as -2147483647 - 1 because
    // 2147483648 does not fit an int. The owned and bought numbers are strings since they are
    // pasted into the JSON.
    const Case cases[] = {
        {"the lowest count used", "-2147483648", true, "0", -2147483647 - 1},
        {"the highest count bought once more", "2147483647", false, "1", 2147483647},
        {"the highest number bought", "5", false, "2147483647", 2147483647},
        {"the lowest number bought", "-2147483648", false, "-1", -2147483647 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressBoostDialog* dialog = openBuilding(600);
        reply("Goods", "getMojiaGoods",
              std::string(R"({"goodsList": [{"gid": 101, "name": "Hammer", "count": )") + c.owned + "}]}");
        reply("Shop", "getShopInfoByGids", kOffers);
        step();
        if (c.use) {
            // The end must lie ahead of the clock, or the dialog would close before its goods are
            // checked.
            const long long end = nowSeconds() + 300;
            reply("Goods", "useMojiaGoods",
                  R"({"useType": 0, "goods": {"gid": 101}, "queue": {"id": 14, "stateStarttime": )" +
                      std::to_string(end - 3600) + R"(, "stateEndtime": )" + std::to_string(end) +
                      R"(, "originalEndtime": )" + std::to_string(end) + "}}");
        } else {
            reply("Shop", "buyGoods",
                  std::string(R"({"moneyCost": 1, "goods": {"gid": 101, "name": "Hammer", "count": )") + c.bought + "}}");
        }
        step();
        ASSERT_EQ(dialog->getGoodsList().size(), 1u);
        EXPECT_EQ(dialog->getGoodsList()[0].count, c.after);
        // Zero and negative counts both leave nothing to use.
        EXPECT_EQ(row(dialog, 0)->getUseButton()->isEnabled(), c.after > 0);
        // The dialog has to be gone before the next case, or it would also receive that case's
        // replies.
        view()->removeAllDialogs();
        step(2);
    }
}

TEST_F(SpeedUpDialog, EachKindUsesItsOwnRequestAndTheTroopAsksForItsListAgain) {
    struct Case {
        const char* name;
        int kind;
        const char* useAction;
        const char* request;
        std::string replyMembers;
        // Sent after the use reply: the store's follow-up for a soldier draft, the march list.
        std::vector<std::string> after;
        // A barrack or defence use lowers the count from 1 to 0 on the spot. A troop use leaves it
        // at 1 and asks for the list again, whose reply would bring the new count.
        int countAfter;
    };
    // The dialogs open with an end 1200 seconds away and the replies carry this one at 900, so a
    // matching end time proves that the reply was applied.
    const long long end = nowSeconds() + 900;
    const std::string t = std::to_string(end);
    // Barrack and defence share one action and differ by useType, 0 or 1, and by qid; the troop
    // has its own action and sends a tid. The replies also spell their time members differently,
    // stateEndTime for the two training kinds and endtime for the troop, and JSON names are
    // case-sensitive.
    const Case cases[] = {
        {"barrack", ProgressBoostDialog::kKindBarrack, "useXunlianshi",
         R"(Goods.useXunlianshi {"gid":101,"qid":31,"useType":0})",
         R"({"useType": 0, "goods": {"gid": 101}, "queue": {"qid": 31, "stateStartTime": 1, "stateEndTime": )" + t +
             R"(, "originalEndtime": )" + t + "}}",
         {R"(Building.getBuildingState {"cityId":205030})"}, 0},
        {"defence", ProgressBoostDialog::kKindDefence, "useXunlianshi",
         R"(Goods.useXunlianshi {"gid":101,"qid":41,"useType":1})",
         R"({"useType": 1, "goods": {"gid": 101}, "queue": {"qid": 41, "stateStartTime": 1, "stateEndTime": )" + t +
             R"(, "originalEndtime": )" + t + "}}",
         {}, 0},
        {"troop", ProgressBoostDialog::kKindTroop, "useJiXingjun", R"(Goods.useJiXingjun {"gid":101,"tid":61})",
         R"({"queue": {"id": 61, "cid": 205030, "state": 0, "starttime": 1, "endtime": )" + t +
             R"(, "originalEndtime": )" + t + "}}",
         {"Goods.getJiXingjunGoods"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressBoostDialog* dialog = ProgressBoostDialog::create();
        ASSERT_NE(dialog, nullptr);
        view()->showDialog(dialog);
        BundleData args;
        args.addInt("kind", c.kind);
        args.addInt64("end", nowSeconds() + 1200);
        args.addInt64("originalEnd", nowSeconds() + 1200);
        // The arguments carry both a qid and a troopId for every kind, and the request shows that
        // each kind picks the one it needs.
        args.addInt("qid", c.kind == ProgressBoostDialog::kKindDefence ? 41 : 31);
        args.addInt("troopId", 61);
        dialog->prepareShowWith(args);
        reply("Goods", c.kind == ProgressBoostDialog::kKindTroop ? "getJiXingjunGoods" : "getXunlianshiGoods",
              kTwoGoods);
        step();
        sent->take();
        // The handler is called directly, with a pointer into the dialog's own goods list, so this
        // test does not depend on the row buttons.
        dialog->onUseGood(&dialog->getGoodsList()[0]);
        EXPECT_EQ(sent->take(), std::vector<std::string>{c.request});
        reply("Goods", c.useAction, c.replyMembers);
        step();
        EXPECT_EQ(dialog->getEndTime(), end);
        EXPECT_EQ(sent->take(), c.after);
        EXPECT_EQ(dialog->getGoodsList()[0].count, c.countAfter);
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(SpeedUpDialog, OnlyTheQueueOfTheDialogMovesItsTimes) {
    ProgressBoostDialog* dialog = openBuilding(600);
    MemBuilding other = *DataManager::getInstance()->getBuildingQueue(13);
    other.stateEndtime += 50;
    bus()->trigger(BuildingQueueChanged, {&other});
    EXPECT_NE(dialog->getEndTime(), other.stateEndtime);
    // Starting from the ignored entry keeps its times and changes only the id and the place to
    // those openBuilding used. What differs between the two events is therefore whose queue it is.
    MemBuilding mine = other;
    mine.id = 14;
    mine.inner = 0;
    mine.x = 3;
    mine.y = 2;
    // A matching queue moves both ends of the bar, so the start is checked as well as the end.
    bus()->trigger(BuildingQueueChanged, {&mine});
    EXPECT_EQ(dialog->getEndTime(), mine.stateEndtime);
    EXPECT_EQ(dialog->getStartTime(), mine.stateStarttime);
}

TEST_F(SpeedUpDialog, TheGoldButtonOpensTheShopAndLeavingDropsEverything) {
    // The counts are taken before the dialog exists, and the comparison at the end is exact, so
    // the shop opened on top must drop its own listeners too.
    const std::size_t listeners = listenerCount();
    const std::size_t delegates = delegateCount();
    ProgressBoostDialog* dialog = openBuilding(600);
    step();
    EXPECT_GT(listenerCount(), listeners);
    EXPECT_GT(delegateCount(), delegates);
    // The button is looked up by name two levels above the gold label, so moving the label in the
    // layout breaks this lookup.
    engine::ui::Button* shop = dynamic_cast<engine::ui::Button*>(
        dialog->getGoldLabel()->getParent()->getParent()->getChildByName("btn_shop"));
    click(dialog, shop);
    EXPECT_NE(topDialogOf<MoneyShopDialog>(), nullptr);
    view()->removeAllDialogs();
    step();
    EXPECT_EQ(listenerCount(), listeners);
    EXPECT_EQ(delegateCount(), delegates);
}

TEST_F(SpeedUpDialog, DuringAGuideTheListTakesNoTouch) {
    for (bool guide : {false, true}) {
        // The state is set before the dialog opens, because the list is checked straight after
        // opening, without a step.
        GuideManager::getInstance()->setGuideState(guide);
        ProgressBoostDialog* dialog = openBuilding(600);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getListView()->isTouchEnabled(), !guide);
        view()->removeAllDialogs();
        step();
    }
    // The manager is a singleton that outlives the test and the loop ends with the guide on, so it
    // is switched off for the tests that follow.
    GuideManager::getInstance()->setGuideState(false);
}

} // namespace
} // namespace varnhelm::test
