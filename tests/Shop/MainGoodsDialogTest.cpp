// The goods screen: catalogs and their goods types, the coercions of a tab without a catalog,
// the shop's order and own counts, and the list kept in step with uses and purchases.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "Core/GameController.h"
#include "Core/Layout/UISoundButton.h"
#include "Dispatch/NetMessageController.h"
#include "Model/DataManager.h"
#include "Model/GoodsRecords.h"
#include "Service/LogicMessageController.h"
#include "Shop/GoodsFixture.h"
#include "View/Guide/GuideManager.h"
#include "View/Shop/ChangeUserNameDialog.h"
#include "View/Shop/MainGoodsDialog.h"
#include "View/Shop/MainGoodsItem.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/GeneralTabGroups.h"
#include "View/Widget/GeneralTitleBar.h"
#include "ui/Button.h"

namespace varnhelm::test {
namespace {

// The tests feed replies by hand and trigger events straight on the bus, so the dialog's lists can
// be checked without a click for each change. The helpers read the dialog's entries, the requests
// still pending and the recorded signals.
class GoodsDialog : public GoodsFixture {
protected:
    static std::vector<int> shopGids(const MainGoodsDialog* dialog) {
        std::vector<int> gids;
        for (const ShopInfoHolder& entry : dialog->getShopInfos()) gids.push_back(entry.info.gid);
        return gids;
    }
    // Same order as shopGids, so equal positions in the two vectors belong to the same entry.
    static std::vector<int> ownCounts(const MainGoodsDialog* dialog) {
        std::vector<int> counts;
        for (const ShopInfoHolder& entry : dialog->getShopInfos()) counts.push_back(entry.ownCount);
        return counts;
    }
    // Requests that show the waiting overlay are counted here until they are answered. A value of
    // 0 right after a request was sent therefore means that it runs without the overlay.
    int pendingOverlays() { return controller()->getNetMessageController()->getPendingCount(); }
    // Counts over every signal since the vector was last cleared, so a test that wants exact
    // numbers clears it first.
    int closeSignals() { return static_cast<int>(std::count(signals.begin(), signals.end(), "close_good_dialog")); }
};

TEST_F(GoodsDialog, CatalogsMapToTheServersGoodsTypes) {
    // The numbers agree except for 4 and 5, which are swapped: catalog 4 asks for type 5 and
    // catalog 5 for type 4. Catalog 6 and the unknown 9 both fall back to 1.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 4}, {6, 1}, {9, 1}};
    for (const auto& [catalog, type] : cases) EXPECT_EQ(MainGoodsDialog::toGoodsCatalogType(catalog), type) << catalog;
}

TEST_F(GoodsDialog, EachTabAndCatalogAsksItsListAndATabLacksOneCatalog) {
    // Tab 1 has no catalog 0, so the request for it is turned into the boost catalog. The
    // goodsType of 1 in the list request shows that the change happens before anything is asked.
    MainGoodsDialog* dialog = openGoods(1, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(signals, std::vector<std::string>{"open_good_dialog"});
    EXPECT_EQ(dialog->getCurrentTab(), GoodsTabMine);
    EXPECT_EQ(dialog->getCurrentCatalog(), GoodsCatalogBoost);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{"User.getPayInfo", R"(User.loadUserGoodsByType {"goodsType":1})"}));
    EXPECT_FALSE(dialog->getCatalogBar()->getButtonAt(GoodsCatalogMiscellaneous)->isVisible());
    EXPECT_TRUE(dialog->getCatalogBar()->getButtonAt(GoodsCatalogQuest)->isVisible());
    EXPECT_EQ(dialog->getCatalogBar()->getSelectedIndex(), GoodsCatalogBoost);

    struct Case {
        int tab;
        int catalog;
        int shownCatalog;
        std::string request;
    };
    // All cases run on one dialog, one after the other. Shop with catalog 6 becomes 0, as the shop
    // has no quest goods, and the quest list has a request of its own without a type. The last
    // case must stay last: the tap checked after the loop starts from tab 1 and catalog 6.
    const Case cases[] = {
        {0, 6, 0, R"(Shop.getShopInfoByType {"goodsType":0})"},
        {0, 5, 5, R"(Shop.getShopInfoByType {"goodsType":4})"},
        {1, 5, 5, R"(User.loadUserGoodsByType {"goodsType":4})"},
        {1, 4, 4, R"(User.loadUserGoodsByType {"goodsType":5})"},
        {1, 6, 6, "User.loadUserTaskGoods"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + "/" + std::to_string(c.catalog));
        dialog->switchTo(c.tab, c.catalog);
        EXPECT_EQ(dialog->getCurrentTab(), c.tab);
        EXPECT_EQ(dialog->getCurrentCatalog(), c.shownCatalog);
        // Comparing the whole record also proves that a switch asks for one list only, with no
        // second request for the catalog that was replaced.
        EXPECT_EQ(sent->take(), std::vector<std::string>{c.request});
        EXPECT_EQ(dialog->getCatalogBar()->getButtonAt(GoodsCatalogMiscellaneous)->isVisible(), c.tab == 0);
    }

