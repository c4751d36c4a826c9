// The gold shop: rows by UI type stacked from their kept heights, the skipped pack keeping its
// tag, the paid-gold bar, a second reply replacing the rows, the visible band, the gold label,
// the reward box and the back button's picture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Shop/GoldShopFixture.h"
#include "Util/ResourceName.h"
#include "View/Shop/GetGoodsDialog.h"
#include "View/Shop/MoneyHighPurchaseItem.h"
#include "View/Shop/MoneyLowPurchaseItem.h"
#include "View/Shop/MoneyShopDialog.h"
#include "View/Shop/MoneyThreeNormalPurchaseItem.h"
#include "View/Shop/MoneyTwoNormalPurchaseItem.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using MoneyShop = GoldShopFixture;

// uiType 1, 9 with one goods, 9 with three, 0 and 12.
std::vector<std::string> fivePacks() {
    // The three numbers are the pack's id, its uiType and how many goods it holds, so packJson(3,
    // 9, 3) is pack 3 of type 9 with three goods. Type 12 is put last because it gets no row: the
    // four rows before it keep index and tag equal.
    return {GoldShopFixture::packJson(1, 1, 2), GoldShopFixture::packJson(2, 9, 1),
            GoldShopFixture::packJson(3, 9, 3), GoldShopFixture::packJson(4, 0, 0),
            GoldShopFixture::packJson(5, 12, 0)};
}

TEST_F(MoneyShop, RowsFollowTheUiTypeAndStackFromTheTopWithTheSkippedPackKeepingItsTag) {
    MoneyShopDialog* shop = openShop();
    ASSERT_NE(shop, nullptr);
    payInfo(fivePacks());
    // Four heights for five packs: type 12 adds none. Type 9 gives 592 with one goods and 663 with
    // three, which is why both counts are in the list.
    EXPECT_EQ(shop->getHeights(), (std::vector<float>{1000.f, 592.f, 663.f, 383.f}));
    ASSERT_EQ(shop->getRows().size(), 4u);
    EXPECT_NE(dynamic_cast<MoneyHighPurchaseItem*>(shop->getRows()[0]), nullptr);
    EXPECT_NE(dynamic_cast<MoneyTwoNormalPurchaseItem*>(shop->getRows()[1]), nullptr);
    EXPECT_NE(dynamic_cast<MoneyThreeNormalPurchaseItem*>(shop->getRows()[2]), nullptr);
    EXPECT_NE(dynamic_cast<MoneyLowPurchaseItem*>(shop->getRows()[3]), nullptr);
    // 1000 + 592 + 663 + 383 = 2638, and the scroll view's inner container has to be just as high
    // or the rows would not fill it.
    EXPECT_FLOAT_EQ(shop->getTotalHeight(), 2638.f);
    EXPECT_FLOAT_EQ(shop->getScrollView()->getInnerContainerSize().height, 2638.f);
    // Each y is the total less the heights down to and including that row: 2638 - 1000 = 1638,
    // 1638 - 592 = 1046, 1046 - 663 = 383, 383 - 383 = 0. The first pack is therefore at the top
    // and the last one ends on the floor of the container.
    const float ys[] = {1638.f, 1046.f, 383.f, 0.f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(shop->getHeightAt(i), ys[i]) << i;
        EXPECT_FLOAT_EQ(shop->getRows()[i]->getPositionY(), ys[i]) << i;
        EXPECT_EQ(shop->getRows()[i]->getTag(), i) << i;
    }
    EXPECT_EQ(shop->getScrollView()->getChildByTag(4), nullptr) << "pack 5 has no row but took tag 4";
    EXPECT_EQ(shop->getPacks().size(), 5u);
    // This node shares the scroll view with the rows but is not one of them, so a rebuild that
    // cleared every child would lose it.
    engine::Node* tagged = shop->getScrollView()->getChildByTag(MoneyShopDialog::kHiddenNodeTag);
    ASSERT_NE(tagged, nullptr) << "the layout's own node stays through the rebuild";
    EXPECT_FALSE(tagged->isVisible());
}

