// The production boost dialog: the speed types, the list reconciled in place, offers asked only
// for unowned goods, use and buy, the gold label, event 42, a row used without the dialog, and
// the breakdown's boost button that opens it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Admin/CityInfoFixture.h"
#include "Model/DataManager.h"
#include "View/Admin/ResourceBoostDialog.h"
#include "View/Admin/ResourceBoostItem.h"
#include "View/Admin/ResourceBufferItem.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Plays the server for the production boost dialog: a test opens it, answers its goods request and
// then its shop request, and checks the rows and the next requests. The order matters, since the
// shop is asked about unowned goods after the goods list has arrived. sent->take() returns and
// empties the requests so far, so each check covers what followed the previous take. This first
// list has two unowned rows of one goods around an owned one, to test both the merging of ids and
// the choice of button.
constexpr const char* kThree = R"({"goodsList": [
  {"gid": 305, "name": "Plough", "description": "+20%", "count": 0},
  {"gid": 101, "name": "Seed", "description": "+10%", "count": 2},
  {"gid": 305, "name": "Plough", "description": "+20%", "count": 0}]})";

class ResourceBoost : public CityInfoFixture {
protected:
    // prepareShow comes after showDialog and sends the goods request by itself, so most tests
    // begin by taking or answering it.
    ResourceBoostDialog* open(ResourceType type) {
        ResourceBoostDialog* dialog = ResourceBoostDialog::create();
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        view()->showDialog(dialog);
        dialog->prepareShow(type);
        return dialog;
    }
    // Answers the pending goods request and runs six frames, so that the rows can be read when it
    // returns.
    void goods(const std::string& members) {
        reply("Goods", "getProductSpeedGoods", members);
        step(6);
    }
    // Gives null when no widget has been created at the index or it is of another type, so tests
    // check a row before relying on it.
    ResourceBoostItem* row(ResourceBoostDialog* dialog, int index) {
        return dynamic_cast<ResourceBoostItem*>(dialog->getListView()->getCreatedWidgetAt(index));
    }
};

TEST_F(ResourceBoost, EachResourceAsksForItsSpeedType) {
    // Indexed by resource type: type 0 asks for 5, types 1 to 4 for one less than their own
    // number. A type outside the table, such as 9, gets 0, the same as type 1.
    const int speeds[] = {5, 0, 1, 2, 3};
    for (int type = 0; type <= 4; ++type) EXPECT_EQ(ResourceBoostDialog::speedTypeOf(type), speeds[type]) << type;
    EXPECT_EQ(ResourceBoostDialog::speedTypeOf(9), 0);
    open(ResourceTypeRock);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Goods.getProductSpeedGoods {"speedType":2})"});
}

TEST_F(ResourceBoost, TheListIsReconciledInPlaceAndOffersAskedOnlyForWhatIsNotOwned) {
    ResourceBoostDialog* dialog = open(ResourceTypeFood);
    sent->take();
    goods(kThree);
    EXPECT_EQ(dialog->getListView()->getItemCount(), 3);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Shop.getShopInfoByGids {"gids":"305"})"})
        << "one id for two rows of one goods, none for the owned one";
    // One offer serves both rows of goods 305, so rows are matched to offers by gid and not by
    // position.
    reply("Shop", "getShopInfoByGids", R"({"goodsList": [{"id": 801, "gid": 305, "price": 40}]})");
    step(2);
    ASSERT_NE(row(dialog, 2), nullptr);
    // The count decides the buttons: an unowned row can be bought and not used, the owned row can
    // be used.
    EXPECT_TRUE(row(dialog, 0)->getBuyButton()->isEnabled());
    EXPECT_FALSE(row(dialog, 0)->getUseButton()->isEnabled());
    EXPECT_EQ(row(dialog, 0)->getPriceLabel()->getStringValue(), "40");
    EXPECT_TRUE(row(dialog, 1)->getUseButton()->isEnabled());
    EXPECT_EQ(row(dialog, 1)->getCountLabel()->getStringValue(), "2");

    // Fewer items: the surplus rows go; every one owned: no shop request, every use on.
    dialog->prepareShow(ResourceTypeFood);
    sent->take();
    goods(R"({"goodsList": [{"gid": 101, "count": 1}, {"gid": 102, "count": 3}]})");
    EXPECT_EQ(dialog->getListView()->getItemCount(), 2);
    EXPECT_TRUE(sent->take().empty());
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(row(dialog, i)->getUseButton()->isEnabled()) << i;
        EXPECT_FALSE(row(dialog, i)->getBuyButton()->isEnabled()) << i;
    }

    // More items: rows appended; the ids ascending.
    dialog->prepareShow(ResourceTypeFood);
    sent->take();
    // A count of −1 is treated as unowned, so 77 is asked for while the owned 101 is left out. The
    // ids are sorted as numbers: as text, 500 would come before 77.
    goods(R"({"goodsList": [{"gid": 900, "count": 0}, {"gid": 101, "count": 1}, {"gid": 77, "count": -1},
                           {"gid": 500, "count": 0}]})");
    EXPECT_EQ(dialog->getListView()->getItemCount(), 4);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Shop.getShopInfoByGids {"gids":"77,500,900"})"});
}

