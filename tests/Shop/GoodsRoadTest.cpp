// Goods bought and used through the goods screen against the recording network: each shop
// catalog's list, a purchase reaching the gold and the own counts, and every special goods of
// the own list opening its dialog.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Dialog/BaseDialog.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Service/LogicMessageController.h"
#include "Shop/GoodsFixture.h"
#include "View/Shop/BuyMultiGoodsDialog.h"
#include "View/Shop/MainGoodsDialog.h"
#include "View/Shop/MainGoodsItem.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/UILayer.h"

namespace varnhelm::test {
namespace {

constexpr const char* kReplies = "shop/goods_replies.json";

// Each test here drives the whole goods screen: openGoods puts it up on a tab and catalog,
// feedFixture or reply answers the request, and sent->take() hands over and clears what was sent
// since the last call.
class GoodsRoad : public GoodsFixture {
protected:
    // Collects the gids in the dialog's own order, so one vector comparison checks the content and
    // the order together.
    static std::vector<int> shopGids(const MainGoodsDialog* dialog) {
        std::vector<int> gids;
        for (const ShopInfoHolder& entry : dialog->getShopInfos()) gids.push_back(entry.info.gid);
        return gids;
    }
};

TEST_F(GoodsRoad, EachShopCatalogShowsItsList) {
    MainGoodsDialog* dialog = openGoods(0, 0);
    ASSERT_NE(dialog, nullptr);
    struct Case {
        int catalog;
        const char* reply;
        std::vector<int> gids;
    };
    // The gids stand in display order and must agree with the replies in kReplies. The purchase
    // test below also leans on that order: it takes row 0 for goods 41 and row 3 for goods 12.
    const Case cases[] = {
        {0, "shopMiscellaneous", {41, 13, 999900, 12}},
        {1, "shopBoost", {60, 61, 62}},
        {2, "shopResource", {70, 71}},
        {3, "shopWar", {24, 82}},
        {4, "shopHero", {90}},
        {5, "shopTreasure", {10001, 16}},
    };
    // One dialog serves all six catalogs, so every pass after the first also proves that the
    // previous list was replaced and not added to.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        dialog->switchTo(GoodsTabShop, c.catalog);
        ASSERT_NE(feedFixture(kReplies, c.reply), nullptr);
        EXPECT_EQ(shopGids(dialog), c.gids);
        EXPECT_EQ(dialog->getList()->getItemCount(), static_cast<int>(c.gids.size()));
    }
}

TEST_F(GoodsRoad, APurchaseTakesTheGoldAndRaisesTheOwnCount) {
    MainGoodsDialog* dialog = openGoods(0, 0);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(feedFixture(kReplies, "shopMiscellaneous"), nullptr);
    // The list needs some steps before its row widgets exist; without them the lookup of row 0
    // could yield null.
    step(20);
    auto* row = dynamic_cast<MainShopGoodsItem*>(dialog->getList()->getCreatedWidgetAt(0));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getShopInfo().gid, 41);
    // Drops the requests made by opening and filling the screen, because the next check compares
    // the complete record.
    sent->take();
    click(row, row->getBuyButton());
    // The request names the offer's id, 841, while the reply below names the goods, gid 41. Mixing
    // the two up would fail here.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Shop.buyGoods {"buyType":0,"count":1,"id":841})"});
    // The gold is read before the reply, since the reply takes moneyCost off it. Comparing with
    // this value keeps the test independent of the starting gold.
    const int gold = DataManager::getInstance()->getUser()->money;
    reply("Shop", "buyGoods", R"({"moneyCost": 75, "goods": {"gid": 41, "name": "Goods 41", "count": 1}})");
    EXPECT_EQ(DataManager::getInstance()->getUser()->money, gold - 75);
    EXPECT_EQ(dialog->getShopInfos()[0].ownCount, 1);
    // The dialog's entry has the new count as soon as the reply is handled; the visible row is
    // checked only after these steps.
    step(5);
    EXPECT_EQ(row->getOwnCount(), 1);

    // The token is bought several at a time.
    auto* token = dynamic_cast<MainShopGoodsItem*>(dialog->getList()->getCreatedWidgetAt(3));
    ASSERT_NE(token, nullptr);
    click(token, token->getBuyButton());
    BuyMultiGoodsDialog* popup = topOf<BuyMultiGoodsDialog>();
    ASSERT_NE(popup, nullptr);
    // The typed text becomes the request's count. The popup also sends buyType 1, where the direct
    // purchase from the same catalog sent 0.
    popup->getCountInput()->setText("3");
    click(popup, popup->getBuyButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Shop.buyGoods {"buyType":1,"count":3,"id":812})"});
    reply("Shop", "buyGoods", R"({"moneyCost": 90, "goods": {"gid": 12, "name": "Token", "count": 3}})");
    EXPECT_EQ(dialog->getShopInfos()[3].ownCount, 3);
}

TEST_F(GoodsRoad, EverySpecialGoodsOfTheOwnListOpensItsDialog) {
    MainGoodsDialog* dialog = openGoods(1, 1);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(feedFixture(kReplies, "ownSpecial"), nullptr);
    ASSERT_EQ(dialog->getGoods().size(), 11u);
    // Indexed by row, so this must follow the order of the ownSpecial reply. The first two rows
    // share a type because two different goods open the same dialog.
    const int types[] = {-161, -161, -114, -181, -158, -185, -186, -178};
    // A single row outside the list is refilled through onItemShow for each index, so the test
    // does not depend on which rows the list has created.
    MainSelfGoodsItem* row = MainSelfGoodsItem::create();
    ASSERT_NE(row, nullptr);
    subScene()->getUILayer()->addWidget(row);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        dialog->onItemShow(dialog->getList(), i, row);
        click(row, row->getUseButton());
        BaseDialog* top = view()->getTopDialog();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->getDialogType(), types[i]);
        // The dialog has to be gone before the next pass, or getTopDialog could return the old one
        // and hide a click that opened nothing.
        top->instantHideDialog();
        step();
    }
    // Some of these dialogs ask for data when they open; their requests are dropped before the
    // exact comparison below.
    sent->take();
    dialog->onItemShow(dialog->getList(), 8, row);
    EXPECT_FALSE(row->getUseButton()->isVisible()) << "the market speed-up is not used from the list";
    // Row 9 holds goods 10001, which is used by a request straight from the row instead of through
    // a dialog.
    dialog->onItemShow(dialog->getList(), 9, row);
    click(row, row->getUseButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Goods.useGoods {"cityId":0,"gid":10001})"});
    reply("Goods", "useGoods", R"({"itemType": 2, "msg": "Opened", "goods": {"gid": 10001, "count": 1}})");
    EXPECT_EQ(dialog->getGoods()[9].count, 1) << "the handler's event refreshed the list";

    // Both rename events reach the open dialog and must leave its eleven entries in place.
    for (LogicTriggerEvent renamed : {UserNameChanged, CityNameChanged}) bus()->trigger(renamed, {1});
    EXPECT_EQ(dialog->getGoods().size(), 11u);
}

} // namespace
} // namespace varnhelm::test
