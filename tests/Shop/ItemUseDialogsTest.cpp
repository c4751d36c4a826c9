// The dialogs of one special goods: buy while none is owned, use once one is, the offer kept
// only for their own goods; the honor medal's toast and the protection token's cool-down.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Shop/GoodsFixture.h"
#include "View/Shop/NobilityAddDialog.h"
#include "View/Shop/UseNoWarDialog.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

class ItemUse : public GoodsFixture {
protected:
    // Whole seconds, so that std::to_string writes the end times into the JSON replies as plain
    // integers without a decimal part.
    long long second() { return static_cast<long long>(now()); }
    // Wraps one goods record under the "goods" key, the shape in which the getSingleGoods replies
    // are fed to the dialogs.
    std::string stock(int gid, int count) { return "{\"goods\":" + goodsJson(gid, count) + "}"; }
};

TEST_F(ItemUse, WithoutStockOnlyBuyingIsOfferedAndAPurchaseBringsTheUse) {
    UseNoWarDialog* dialog = open<UseNoWarDialog>();
    ASSERT_NE(dialog, nullptr);
    // Opening asks for the stock, the cool-down and the offer, in this order. Until answers arrive
    // the dialog cannot know whether to offer buying or using, so both buttons stay hidden.
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Goods.getSingleGoods {"gid":12})", "Buffer.getMianzhanpaiBuffer",
                                                      R"(Shop.getShopInfoByGids {"gids":"12"})"}));
    EXPECT_FALSE(dialog->getBuyButton()->isVisible());
    EXPECT_FALSE(dialog->getConfirmButton()->isVisible());

    // A stock of 0 together with an offer brings the buy button alone; the use would have nothing
    // to spend.
    reply("Goods", "getSingleGoods", stock(12, 0));
    reply("Shop", "getShopInfoByGids", listOf("goodsList", {offerJson(12, 30, 30)}));
    EXPECT_TRUE(dialog->getBuyButton()->isVisible());
    EXPECT_FALSE(dialog->getConfirmButton()->isVisible());
    EXPECT_EQ(dialog->getOwnCountLabel()->getStringValue(), "0");
    EXPECT_EQ(dialog->getRequirementLabel()->getStringValue(), "Use Goods 12 x 1");
    EXPECT_EQ(dialog->getPriceLabel()->getStringValue(), "30");

    click(dialog, dialog->getBuyButton());
    // The purchase names the offer's id, 812, while the stock request and the later use name the
    // gid, 12.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Shop.buyGoods {"buyType":1,"count":1,"id":812})"});
    reply("Shop", "buyGoods", R"({"moneyCost": 30, "goods": {"gid": 12, "name": "Goods 12", "count": 1}})");
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Goods.getSingleGoods {"gid":12})",
                                                      R"(Goods.getSingleGoods {"gid":12})"}))
        << "once for its own reply, once for the purchase event";
    // A single stock reply is enough to swap the buttons, although the request went out twice. The
    // purchase reply alone is not what is tested here; the owned count comes from this answer.
    reply("Goods", "getSingleGoods", stock(12, 1));
    EXPECT_FALSE(dialog->getBuyButton()->isVisible());
    EXPECT_TRUE(dialog->getConfirmButton()->isVisible());

    click(dialog, dialog->getConfirmButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Goods.useGoods {"cityId":0,"gid":12})"});
    reply("Goods", "useGoods", R"({"itemType": 1, "goods": {"gid": 12, "name": "Goods 12", "count": 0}})");
    // The dialog closes itself after a successful use. The wait lets the closing finish, and the
    // dialog pointer must not be used after it.
    stepFor(0.6);
    EXPECT_EQ(topOf<UseNoWarDialog>(), nullptr);
}

