// The building-queue strip (free and maximum queues, the extra queue's countdown) and the dialog
// that uses or buys goods 56; and the not-enough-gold popup the error handling opens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Admin/AdminFixture.h"
#include "Model/DataManager.h"
#include "Service/HandlerHooks.h"
#include "Util/TimeUtil.h"
#include "View/Admin/BuildingQueueInfoPanel.h"
#include "View/Admin/MoreBuildingQueueDialog.h"
#include "View/Shop/NoEnoughGoldDialog.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Holds what the strip and dialog tests share. Both helpers build the view, put it on screen and
// then call prepareShow. They return null after a failed EXPECT because gtest's ASSERT macros work
// only in functions returning void, so callers must check the pointer themselves.
class ExtraQueue : public AdminFixture {
protected:
    BuildingQueueInfoPanel* addStrip() {
        BuildingQueueInfoPanel* strip = BuildingQueueInfoPanel::create();
        EXPECT_NE(strip, nullptr);
        if (!strip) return nullptr;
        addToScene(strip);
        strip->prepareShow();
        return strip;
    }
    MoreBuildingQueueDialog* openMore() {
        MoreBuildingQueueDialog* dialog = MoreBuildingQueueDialog::create();
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        view()->showDialog(dialog);
        dialog->prepareShow();
        return dialog;
    }
    // Builds the expected countdown with the game's own formatter, so the tests fix the prefix and
    // the number of seconds but not how a duration is spelled.
    static std::string buff(long long seconds) {
        return "Extra queue " + TimeUtil::getDurationFullStringSeconds(seconds);
    }
};

TEST_F(ExtraQueue, TheStripShowsFreeAndMaximumQueuesAndTheExtraQueuesTimeLeft) {
    struct Case {
        const char* name;
        int defaultQueues;
        int maxQueues;
        long long endFromNow;
        bool buffShown;
        std::string buffText;
        std::string queueText;
    };
    // The expected texts fit two entries already in the building queue: free is the maximum less
    // the entries, so 2 - 2 gives 0 and 1 - 2 gives -1, shown without a floor. The extra queue's
    // line shows while the maximum exceeds the default, even when the end time has passed. The
    // countdown then stays at zero instead of going negative.
    const Case cases[] = {
        {"no extra queue", 2, 2, 600, false, "", "Free 0/2"},
        {"an extra queue", 1, 2, 600, true, buff(600), "Free 0/2"},
        {"ended, the maximum not yet lowered", 1, 2, -30, true, buff(0), "Free 0/2"},
        {"more entries than queues", 1, 1, 0, false, "", "Free -1/1"},
    };
    DataManager* data = DataManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->setDefaultBuildingQueue(c.defaultQueues);
        data->setMaxBuildingQueue(c.maxQueues);
        // The end is set relative to the clock in each round, just before the strip is built, so
        // 600 is still 600 when the label is read.
        data->setBuildingQueueEndtime(nowSeconds() + c.endFromNow);
        BuildingQueueInfoPanel* strip = addStrip();
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->getBuffLabel()->isVisible(), c.buffShown);
        if (c.buffShown) {
            EXPECT_EQ(strip->getBuffLabel()->getStringValue(), c.buffText);
        }
        EXPECT_EQ(strip->getQueueLabel()->getStringValue(), c.queueText);
        // Each round builds a new strip, so the old one has to leave the scene first.
        strip->removeFromParent();
    }
}

TEST_F(ExtraQueue, TheStripCountsDownEachSecondAndFollowsTheQueueEvents) {
    DataManager* data = DataManager::getInstance();
    data->setDefaultBuildingQueue(1);
    data->setMaxBuildingQueue(2);
    data->setBuildingQueueEndtime(nowSeconds() + 100);
    BuildingQueueInfoPanel* strip = addStrip();
    ASSERT_NE(strip, nullptr);
    // Three seconds of frames must move the label. The first check compares it with the time now
    // left, and the second makes sure that it is no longer the starting 100.
    stepFor(3.0);
    EXPECT_EQ(strip->getBuffLabel()->getStringValue(), buff(data->getBuildingQueueEndtime() - nowSeconds()));
    EXPECT_NE(strip->getBuffLabel()->getStringValue(), buff(100));

    // The model is changed before its event is triggered, here and for the removal below. With two
    // entries, a maximum of 3 leaves one free, and removing entry 14 leaves two.
    data->setMaxBuildingQueue(3);
    bus()->trigger(MaxBuildingQueueChanged, {3, 0});
    EXPECT_EQ(strip->getQueueLabel()->getStringValue(), "Free 1/3");
    data->removeBuildingQueue(14);
    bus()->trigger(BuildingQueueRemoved, {14});
    EXPECT_EQ(strip->getQueueLabel()->getStringValue(), "Free 2/3");

    // The strip accounts for four delegates on the bus, and leaving the scene must release them. A
    // new event subscription in the strip changes this number.
    const std::size_t before = delegateCount();
    strip->removeFromParent();
    EXPECT_EQ(delegateCount(), before - 4);

    BuildingQueueInfoPanel* again = addStrip();
    click(again, again->getAddButton());
    EXPECT_NE(topDialogOf<MoreBuildingQueueDialog>(), nullptr);
    // Opening the dialog asks for the owned goods first and the shop offer second. The id goes as
    // a number in one request and as a string in the other, and the whole list must match.
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Goods.getSingleGoods {"gid":56})",
                                                      R"(Shop.getShopInfoByGids {"gids":"56"})"}));
}