TEST_F(MoneyShop, ASecondReplyReplacesTheRowsOfTheFirst) {
    MoneyShopDialog* shop = openShop();
    ASSERT_NE(shop, nullptr);
    payInfo(fivePacks());
    // Kept for its address alone. The row may be gone after the second reply, so the pointer is
    // compared later and never followed.
    const auto* first = shop->getRows().front();
    // Removing an item makes the shop ask for its packs again, and the next reply is the answer to
    // that request.
    shop->removeItemAtId(1);
    EXPECT_EQ(sent->take(), std::vector<std::string>{"User.getPayInfo"});
    payInfo({packJson(8, 0, 0)});
    ASSERT_EQ(shop->getRows().size(), 1u);
    EXPECT_NE(shop->getRows().front(), first);
    // Counts the scroll view's children instead of trusting getRows(): a row dropped from that
    // list but still attached would be drawn, and would show up here. The cast passes over
    // children that are not rows.
    int rows = 0;
    for (engine::Node* child : shop->getScrollView()->getChildren())
        if (dynamic_cast<MoneyPurchaseItem*>(child)) ++rows;
    EXPECT_EQ(rows, 1) << "the first reply's rows are gone";
    EXPECT_EQ(shop->getRows().front()->getPack().id, 8);
    EXPECT_EQ(shop->getHeights(), std::vector<float>{383.f});
}

TEST_F(MoneyShop, ThePaidGoldBarShowsTheShareAndAZeroTargetOrNoRewardLeavesIt) {
    MoneyShopDialog* shop = openShop();
    ASSERT_NE(shop, nullptr);
    // 250 of 1000 is 25 percent. The empty pack list shows that the bar does not depend on there
    // being rows.
    payInfo({}, R"({"currentMoney": 250, "totalMoney": 1000, "stage": 2, "goodsList": [{"gid": 5, "count": 1}]})");
    EXPECT_EQ(shop->getPercentLabel()->getStringValue(), "250/1000");
    EXPECT_EQ(shop->getLoadingBar()->getPercent(), 25);
    EXPECT_EQ(shop->getStage(), 2);
    EXPECT_EQ(shop->getRewardGoods().size(), 1u);

    shop->removeItemAtId(0);
    // A target of 0 gives no share to compute, so label and bar keep 250/1000 and 25. The stage is
    // still taken from this reply, as the check for 3 further down shows.
    payInfo({}, R"({"currentMoney": 600, "totalMoney": 0, "stage": 3, "goodsList": []})");
    EXPECT_EQ(shop->getPercentLabel()->getStringValue(), "250/1000");
    EXPECT_EQ(shop->getLoadingBar()->getPercent(), 25);

    shop->removeItemAtId(0);
    payInfo({packJson(1, 0, 0)});
    EXPECT_EQ(shop->getStage(), 3) << "a reply without the reward keeps it";
    EXPECT_EQ(shop->getPercentLabel()->getStringValue(), "250/1000");
}

TEST_F(MoneyShop, ThePaidGoldBarStaysWithinItsEndsForAnyAmounts) {
    struct Case {
        const char* current;
        const char* total;
        int percent;
    };
    // The first two cases would overflow a 32-bit int if the amount were multiplied by 100 before
    // dividing. 2147483647 of 1 is held at 100, 1 of 2147483647 rounds down to 0, and -5 of 10,
    // which is -50 percent, is held at 0.
    for (const Case& c : {Case{"2147483647", "1", 100}, Case{"2147483647", "2147483647", 100},
                          Case{"1", "2147483647", 0}, Case{"-5", "10", 0}}) {
        MoneyShopDialog* shop = openShop();
        ASSERT_NE(shop, nullptr);
        payInfo({}, std::string(R"({"currentMoney": )") + c.current + R"(, "totalMoney": )" + c.total +
                        R"(, "stage": 1, "goodsList": []})");
        EXPECT_EQ(shop->getLoadingBar()->getPercent(), c.percent) << c.current << "/" << c.total;
        // Each case opens its own shop. The first two both expect 100, so a bar left over from the
        // case before would otherwise pass unnoticed.
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(MoneyShop, AnErrorReplyKeepsTheRows) {
    MoneyShopDialog* shop = openShop();
    ASSERT_NE(shop, nullptr);
    payInfo(fivePacks());
    shop->removeItemAtId(0);
    // A non-zero ret with no pack list in it. Read as an ordinary reply it would look like an
    // empty shop and wipe the four rows.
    Json::Value refused = parseJson(R"({"type": "User", "action": "getPayInfo", "ret": 3, "msg": "busy"})");
    feedReply(refused);
    step();
    EXPECT_EQ(shop->getRows().size(), 4u);
}

TEST_F(MoneyShop, OnlyTheRowsInsideTheVisibleBandAreShown) {
    MoneyShopDialog* shop = openShop();
    ASSERT_NE(shop, nullptr);
    payInfo(fivePacks());
    step();
    // Reads the rows' visibility at the time of the call, so the same lambda serves before and
    // after the scroll.
    auto shown = [shop] {
        std::vector<bool> out;
        for (const MoneyPurchaseItem* row : shop->getRows()) out.push_back(row->isVisible());
        return out;
    };
    // Rows 0 and 1 cover 2638 down to 1046. Row 2 starts below that, at 1046, and is outside the
    // band.
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false})) << "scrolled to the top";
    shop->getScrollView()->jumpToBottom();
    step();
    // Now the band starts at 0. Row 1, from 1046 to 1638, still reaches into it, while row 0
    // begins at 1638 and is hidden.
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true})) << "scrolled to the bottom";
}

