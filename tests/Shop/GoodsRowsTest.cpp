// The goods rows: an offer's price and badges, buying one or several, an own goods' use button,
// the dialogs special goods open, and the description a tap on a row opens.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "Core/GameController.h"
#include "Dispatch/NetMessageController.h"
#include "Model/DataManager.h"
#include "Shop/GoodsFixture.h"
#include "View/Admin/ChangeCityNameDialog.h"
#include "View/Admin/ChangeCityNameUseGoodDialog.h"
#include "View/Shop/BuyMultiGoodsDialog.h"
#include "View/Shop/GoodsIntroductionDialog.h"
#include "View/Shop/MainGoodsItem.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/UILayer.h"

namespace varnhelm::test {
namespace {

// Rows are built here without the goods screen around them. The helpers report a failed create
// with EXPECT and return null, since ASSERT cannot be used in a function that returns a value;
// that is why each test asserts the pointer again.
class GoodsRows : public GoodsFixture {
protected:
    MainShopGoodsItem* shopRow(const MemShopInfo& offer, int catalog) {
        MainShopGoodsItem* row = MainShopGoodsItem::create();
        EXPECT_NE(row, nullptr);
        if (!row) return nullptr;
        subScene()->getUILayer()->addWidget(row);
        row->prepareShow(&offer, catalog);
        // Any count would do, but the tests rely on this 4: it returns in the count label and in
        // the description's "Owned: 4".
        row->setOwnCount(4);
        return row;
    }
    MainSelfGoodsItem* ownRow(int gid, int directUse) {
        MainSelfGoodsItem* row = MainSelfGoodsItem::create();
        EXPECT_NE(row, nullptr);
        if (!row) return nullptr;
        subScene()->getUILayer()->addWidget(row);
        // This record lives only until the function returns, so the pointer handed to prepareShow
        // is valid for that call and must not be relied on afterwards.
        MemGood goods;
        goods.gid = gid;
        goods.count = 2;
        goods.name = "Goods " + std::to_string(gid);
        goods.directUse = directUse;
        row->prepareShow(&goods);
        return row;
    }
    // Offer ids are 800 plus the gid, so a request that sends the gid in place of the id is
    // noticed: gid 40 has to appear as 840. The default buycnt of -1 gives an offer without the
    // "left" badge.
    static MemShopInfo offer(int gid, int price, int oriPrice, bool hot = false, int buycnt = -1) {
        MemShopInfo made;
        made.id = 800 + gid;
        made.gid = gid;
        made.name = "Goods " + std::to_string(gid);
        made.price = price;
        made.oriPrice = oriPrice;
        made.hot = hot;
        made.buycnt = buycnt;
        return made;
    }
};

TEST_F(GoodsRows, AnOffersPriceAndBadgeFollowItsCatalogAndKind) {
    // The two texts are compared only when their badge is expected to be visible; for a hidden
    // badge they stay empty and unread.
    struct Case {
        const char* name;
        MemShopInfo offer;
        int catalog;
        std::string price;
        bool sale;
        std::string saleText;
        bool state;
        std::string stateText;
    };
    // The percentage is the part taken off the original price, cut down and not rounded: 75 of 100
    // gives 25, and 1 of 3 gives 66.6, shown as 66. An original price of 0 must not lead to a
    // division by zero and shows -0%. Equal prices show no sale badge. In catalog 1 the same 75 of
    // 100 shows the original 100, and even a hot offer gets no badge.
    const Case cases[] = {
        {"a quarter off", offer(1, 75, 100), 0, "75", true, "-25%", false, ""},
        {"a third is cut down", offer(1, 1, 3), 0, "1", true, "-66%", false, ""},
        {"no original price", offer(1, 5, 0), 0, "5", true, "-0%", false, ""},
        {"hot", offer(1, 10, 10, true), 0, "10", false, "", true, "Hot"},
        {"limited", offer(1, 10, 10, false, 3), 0, "10", false, "", true, "Only 3 left"},
        {"boost: the original price, no badge", offer(1, 75, 100, true), 1, "100", false, "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainShopGoodsItem* row = shopRow(c.offer, c.catalog);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getPriceLabel()->getStringValue(), c.price);
        EXPECT_EQ(row->getSaleBadge()->isVisible(), c.sale);
        if (c.sale) {
            EXPECT_EQ(row->getSaleLabel()->getStringValue(), c.saleText);
        }
        EXPECT_EQ(row->getStateBadge()->isVisible(), c.state);
        if (c.state) {
            EXPECT_EQ(row->getStateLabel()->getStringValue(), c.stateText);
        }
        // A shop row offers buying and never using, whatever its catalog or badges.
        EXPECT_TRUE(row->getBuyButton()->isVisible());
        EXPECT_FALSE(row->getUseButton()->isVisible());
        EXPECT_EQ(row->getCountLabel()->getStringValue(), "4");
        // Each case builds its own row, so the finished one is taken out of the scene before the
        // next is added.
        row->removeFromParent();
    }
}

TEST_F(GoodsRows, TokensBoxesAndSpinsAreBoughtSeveralAtATime) {
    // For these goods the row's button only opens the popup. Nothing may be sent yet, because the
    // count is still to be chosen there.
    for (int gid : {12, 13, 999900}) {
        SCOPED_TRACE(gid);
        MainShopGoodsItem* row = shopRow(offer(gid, 35, 35), 0);
        ASSERT_NE(row, nullptr);
        click(row, row->getBuyButton());
        auto* popup = topOf<BuyMultiGoodsDialog>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getShopInfo().id, 800 + gid);
        EXPECT_TRUE(sent->take().empty());
        // Clears the popup before the next gid; otherwise topOf could find the earlier one and the
        // pass would prove nothing.
        view()->removeAllDialogs();
        step();
        row->removeFromParent();
    }
    // The counterpart: ordinary goods are bought at once with a count of 1 and no popup. The row's
    // catalog, 3, is sent as the buyType.
    MainShopGoodsItem* row = shopRow(offer(40, 35, 35), 3);
    ASSERT_NE(row, nullptr);
    click(row, row->getBuyButton());
    EXPECT_EQ(topOf<BuyMultiGoodsDialog>(), nullptr);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Shop.buyGoods {"buyType":3,"count":1,"id":840})"});