TEST_F(ExtraQueue, TheDialogShowsNoButtonBeforeTheGoodsReplyThenUseOrBuy) {
    MoreBuildingQueueDialog* dialog = openMore();
    ASSERT_NE(dialog, nullptr);
    // Drops the requests made on opening, so that later checks see just what the clicks send.
    sent->take();
    EXPECT_FALSE(dialog->getUseButton()->isVisible());
    EXPECT_FALSE(dialog->getBuyButton()->isVisible());

    reply("Shop", "getShopInfoByGids", R"({"goodsList": [{"id": 870, "gid": 57, "price": 40}]})");
    EXPECT_EQ(dialog->getPriceLabel()->getStringValue(), "999") << "another goods' offer: the layout's price stays";

    // The listeners were used up; the dialog asks again as it does after a purchase.
    dialog->prepareShow();
    // Showing the dialog again repeated both requests. They are dropped here so that the list
    // after the click holds the purchase alone.
    sent->take();
    // None owned and an offer at hand gives the buy button. The owned count comes from the first
    // reply, the price and the offer's id from the second.
    reply("Goods", "getSingleGoods", R"({"goods": {"gid": 56, "name": "Builder", "description": "One more", "count": 0}})");
    reply("Shop", "getShopInfoByGids", R"({"goodsList": [{"id": 856, "gid": 56, "price": 300}]})");
    EXPECT_FALSE(dialog->getUseButton()->isVisible());
    EXPECT_TRUE(dialog->getBuyButton()->isVisible());
    EXPECT_EQ(dialog->getPriceLabel()->getStringValue(), "300");
    EXPECT_EQ(dialog->getOwnCountLabel()->getStringValue(), "0");

    click(dialog, dialog->getBuyButton());
    // The purchase names the shop offer, 856, and not the goods id 56.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Shop.buyGoods {"buyType":1,"count":1,"id":856})"});
    reply("Shop", "buyGoods", R"({"moneyCost": 300, "goods": {"gid": 56, "name": "Builder", "count": 1}})");
    // After a purchase the owned goods are asked for again but the offer is not. The count of 1 in
    // that answer swaps the buy button for the use button.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Goods.getSingleGoods {"gid":56})"});
    reply("Goods", "getSingleGoods", R"({"goods": {"gid": 56, "name": "Builder", "count": 1}})");
    EXPECT_TRUE(dialog->getUseButton()->isVisible());
    EXPECT_FALSE(dialog->getBuyButton()->isVisible());

    click(dialog, dialog->getUseButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Goods.useGoods {"cityId":205030,"gid":56})"});
    reply("Goods", "useGoods", R"({"itemType": 0, "goods": {"gid": 56, "name": "Builder", "count": 0}})");
    // Sixty frames let the dialog finish closing. No reply listener may remain after it.
    step(60);
    EXPECT_EQ(topDialogOf<MoreBuildingQueueDialog>(), nullptr);
    EXPECT_EQ(listenerCount(), 0u);
}

// The error is fed without a purchase having been sent and with no shop dialog open, so the popup
// can come only from the installed hook. The hook must be in place before the reply arrives.
TEST_F(ExtraQueue, AReplyShortOfGoldOpensTheNotEnoughGoldPopup) {
    NoEnoughGoldDialog::installAsHandlerHook();
    Json::Value error = parseJson(R"({"type": "Shop", "action": "buyGoods", "ret": 900001, "msg": "gold"})");
    feedReply(error);
    step();
    EXPECT_NE(topDialogOf<NoEnoughGoldDialog>(), nullptr);
}

} // namespace
} // namespace varnhelm::test