TEST_F(ItemUse, AnOfferForOtherGoodsIsNotKeptAndTheUseStillNamesTheDialogsGoods) {
    NobilityAddDialog* dialog = open<NobilityAddDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Goods.getSingleGoods {"gid":117})",
                                                      R"(Shop.getShopInfoByGids {"gids":"117"})"}));
    reply("Goods", "getSingleGoods", stock(117, 2));
    // The reply puts goods 124 ahead of the 117 that was asked for. No offer is kept, even though
    // a matching one follows, so the shop info's id remains 0.
    reply("Shop", "getShopInfoByGids", listOf("goodsList", {offerJson(124, 30, 30), offerJson(117, 20, 20)}));
    EXPECT_EQ(dialog->getShopInfo().id, 0);
    EXPECT_EQ(dialog->getPriceLabel()->getStringValue(), "999") << "the layout's price stays";
    EXPECT_EQ(dialog->getIntroductionLabel()->getStringValue(), "About 117");

    click(dialog, dialog->getConfirmButton());
    // The gid comes from the dialog's own goods and not from the offer, so the use works although
    // no offer was kept.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Goods.useGoods {"cityId":0,"gid":117})"});
    // An hour ahead, so that the toast has some remaining time to name.
    const long long end = second() + 3600;
    reply("Goods", "useGoods",
          R"({"itemType": 1, "nobilityInfo": {"name": "Baron"}, "goods": {"gid": 117, "name": "Medal", "count": 1,
              "endtime": )" + std::to_string(end) + "}}");
    // Searching backwards from position 0 makes rfind a test for the beginning of the text. The
    // remaining time after "for " depends on the clock and is left out of the comparison.
    EXPECT_EQ(lastToast().rfind("Medal: Baron for ", 0), 0u) << lastToast();
    stepFor(0.6);
    EXPECT_EQ(topOf<NobilityAddDialog>(), nullptr);
}

TEST_F(ItemUse, TheTokensCoolDownDimsTheUseAndCountsDown) {
    UseNoWarDialog* dialog = open<UseNoWarDialog>();
    ASSERT_NE(dialog, nullptr);
    reply("Goods", "getSingleGoods", stock(12, 1));
    // 65 seconds ahead crosses a minute, so the label has to carry over: 00:01:05 and not 65
    // seconds.
    reply("Buffer", "getMianzhanpaiBuffer", R"({"cdBuffer": {"endtime": )" + std::to_string(second() + 65) + "}}");
    EXPECT_FALSE(dialog->getConfirmButton()->isTouchEnabled());
    EXPECT_FALSE(dialog->getConfirmButton()->isBright());
    EXPECT_FALSE(dialog->getConfirmLabel()->isVisible());
    EXPECT_TRUE(dialog->getCoolDownTimeLabel()->isVisible());
    stepFor(1.0);
    const std::string shown = dialog->getCoolDownTimeLabel()->getStringValue();
    // After one second of stepping the clock may or may not have passed the next whole second, so
    // both values are accepted.
    EXPECT_TRUE(shown == "00:01:05" || shown == "00:01:04") << shown;

    // The same dialog is prepared again before each new buffer reply, so the cases build on one
    // another and their order matters.
    dialog->prepareShow();
    reply("Buffer", "getMianzhanpaiBuffer", R"({"cdBuffer": {"endtime": )" + std::to_string(second() + 360000) + "}}");
    // Called directly to refresh the label without waiting for the timer. 360000 seconds are
    // exactly 100 hours, which shows that the hours grow to three digits and do not turn into days
    // or wrap at 24.
    dialog->checkCoolDown(0);
    EXPECT_EQ(dialog->getCoolDownTimeLabel()->getStringValue(), "100:00:00");

    dialog->prepareShow();
    // An end time already in the past is still shown as a cool-down at first, because the reply
    // alone does not compare it with the clock. The check about a second later lifts it, hence the
    // 1.1 seconds of waiting.
    reply("Buffer", "getMianzhanpaiBuffer", R"({"cdBuffer": {"endtime": )" + std::to_string(second() - 5) + "}}");
    EXPECT_FALSE(dialog->getConfirmButton()->isTouchEnabled()) << "shown as cool-down until the next check";
    stepFor(1.1);
    EXPECT_TRUE(dialog->getConfirmButton()->isTouchEnabled());
    EXPECT_TRUE(dialog->getConfirmLabel()->isVisible());
    EXPECT_FALSE(dialog->getCoolDownLabel()->isVisible());

    dialog->prepareShow();
    // Only cdBuffer dims the use. A reply that carries just the mianzhanBuffer record must leave
    // the button bright.
    reply("Buffer", "getMianzhanpaiBuffer", R"({"mianzhanBuffer": {"endtime": 5}})");
    EXPECT_TRUE(dialog->getConfirmButton()->isBright()) << "no cool-down";
}

} // namespace
} // namespace varnhelm::test
