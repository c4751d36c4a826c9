// The buy popups (a typed count totalled each frame, the purchase closing them) and the goods
// description, also as every goods icon opens it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base/BundleData.h"
#include "Core/ViewController.h"
#include "Model/RecordFields.h"
#include "Shop/GoodsFixture.h"
#include "View/Shop/BuyMultiGoodsDialog.h"
#include "View/Shop/BuySpinDialog.h"
#include "View/Shop/GoodsIntroductionDialog.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/GoodsFace.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/TextBMFont.h"
#include "ui/UILayer.h"

namespace varnhelm::test {
namespace {

class GoodsPopups : public GoodsFixture {
protected:
    // The id and gid differ, so the expected request with "id":812 shows that the shop entry's id
    // is sent, not the goods id 12.
    static MemShopInfo offer(int price) {
        MemShopInfo made;
        made.id = 812;
        made.gid = 12;
        made.name = "Token";
        made.price = price;
        return made;
    }
    BuyMultiGoodsDialog* openBuy(int price) {
        BuyMultiGoodsDialog* popup = BuyMultiGoodsDialog::create();
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        view()->showDialog(popup);
        popup->prepareShow(offer(price));
        // Gives the popup fifteen frames to settle before a test types or clicks.
        step(15);
        return popup;
    }
    // The last argument chooses what the popup shows beside the name and description: 0 the owned
    // count, -1 neither number, and a positive value that value itself as an amount. The count is
    // passed for each kind but shown for the first alone.
    GoodsIntroductionDialog* describe(const std::string& special, int count, int kind) {
        GoodsIntroductionDialog* popup = GoodsIntroductionDialog::create();
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        view()->showDialog(popup);
        popup->prepareShow("Token", "Keeps war away", special, count, 12, kind);
        return popup;
    }
};

TEST_F(GoodsPopups, TheTotalIsTheTypedCountTimesThePrice) {
    BuyMultiGoodsDialog* popup = openBuy(35);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getCountInput()->getStringValue(), "1");
    EXPECT_EQ(popup->getTotalLabel()->getStringValue(), "35");
    EXPECT_EQ(popup->getNameLabel()->getStringValue(), "Token");
    EXPECT_TRUE(popup->getIcon()->isVisible());
    // Five characters make 99999 the largest count that can be typed, which is the one used for
    // the largest total below.
    EXPECT_EQ(popup->getCountInput()->getMaxLength(), 5);