TEST_F(MoneyShop, TheGoldLabelFollowsThePlayerEverySecond) {
    MoneyShopDialog* shop = openShop();
    ASSERT_NE(shop, nullptr);
    // The money is written straight into the model and no event is sent, so the label can learn of
    // it just through its own regular refresh.
    DataManager::getInstance()->getUser()->money = 4321;
    seconds(2);
    EXPECT_EQ(shop->getGoldLabel()->getStringValue(), "4321");
}

TEST_F(MoneyShop, TheRewardBoxPreviewsTheRewardGoodsAndDoesNothingWithoutThem) {
    MoneyShopDialog* shop = openShop();
    ASSERT_NE(shop, nullptr);
    const int before = view()->getDialogCount();
    shop->onButtonClick(shop->getBoxButton(), engine::ui::TouchEventType::ENDED);
    step();
    EXPECT_EQ(view()->getDialogCount(), before) << "no reward goods yet";

    // Two goods entries with counts 2 and 1: the popup's row count of 2 below is one row per
    // entry, not the sum of 3.
    payInfo({}, R"({"currentMoney": 1, "totalMoney": 2, "goodsList": [{"gid": 5, "name": "Axe", "count": 2},
                                                                  {"gid": 6, "name": "Saw", "count": 1}]})");
    shop->onButtonClick(shop->getBoxButton(), engine::ui::TouchEventType::ENDED);
    step();
    auto* popup = dynamic_cast<GetGoodsDialog*>(topDialog());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getRowCount(), 2);
    EXPECT_EQ(popup->getTitleLabel()->getStringValue(), "Paid gold reward");
    // The popup grows out of the box that was tapped, so its starting point is the box's position
    // in world coordinates.
    EXPECT_EQ(popup->getEnterAnimateOriginPosition(), shop->getBoxButton()->getWorldPosition());
}

TEST_F(MoneyShop, TheBackButtonLeadsToTheCityAsTheOnlyDialogAndOneStepBackOverAnother) {
    MoneyShopDialog* alone = MoneyShopDialog::create();
    ASSERT_NE(alone, nullptr);
    // The picture is already settled after create(), before the dialog is shown. That makes the
    // order here matter: this one is created with no dialog up, the next one after it has been
    // shown.
    EXPECT_EQ(alone->getBackButton()->getNormalFile(), ResourceName::Image::COMMON_UI_BUTTON_BACK_TO_MAIN);
    view()->showDialog(alone);
    MoneyShopDialog* over = MoneyShopDialog::create();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->getBackButton()->getNormalFile(), ResourceName::Image::COMMON_BACK_BUTTON);
    step();
    alone->onButtonClick(alone->getBackButton(), engine::ui::TouchEventType::ENDED);
    // At least hiding: the state may already have moved on past it. The second dialog was created
    // but never shown, so the first is still the lone one when its button is tapped.
    EXPECT_GE(alone->getDialogShowState(), DialogShowHiding);
}

} // namespace
} // namespace varnhelm::test