TEST_F(ResourceBoost, AnUnownedItemWithoutAnOfferKeepsItsBuyButtonAndPriceLabel) {
    ResourceBoostDialog* dialog = open(ResourceTypeWood);
    goods(R"({"goodsList": [{"gid": 305, "count": 0}, {"gid": 306, "count": 0}]})");
    // The shop answers for 305 alone. Row 1 must then stay as it was: no price, a shop id of 0 and
    // the buy button still enabled.
    reply("Shop", "getShopInfoByGids", R"({"goodsList": [{"id": 801, "gid": 305, "price": 40}]})");
    step(2);
    ResourceBoostItem* bare = row(dialog, 1);
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->getBuyButton()->isEnabled());
    EXPECT_FALSE(bare->getUseButton()->isEnabled());
    EXPECT_EQ(bare->getPriceLabel()->getStringValue(), "");
    EXPECT_EQ(bare->getShopInfo().id, 0);
}

TEST_F(ResourceBoost, ABuyFollowsTheGoldEveryFrameAndEvent42EnablesUse) {
    DataManager::getInstance()->getUser()->money = 500;
    ResourceBoostDialog* dialog = open(ResourceTypeIron);
    goods(R"({"goodsList": [{"gid": 305, "name": "Pick", "count": 0}]})");
    reply("Shop", "getShopInfoByGids", R"({"goodsList": [{"id": 801, "gid": 305, "price": 40}]})");
    step(2);
    EXPECT_EQ(dialog->getGoldLabel()->getStringValue(), "500");
    sent->take();
    ResourceBoostItem* item = row(dialog, 0);
    ASSERT_NE(item, nullptr);
    // Counted after the dialog and its rows exist, so the difference below is the one listener
    // added by the buy.
    const std::size_t before = listenerCount();
    click(item, item->getBuyButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Shop.buyGoods {"buyType":1,"count":1,"id":801})"});
    EXPECT_EQ(listenerCount(), before + 1);
    // The cost in the reply is taken off the user's gold: 500 − 40 = 460. The dialog then asks for
    // the goods again instead of changing the count itself.
    reply("Shop", "buyGoods", R"({"moneyCost": 40, "goods": {"gid": 305, "name": "Pick", "count": 1}})");
    step();
    EXPECT_EQ(dialog->getGoldLabel()->getStringValue(), "460");
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Goods.getProductSpeedGoods {"speedType":3})"});
    goods(R"({"goodsList": [{"gid": 305, "name": "Pick", "count": 1}]})");
    EXPECT_TRUE(row(dialog, 0)->getUseButton()->isEnabled());
    // The refreshed list shows the item as owned, so no shop request may follow.
    EXPECT_TRUE(sent->take().empty());
    // The money is changed directly with no event, so the label can reach 7 within one step only
    // by reading the user in its frame update.
    DataManager::getInstance()->getUser()->money = 7;
    step();
    EXPECT_EQ(dialog->getGoldLabel()->getStringValue(), "7");

    // The row is fetched again because the list has been refreshed since item was stored.
    click(row(dialog, 0), row(dialog, 0)->getUseButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Goods.useGoods {"cityId":0,"gid":305})"});
    reply("Goods", "useGoods", R"({"goods": {"gid": 305}})");
    step();
    // Compared with >= so that a dialog which has already gone past hiding passes too.
    EXPECT_GE(dialog->getDialogShowState(), DialogShowHiding) << "a use closes the dialog";
}

// The item stands in the scene by itself. Both buttons must still send their request, but the
// listener count must not grow, as there is no dialog to refresh or close.
TEST_F(ResourceBoost, AUseWithoutTheDialogStillSendsWithoutAListener) {
    ResourceBoostItem* item = ResourceBoostItem::create();
    ASSERT_NE(item, nullptr);
    addToScene(item);
    MemGood owned;
    owned.gid = 305;
    owned.count = 1;
    item->prepareShow(&owned);
    sent->take();
    const std::size_t before = listenerCount();
    click(item, item->getUseButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Goods.useGoods {"cityId":0,"gid":305})"});
    EXPECT_EQ(listenerCount(), before);
    MemGood unowned;
    unowned.count = 0;
    // The same item is filled again with an unowned good, which switches it from use to buy.
    item->prepareShow(&unowned);
    click(item, item->getBuyButton());
    EXPECT_EQ(sent->count("Shop.buyGoods"), 1);
    EXPECT_EQ(listenerCount(), before);
}

TEST_F(ResourceBoost, TheBreakdownsBoostButtonOpensTheDialogForItsResource) {
    ResourceBufferItem* buffer = ResourceBufferItem::create();
    ASSERT_NE(buffer, nullptr);
    addToScene(buffer);
    buffer->prepareShow(ResourceTypeGold);
    // Clears anything the breakdown sent while being filled, so that the last check sees the
    // dialog's request alone.
    sent->take();
    buffer->onButtonClick(buffer->getBoostButton(), engine::ui::TouchEventType::ENDED);
    step();
    auto* dialog = view()->getDialogOf<ResourceBoostDialog>(ResourceBoostDialog::kDialogType);
    ASSERT_NE(dialog, nullptr);
    // Gold is expected to map to speed type 5, the value speedTypeOf gives for type 0.
    EXPECT_EQ(dialog->getSpeedType(), 5);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Goods.getProductSpeedGoods {"speedType":5})"});
}

} // namespace
} // namespace varnhelm::test
