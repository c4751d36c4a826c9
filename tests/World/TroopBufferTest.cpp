// The troop's buffers before dispatch: rows from the dispatch info, use and buy, and the
// dispatch dialog's buffer labels following a renewal.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Core/ViewController.h"
#include "View/World/StartTroopAddBufferPanel.h"
#include "View/World/StartTroopDialog.h"
#include "World/StartTroopFixture.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Drives the buffer panel of the dispatch dialog with fed replies and checks the rows, the goods
// behind them and the effect of using or buying one. The dialog is opened first, then gets its
// dispatch info with buffers and goods, then its target, and only then is the panel opened from
// its button. A press on a row opens a detail list of goods, whose buttons send the use and buy
// requests. The reply to such a request must reach the good shown, the panel's own list of goods
// and, after a use, the labels of the dispatch dialog.
class TroopBufferTest : public StartTroopFixture {
protected:
    // Buffers of kinds 5, 6 and 9 not acting with one good each; the wound good is not owned.
    StartTroopDialog* openWithBuffers() {
        StartTroopDialog* dialog = open(StartTroopOrderDispatch);
        Json::Value info = infoReply();
        info["bufferList"] = parseJson(R"([{"buftype": 5, "gid": 301, "endtime": 0},
                                           {"buftype": 6, "gid": 302, "endtime": 0},
                                           {"buftype": 9, "gid": 303, "endtime": 0}])");
        // The counts choose the paths tested later: one drum is used up by a single use, while a
        // count of 0 makes the salve offer buying instead of using.
        info["goodsList"] = parseJson(R"([{"gid": 301, "subType": 5, "name": "Drum", "count": 1},
                                          {"gid": 302, "subType": 6, "name": "Shield", "count": 2},
                                          {"gid": 303, "subType": 9, "name": "Salve", "count": 0}])");
        feedInfo(info);
        feedTarget();
        settle();
        return dialog;
    }
    StartTroopAddBufferPanel* openPanel(StartTroopDialog* dialog) {
        dialog->onButtonClick(dialog->getAddBufferButton(), engine::ui::TouchEventType::ENDED);
        stepFor(0.6);
        return ViewController::getInstance()->getDialogOf<StartTroopAddBufferPanel>(StartTroopAddBufferPanel::kDialogType);
    }
    // Opens the detail of a row and returns its first good, or null when the row or its detail is
    // not there. The detail stays open, so a caller that goes on to another row has to hide it
    // first. EXPECT is used because a fatal ASSERT cannot stand in a function that returns a
    // value.
    TroopBufferGoodItem* goodOfRow(StartTroopAddBufferPanel* panel, int row) {
        auto* item = dynamic_cast<TroopBufferItem*>(panel->getList()->getItem(row));
        EXPECT_NE(item, nullptr);
        if (!item) return nullptr;
        item->onButtonClick(item, engine::ui::TouchEventType::ENDED);
        stepFor(0.6);
        return panel->getDetail() ? dynamic_cast<TroopBufferGoodItem*>(panel->getDetail()->getGoodsList()->getItem(0))
                                  : nullptr;
    }
};

TEST_F(TroopBufferTest, RowsFollowTheDispatchInfoAndEndedBuffersHaveNoBar) {
    StartTroopDialog* dialog = openWithBuffers();
    ASSERT_NE(dialog, nullptr);
    StartTroopAddBufferPanel* panel = openPanel(dialog);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getList()->getItems().size(), 3u);
    auto* wound = dynamic_cast<TroopBufferItem*>(panel->getList()->getItem(2));
    ASSERT_NE(wound, nullptr);
    ASSERT_EQ(wound->getGoods().size(), 1u);
    EXPECT_EQ(wound->getGoods()[0].gid, 303);
    EXPECT_FALSE(wound->getBar()->isEnabled());
    // Changes a copy of the buffer and shows the same row again with it, so only the end time
    // differs between the checks. An end time of 0, which the row started with, counts as ended
    // like one in the past.
    MemBuffer past = wound->getBuffer();
    past.endtime = static_cast<long long>(now()) - 30;
    wound->prepareShow(wound->getGoods(), &past);
    step();
    EXPECT_FALSE(wound->getBar()->isEnabled()) << "an end time in the past shows no bar";
    past.endtime = static_cast<long long>(now()) + 30;
    wound->prepareShow(wound->getGoods(), &past);
    step();
    EXPECT_TRUE(wound->getBar()->isEnabled());
}