    struct Case {
        const char* typed;
        int price;
        std::string total;
    };
    // "7x" counts as 7, giving 7 * 35 = 245, and an empty field counts as 0. The last case, 99999
    // * 30000 = 2999970000, is above 2147483647, so the total does not fit a signed 32-bit
    // integer.
    const Case cases[] = {{"12", 35, "420"}, {"7x", 35, "245"}, {"", 35, "0"}, {"99999", 30000, "2999970000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        popup->prepareShow(offer(c.price));
        // The text is set after prepareShow(), so whatever count the preparation leaves in the
        // field is overwritten.
        popup->getCountInput()->setText(c.typed);
        // The total is worked out in the frame update, not when the text changes. Without this
        // frame the label would still show the earlier total.
        step();
        EXPECT_EQ(popup->getTotalLabel()->getStringValue(), c.total);
    }

    popup->setDefaultNumber(3);
    EXPECT_EQ(popup->getCountInput()->getStringValue(), "3");
    step();
    // The popup still holds the offer from the last case, so the price is 30000 and the total
    // 90000.
    EXPECT_EQ(popup->getTotal(), 3 * 30000);
}

TEST_F(GoodsPopups, BuyingSendsTheCountAndOnlyItsOwnSuccessClosesThePopup) {
    BuyMultiGoodsDialog* popup = openBuy(35);
    ASSERT_NE(popup, nullptr);
    // Drops what was sent while opening, so that the comparison below sees the purchase alone.
    sent->take();
    popup->getCountInput()->setText("4");
    click(popup, popup->getBuyButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Shop.buyGoods {"buyType":1,"count":4,"id":812})"});
    // Same type and action as the purchase but with an error code. The popup must look at the
    // outcome and not just at which request was answered.
    Json::Value error = parseJson(R"({"type": "Shop", "action": "buyGoods", "ret": 900001, "msg": "gold"})");
    feedReply(error);
    step(15);
    EXPECT_EQ(topOf<BuyMultiGoodsDialog>(), popup) << "a refusal leaves it open";
    EXPECT_EQ(popup->getCountInput()->getStringValue(), "4");

    // Buying again after the refusal shows that the popup is still usable. The success that
    // follows charges 140, which is 4 * 35.
    click(popup, popup->getBuyButton());
    reply("Shop", "buyGoods", R"({"moneyCost": 140, "goods": {"gid": 12, "name": "Token", "count": 4}})");
    // Closing is animated, so the popup leaves the stack some frames after the reply.
    step(30);
    EXPECT_EQ(topOf<BuyMultiGoodsDialog>(), nullptr);
}

TEST_F(GoodsPopups, TheSpinPopupTakesItsOfferByTypeAndBuysAndUses) {
    // Starts from the common offer and replaces both ids, so that values left from the other
    // popup's offer would show up in the checks.
    MemShopInfo spins = offer(50);
    spins.id = 990;
    spins.gid = 999900;
    BundleData args;
    Json::Value encoded;
    // A dialog opened by type receives its data through a bundle, so the offer is turned into JSON
    // here and read back by the popup. The gid check below confirms that it survived the trip.
    Field::detail::encodeRecord(spins, encoded);
    args.addValue(DialogTypes::kBuySpinOfferKey, encoded);
    auto* popup = dynamic_cast<BuySpinDialog*>(ViewController::getInstance()->openDialog(DialogTypes::kBuySpin, args));
    ASSERT_NE(popup, nullptr);
    step(15);
    EXPECT_EQ(popup->getShopInfo().gid, 999900);
    EXPECT_EQ(popup->getTotalLabel()->getStringValue(), "50");
    sent->take();
    click(popup, popup->getBuyButton());
    // This popup uses its own action, which buys and uses in one request. The count is 1 although
    // nothing was typed, and the id is again that of the shop entry.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Shop.buyGoodsAndUse {"buyType":1,"count":1,"id":990})"});
    reply("Shop", "buyGoodsAndUse", R"({"mySpinCount": 3, "moneyCost": 50})");
    step(30);
    EXPECT_EQ(topOf<BuySpinDialog>(), nullptr);
}

TEST_F(GoodsPopups, TheDescriptionShowsWhatItsKindHas) {
    struct Case {
        const char* name;
        int kind;
        bool have;
        std::string haveText;
        bool amount;
        std::string amountText;
    };
    // The prizes sit on both sides of the first thousands separator: 999 stays as it is, 1000
    // becomes "1,000" and 123456 becomes "123,456".
    const Case cases[] = {
        {"goods", 0, true, "Owned: 5", false, ""},
        {"thing", -1, false, "", false, ""},
        {"prize of 1000", 1000, false, "", true, "1,000"},
        {"prize of 999", 999, false, "", true, "999"},
        {"prize of 123456", 123456, false, "", true, "123,456"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GoodsIntroductionDialog* popup = describe("", 5, c.kind);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getNameLabel()->getStringValue(), "Token");
        EXPECT_EQ(popup->getDescriptionLabel()->getStringValue(), "Keeps war away");
        EXPECT_EQ(popup->getHaveLabel()->isVisible(), c.have);
        // The text is compared just when the label is visible, because a hidden label may hold
        // anything.
        if (c.have) {
            EXPECT_EQ(popup->getHaveLabel()->getStringValue(), c.haveText);
        }
        EXPECT_EQ(popup->getCountLabel()->isVisible(), c.amount);
        if (c.amount) {
            EXPECT_EQ(popup->getCountLabel()->getStringValue(), c.amountText);
        }
        EXPECT_FALSE(popup->getSpecialLabel()->isVisible()) << "no special text";
        // Each case gets a new popup, so the visibility set for one kind cannot carry over to the
        // next.
        view()->removeAllDialogs();
        step();
    }
    GoodsIntroductionDialog* special = describe("Only in war", 1, 0);
    ASSERT_NE(special, nullptr);
    EXPECT_TRUE(special->getSpecialLabel()->isVisible());
    EXPECT_EQ(special->getSpecialLabel()->getStringValue(), "Only in war");
}

TEST_F(GoodsPopups, AGoodsIconOpensTheDescriptionGrowingFromIt) {
    // The icon reaches the description through this hook. Checking it first tells a missing hook
    // apart from a tap that did not land.
    ASSERT_TRUE(GoodsFace::descriptionOpener.isInstalled());
    GoodsFace* face = GoodsFace::create();
    ASSERT_NE(face, nullptr);
    subScene()->getUILayer()->addWidget(face);
    face->setPosition(engine::Point(100, 200));
    face->refresh("Token", "Keeps war away", "", 3, 12, false);
    tapWidget(face->getIcon());
    step();
    auto* popup = topOf<GoodsIntroductionDialog>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getHaveLabel()->getStringValue(), "Owned: 3");
    // The face was placed at (100, 200), so the popup grows from a point 50 units further along
    // both axes, inside the icon and not at the face's corner.
    EXPECT_EQ(popup->getEnterAnimateOriginPosition(), engine::Point(150, 250));
    // If the path finds no widget, the cast gives null and click() reports it instead of sending
    // the touch.
    click(popup, dynamic_cast<engine::ui::Widget*>(find(popup, "root/btn_close")));
    step(30);
    EXPECT_EQ(topOf<GoodsIntroductionDialog>(), nullptr);
}

} // namespace
} // namespace varnhelm::test