    // The row itself is the click target here and not one of its buttons, which opens the
    // description with the row's own count.
    click(row, row);
    auto* about = topOf<GoodsIntroductionDialog>();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->getHaveLabel()->getStringValue(), "Owned: 4");
    EXPECT_EQ(playedSounds().back(), MainGoodsItem::kClickSound);
}

TEST_F(GoodsRows, SpecialGoodsOpenTheirOwnDialogs) {
    struct Case {
        int gid;
        bool renamed;
        int type;
        const char* className;
    };
    // The renamed flag matters only for goods 63 and 73. For 63 it changes the dialog type, -181
    // or -59. For 73 both dialogs report -158, so only the class name tells them apart.
    const Case cases[] = {
        {117, true, -161, "NobilityAddDialog"},
        {124, true, -161, "NobilityAddDialog"},
        {56, true, -114, "MoreBuildingQueueDialog"},
        {63, true, -181, "ChangeAfterUserNameDialog"},
        {63, false, -59, "ChangeUserNameDialog"},
        {73, true, -158, "ChangeCityNameUseGoodDialog"},
        {73, false, -158, "ChangeCityNameDialog"},
        {24, true, -185, "MoveCityNormalDialog"},
        {82, true, -186, "MoveCityAdvancedDialog"},
        {12, true, -178, "UseNoWarDialog"},
    };
    DataManager* data = DataManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gid) + (c.renamed ? " renamed" : ""));
        // The flags live in the shared DataManager and would carry over between cases, so both are
        // set on every pass, before the click that reads them.
        data->setUserRenamed(c.renamed);
        data->setCityRenamed(c.renamed);
        MainSelfGoodsItem* row = ownRow(c.gid, 1);
        ASSERT_NE(row, nullptr);
        click(row, row->getUseButton());
        BaseDialog* top = view()->getTopDialog();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->getDialogType(), c.type);
        // Dereferencing the pointer makes typeid report the object's real class and not
        // BaseDialog. The text of name() depends on the compiler and may carry extra characters,
        // so the class name is searched for and not compared as a whole.
        const std::string name = typeid(*top).name();
        EXPECT_NE(name.find(c.className), std::string::npos) << name;
        // Applies only where the dialog is a ChangeCityNameDialog or derives from it; for the
        // other cases the cast gives null and the check is skipped.
        if (auto* city = dynamic_cast<ChangeCityNameDialog*>(top)) {
            EXPECT_EQ(city->getInput()->getStringValue(), "Harbour") << "the current city's name";
        }
        const std::vector<std::string> asked = sent->take();
        EXPECT_EQ(std::count(asked.begin(), asked.end(), std::string("Goods.useGoods")), 0);
        view()->removeAllDialogs();
        step();
        row->removeFromParent();
    }
}

// Covers three values: 0 hides the button, 2 shows it but a click on ordinary goods does nothing,
// and 1 on goods 10001 sends the use.
TEST_F(GoodsRows, DirectUseDecidesTheUseButton) {
    MainSelfGoodsItem* hidden = ownRow(40, 0);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->getUseButton()->isVisible());

    MainSelfGoodsItem* idle = ownRow(40, 2);
    ASSERT_NE(idle, nullptr);
    EXPECT_TRUE(idle->getUseButton()->isVisible());
    EXPECT_EQ(idle->getUseButton()->getTitleText(), "Use");
    click(idle, idle->getUseButton());
    EXPECT_TRUE(sent->take().empty()) << "directUse 2 that is not special does nothing";
    EXPECT_EQ(view()->getTopDialog(), nullptr);

    MainSelfGoodsItem* box = ownRow(10001, 1);
    ASSERT_NE(box, nullptr);
    // The title depends on the goods: the box reads "Open" where goods 40 above reads "Use".
    EXPECT_EQ(box->getUseButton()->getTitleText(), "Open");
    NetMessageController* net = controller()->getNetMessageController();
    // Taken just before the click, so listeners that exist already, such as those of the screen,
    // do not disturb the count. Only the difference of one matters.
    const std::size_t before = net->getListenerCount();
    click(box, box->getUseButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Goods.useGoods {"cityId":0,"gid":10001})"});
    EXPECT_EQ(signals.back(), "touch_open_box_button");
    EXPECT_EQ(net->getListenerCount(), before + 1);
    // The use has had no reply yet, so this also covers a row that leaves while its request is
    // still open. Its listener must go with it, or a late reply would reach a row that is no
    // longer shown.
    box->removeFromParent();
    EXPECT_EQ(net->getListenerCount(), before) << "a row leaving the scene drops its listener";
}

} // namespace
} // namespace varnhelm::test