    // A tap on the shop tab keeps the catalog, the quest one becoming miscellaneous.
    dialog->onTabSwitch(dialog->getTabBar(), 1, 0);
    // The loop left the dialog on catalog 6, which the shop lacks, so the tab tap has to fall back
    // to 0.
    EXPECT_EQ(dialog->getCurrentCatalog(), GoodsCatalogMiscellaneous);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Shop.getShopInfoByType {"goodsType":0})"});
    // The last argument is the index switched to. Choosing catalog 5 by a tap sends its own
    // signal.
    dialog->onTabSwitch(dialog->getCatalogBar(), 0, 5);
    EXPECT_EQ(signals.back(), "touch_box_good_sub_tab_button");
}

TEST_F(GoodsDialog, MiscellaneousOffersComeDiscountedHotThenLimitedWithTheirOwnCounts) {
    MainGoodsDialog* dialog = openGoods(0, 0);
    ASSERT_NE(dialog, nullptr);
    sent->take();
    // Traced through: 4 and 5 are below their original price and come first, and 5 stays there
    // although it is also hot. Then comes the hot 3, then the two offers of goods 2, limited to 3
    // and 1. Within a group the reply's order is kept. Offer 1 is neither discounted nor hot and
    // has 0 left, so it is dropped.
    reply("Shop", "getShopInfoByType",
          listOf("goodsList", {offerJson(1, 10, 10, false, 0), offerJson(2, 10, 10, false, 3),
                               offerJson(3, 10, 10, true), offerJson(4, 75, 100), offerJson(5, 1, 3, true),
                               offerJson(2, 20, 20, false, 1)}));
    EXPECT_EQ(shopGids(dialog), (std::vector<int>{4, 5, 3, 2, 2})) << "the plain offer 1 is left out";
    EXPECT_EQ(dialog->getList()->getItemCount(), 5);
    // The gids follow the sorted order, and the repeated 2 is sent twice because duplicates are
    // not merged.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Goods.getGoodsByGids {"gids":"4,5,3,2,2"})"});
    EXPECT_EQ(pendingOverlays(), 0) << "the counts come without the overlay";

    // A goods id the reply repeats counts by its first record.
    reply("Goods", "getGoodsByGids", listOf("goodsList", {goodsJson(2, 6), goodsJson(5, 9), goodsJson(2, 1)}));
    // The counts are matched by gid and must not reorder the offers. Goods 2 is answered with 6
    // and later with 1: the first record wins and fills both of its entries. Goods 4 and 3 are
    // missing from the reply and count as 0.
    EXPECT_EQ(shopGids(dialog), (std::vector<int>{4, 5, 3, 2, 2}));
    EXPECT_EQ(ownCounts(dialog), (std::vector<int>{0, 9, 0, 6, 6}));
    step(20);
    // Index 1 is goods 5, the one with 9 owned, so a count put on the wrong row would show.
    auto* row = dynamic_cast<MainShopGoodsItem*>(dialog->getList()->getCreatedWidgetAt(1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getShopInfo().gid, 5);
    EXPECT_EQ(row->getOwnCount(), 9);

    // One bought from a row: the first entry of its goods has one purchase less.
    auto* limited = dynamic_cast<MainShopGoodsItem*>(dialog->getList()->getCreatedWidgetAt(3));
    ASSERT_NE(limited, nullptr);
    click(limited, limited->getBuyButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Shop.buyGoods {"buyType":0,"count":1,"id":802})"});
    reply("Shop", "buyGoods", R"({"moneyCost": 10, "goods": {"gid": 2, "name": "Goods 2", "count": 1}})");
    // Both entries have the gid 2 and the offer id 802. Only the first goes down, from 3 to 2; the
    // other keeps its 1.
    EXPECT_EQ(dialog->getShopInfos()[3].info.buycnt, 2);
    EXPECT_EQ(dialog->getShopInfos()[4].info.buycnt, 1);
}

// Taking one off INT_MIN would overflow a signed int, which is undefined behaviour in C++. The
// count therefore has to stay as it is, while the purchase itself goes through as usual.
TEST_F(GoodsDialog, AHotOfferBoughtAtTheLowestCountKeepsItsCount) {
    MainGoodsDialog* dialog = openGoods(0, 0);
    ASSERT_NE(dialog, nullptr);
    reply("Shop", "getShopInfoByType",
          listOf("goodsList", {offerJson(3, 10, 10, true, INT_MIN), offerJson(2, 10, 10, false, 3)}));
    reply("Goods", "getGoodsByGids", listOf("goodsList", {goodsJson(3, 1), goodsJson(2, 1)}));
    step(20);
    auto* hot = dynamic_cast<MainShopGoodsItem*>(dialog->getList()->getCreatedWidgetAt(0));
    ASSERT_NE(hot, nullptr);
    ASSERT_EQ(hot->getShopInfo().gid, 3);
    sent->take();
    click(hot, hot->getBuyButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Shop.buyGoods {"buyType":0,"count":1,"id":803})"});
    reply("Shop", "buyGoods", R"({"moneyCost": 10, "goods": {"gid": 3, "name": "Goods 3", "count": 1}})");
    // The order is asserted first, since the two checks below read the entries by position.
    ASSERT_EQ(shopGids(dialog), (std::vector<int>{3, 2}));
    EXPECT_EQ(dialog->getShopInfos()[0].info.buycnt, INT_MIN);
    // The limited neighbour keeps its 3, so the skipped decrement is not passed on to another
    // entry.
    EXPECT_EQ(dialog->getShopInfos()[1].info.buycnt, 3);
}

TEST_F(GoodsDialog, OtherShopCatalogsKeepTheServersOrderAndAskTheCountsOfTheirType) {
    MainGoodsDialog* dialog = openGoods(0, 1);
    ASSERT_NE(dialog, nullptr);
    sent->take();
    // Goods 8 costs 5 instead of 20 and would come first in the miscellaneous catalog. Here it
    // stays behind 9, as nothing is sorted.
    reply("Shop", "getShopInfoByType", listOf("goodsList", {offerJson(9, 10, 10), offerJson(8, 5, 20)}));
    EXPECT_EQ(shopGids(dialog), (std::vector<int>{9, 8}));
    // This is the same request that fills the own tab. On the shop tab its answer may only set the
    // counts, which is why getGoods() has to stay empty below.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(User.loadUserGoodsByType {"goodsType":1})"});
    EXPECT_EQ(pendingOverlays(), 0);
    reply("User", "loadUserGoodsByType", listOf("goodList", {goodsJson(8, 4)}));
    EXPECT_EQ(shopGids(dialog), (std::vector<int>{9, 8}));
    EXPECT_EQ(ownCounts(dialog), (std::vector<int>{0, 4}));
    EXPECT_TRUE(dialog->getGoods().empty()) << "the shop tab keeps its offers";

    MemGood bought;
    bought.gid = 8;
    bought.count = 3;
    // A bought record carries the number bought, which is added: 4 owned and 3 bought make 7.
    // Goods 9 is not named and stays at 0.
    bus()->trigger(GoodsBought, {&bought, 0});
    EXPECT_EQ(ownCounts(dialog), (std::vector<int>{0, 7}));
}

TEST_F(GoodsDialog, AUseRefreshesItsRowAndTheLastPieceRemovesIt) {
    MainGoodsDialog* dialog = openGoods(1, 1);
    ASSERT_NE(dialog, nullptr);
    reply("User", "loadUserGoodsByType", listOf("goodList", {goodsJson(20, 2), goodsJson(21, 1), goodsJson(22, 5)}));
    ASSERT_EQ(dialog->getList()->getItemCount(), 3);

    // The event may come without a record, so the handler has to cope with missing arguments
    // before it reads any.
    bus()->trigger(GoodsUsed);
    EXPECT_EQ(dialog->getGoods().size(), 3u) << "no record: nothing changes";
    MemGood used;
    used.gid = 20;
    used.count = 1;
    // A used record carries what is left, not what was spent, so the count replaces the old one.
    // Goods 21 below shows the difference: it has 1, the record says 0, and the row goes away.
    bus()->trigger(GoodsUsed, {&used});
    EXPECT_EQ(dialog->getGoods()[0].count, 1);
    used.gid = 21;
    used.count = 0;
    bus()->trigger(GoodsUsed, {&used});
    ASSERT_EQ(dialog->getGoods().size(), 2u);
    // Removing goods 21 moves 22 up from index 2 to 1. The list widget has to shrink along with
    // the data, or it would ask for a row that no longer exists.
    EXPECT_EQ(dialog->getGoods()[1].gid, 22);
    EXPECT_EQ(dialog->getList()->getItemCount(), 2);
    used.gid = 99;
    bus()->trigger(GoodsUsed, {&used});
    EXPECT_EQ(dialog->getGoods().size(), 2u) << "goods not shown are ignored";

    MemGood bought;
    bought.gid = 22;
    bought.count = 2;
    // Unlike a use, a purchase adds to the count: 5 and 2 make 7.
    bus()->trigger(GoodsBought, {&bought, 0});
    EXPECT_EQ(dialog->getGoods()[1].count, 7);

    // A shorter list reuses the rows and drops the rest.
    dialog->switchTo(1, 1);
    // An empty reply body counts as an empty list and clears the rows; the old goods must not stay
    // on screen.
    reply("User", "loadUserGoodsByType", "");
    EXPECT_EQ(dialog->getList()->getItemCount(), 0);
    sent->take();
}

TEST_F(GoodsDialog, TreasureListsTellTheTutorialAndAnOpenedBoxReloadsThem) {
    MainGoodsDialog* dialog = openGoods(1, 5);
    ASSERT_NE(dialog, nullptr);
    // Opening the screen sends signals too; they are dropped so that the next comparison sees only
    // those caused by the list.
    signals.clear();
    // The first treasure list does not begin with goods 10001, so the dialog sends the closing
    // signal along with the two page signals.
    reply("User", "loadUserGoodsByType", listOf("goodList", {goodsJson(30, 1)}));
    EXPECT_EQ(signals, (std::vector<std::string>{"to_my_goods_tab_page", "to_box_good_sub_tab_page",
                                                 "close_good_dialog"}));
    dialog->switchTo(1, 5);
    // With goods 10001 in first place the box counts as seen. The dialog remembers this across
    // later lists, which is what silences the next one.
    reply("User", "loadUserGoodsByType", listOf("goodList", {goodsJson(10001, 1), goodsJson(30, 1)}));
    EXPECT_TRUE(dialog->isBoxSeen());
    dialog->switchTo(1, 5);
    reply("User", "loadUserGoodsByType", listOf("goodList", {goodsJson(30, 1)}));
    EXPECT_EQ(closeSignals(), 1) << "once the box was first, later lists send nothing more";

    sent->take();
    MemGood opened;
    opened.gid = 10001;
    opened.count = 0;
    // Using goods 10001 asks for the whole treasure list again, since an opened box can bring
    // other goods. Simply removing the row, as for ordinary goods, would miss them.
    bus()->trigger(GoodsUsed, {&opened});
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(User.loadUserGoodsByType {"goodsType":4})"});
    reply("User", "loadUserGoodsByType", listOf("goodList", {goodsJson(30, 1)}));
    EXPECT_EQ(dialog->getGoods().size(), 1u) << "the reload replaces the list";

    click(dialog, dialog->getTitleBar()->getButtonBack());
    // Waits for the closing to finish before checking that the dialog is gone; the pointer is not
    // used after this.
    stepFor(0.6);
    EXPECT_EQ(topOf<MainGoodsDialog>(), nullptr);
    EXPECT_EQ(closeSignals(), 2) << "and once more on leaving";
}

TEST_F(GoodsDialog, InTheFirstTutorialClosingHandsOverToTheFreeRename) {
    GuideManager* guide = GuideManager::getInstance();
    // Both calls come before the screen opens, so that it runs its whole life within the tutorial
    // of type 1.
    guide->setGuideState(true);
    guide->initGuideType(1);
    DataManager* data = DataManager::getInstance();
    // The rename dialog is expected only for a user who has not renamed yet. The case that opens
    // nothing runs first, so the dialog found in the second pass cannot be left over from it.
    for (bool renamed : {true, false}) {
        SCOPED_TRACE(renamed);
        data->setUserRenamed(renamed);
        MainGoodsDialog* dialog = openGoods(1, 1);
        ASSERT_NE(dialog, nullptr);
        click(dialog, dialog->getTitleBar()->getButtonBack());
        stepFor(0.6);
        EXPECT_EQ(topOf<MainGoodsDialog>(), nullptr);
        EXPECT_EQ(topOf<ChangeUserNameDialog>() != nullptr, !renamed);
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(GoodsDialog, QuestThingsFillThingRows) {
    MainGoodsDialog* dialog = openGoods(1, 6);
    ASSERT_NE(dialog, nullptr);
    // Quest things have their own reply key, their own records in getThings() and their own row
    // class. Such a row shows neither button, as these things are neither used nor bought from the
    // list.
    reply("User", "loadUserTaskGoods",
          R"({"thingList": [{"tid": 7, "count": 2, "name": "Seal", "description": "Old"}]})");
    ASSERT_EQ(dialog->getThings().size(), 1u);
    step(20);
    auto* row = dynamic_cast<MainSelfThingItem*>(dialog->getList()->getCreatedWidgetAt(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getThing().tid, 7);
    EXPECT_FALSE(row->getUseButton()->isVisible());
    EXPECT_FALSE(row->getBuyButton()->isVisible());
}

} // namespace
} // namespace varnhelm::test