TEST_F(TroopBufferTest, ARowHoldsTheGoodsOfItsKindOrGidOnceEachInTheGoodsOrder) {
    StartTroopDialog* dialog = open(StartTroopOrderDispatch);
    Json::Value info = infoReply();
    // The first row wants kind 5 or gid 302. Goods 0 and 2 match by kind, good 1 by gid, and good
    // 3 by both but may appear only once. The second row takes good 0 by gid 303 and good 4 by
    // both. The third matches nothing and must stay as a row with an empty list.
    info["bufferList"] = parseJson(R"([{"buftype": 5, "gid": 302}, {"buftype": 7, "gid": 303}, {"buftype": 8, "gid": 9}])");
    info["goodsList"] = parseJson(R"([{"gid": 303, "subType": 5}, {"gid": 302, "subType": 6},
                                      {"gid": 301, "subType": 5}, {"gid": 302, "subType": 5},
                                      {"gid": 303, "subType": 7}])");
    feedInfo(info);
    feedTarget();
    settle();
    StartTroopAddBufferPanel* panel = openPanel(dialog);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getList()->getItems().size(), 3u);
    // Goods by position: kind 5 or gid 302, then kind 7 or gid 303 (one good is both), then none.
    const std::vector<std::vector<int>> expected{{0, 1, 2, 3}, {0, 4}, {}};
    for (std::size_t row = 0; row < expected.size(); ++row) {
        auto* item = dynamic_cast<TroopBufferItem*>(panel->getList()->getItem(static_cast<int>(row)));
        ASSERT_NE(item, nullptr);
        // Gids 302 and 303 each occur twice among the goods, so a gid alone would not show which
        // entry the row picked. The pair with subType does.
        std::vector<std::pair<int, int>> shown, wanted;
        for (const MemGood& good : item->getGoods()) shown.emplace_back(good.gid, good.subType);
        for (int i : expected[row]) wanted.emplace_back(panel->getGoods()[i].gid, panel->getGoods()[i].subType);
        EXPECT_EQ(shown, wanted) << "row " << row;
    }
}

TEST_F(TroopBufferTest, BuyingWithoutAnOfferSendsNothing) {
    StartTroopDialog* dialog = openWithBuffers();
    StartTroopAddBufferPanel* panel = openPanel(dialog);
    ASSERT_NE(panel, nullptr);
    TroopBufferGoodItem* salve = goodOfRow(panel, 2);
    ASSERT_NE(salve, nullptr);
    EXPECT_TRUE(salve->getBuyButton()->isEnabled());
    // Clears what opening the panel and the detail may have sent, so the next check sees only the
    // press.
    sent->take();
    salve->onButtonClick(salve->getBuyButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_TRUE(sent->take().empty());
    reply("Shop", "getShopInfoByGids", R"({"goodsList": [{"id": 0, "gid": 303, "price": 9}]})");
    salve->onButtonClick(salve->getBuyButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_TRUE(sent->take().empty()) << "an offer id 0 is no offer";
    salve->prepareShow(*salve->getGoods());
    reply("Shop", "getShopInfoByGids", R"({"goodsList": [{"id": 50, "gid": 303, "price": 9}]})");
    // Showing the good again may send a request of its own, so the log is emptied before the
    // purchase is checked.
    sent->take();
    salve->onButtonClick(salve->getBuyButton(), engine::ui::TouchEventType::ENDED);
    // The request carries the offer's id 50 and not the good's gid 303.
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Shop.buyGoods {"buyType":1,"count":1,"id":50})"}));
    // The bought number is added once, in the row and in the panel's copy.
    reply("Shop", "buyGoods", R"({"goods": {"gid": 303, "count": 1, "name": "Salve"}})");
    // The count goes from 0 to 1; adding the reply twice would give 2.
    EXPECT_EQ(salve->getGoods()->count, 1);
    EXPECT_TRUE(salve->getUseButton()->isEnabled());
    EXPECT_EQ(panel->getGoods()[2].count, 1);
}

TEST_F(TroopBufferTest, RenewingTurnsTheDispatchLabelsGreen) {
    // Each row of the panel is matched to the good used there and to the dispatch label that its
    // buffer changes.
    struct Case {
        int row;
        int gid;
        const char* label;
        const char* text;
    } cases[] = {{0, 301, "atk", "+10%"}, {1, 302, "def", "+10%"}, {2, 303, "wound", "+20%"}};
    StartTroopDialog* dialog = openWithBuffers();
    ASSERT_NE(dialog, nullptr);
    StartTroopAddBufferPanel* panel = openPanel(dialog);
    ASSERT_NE(panel, nullptr);
    const long long end = static_cast<long long>(now()) + 3600;
    for (const Case& c : cases) {
        // The label must not hold the final text yet, otherwise the check after the reply would
        // prove nothing.
        EXPECT_NE(label(dialog, c.label), c.text) << c.label;
        TroopBufferGoodItem* good = goodOfRow(panel, c.row);
        ASSERT_NE(good, nullptr);
        good->onButtonClick(good->getUseButton(), engine::ui::TouchEventType::ENDED);
        reply("Goods", "useGoods",
              R"({"goods": {"gid": )" + std::to_string(c.gid) + R"(, "endtime": )" + std::to_string(end) + "}}");
        EXPECT_EQ(label(dialog, c.label), c.text) << c.label;
        EXPECT_EQ(dialog->getLabel(c.label)->getColor(), engine::Color3B(54, 255, 0)) << c.label;
        // Closes this row's detail and lets it go, so that goodOfRow() finds the next row's goods
        // and not these.
        panel->hideDetail(panel->getDetail());
        stepFor(0.6);
    }
    // Using the last drum swapped use for buy; the stored count follows.
    EXPECT_EQ(panel->getGoods()[0].count, 0);
    auto* attack = dynamic_cast<TroopBufferItem*>(panel->getList()->getItem(0));
    ASSERT_NE(attack, nullptr);
    // The bar is read after another step; its buffer now ends an hour ahead, where it started with
    // an end time of 0.
    step();
    EXPECT_TRUE(attack->getBar()->isEnabled());
}

} // namespace
} // namespace varnhelm::test
