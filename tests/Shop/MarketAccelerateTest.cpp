// The market speed-up: opened by type with the trade, the goods and its offer asked in turn,
// buy with the price while none is owned, use after a purchase or when owned, and a use that
// closes the dialog while the market's handler raises event 112.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Shop/GoldShopFixture.h"
#include "View/Shop/MarketAccelerateDialog.h"
#include "View/Shop/MarketAccelerateGoodItem.h"
#include "View/Shop/MoneyShopDialog.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "common/GameFixture.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// The helpers follow the dialog's chain of requests: open it with a trade, answer the goods,
// answer the offer, then fetch the one row. Each test branches from there by the owned count or
// the offer it feeds.
class MarketAccelerate : public GoldShopFixture {
protected:
    // Opened as the processing page opens it: by type with the trade encoded.
    MarketAccelerateDialog* open(int tradeId) {
        MemTrade trade;
        trade.id = tradeId;
        trade.count = 500.f;
        // The trade travels as JSON under a fixed key, so opening also tests that it survives
        // encoding and decoding. The cast gives null if another dialog was opened for the type.
        Json::Value encoded(Json::objectValue);
        trade.encode(encoded);
        BundleData args;
        args.addValue(DialogTypes::kMarketAccelerateTradeKey, encoded);
        return dynamic_cast<MarketAccelerateDialog*>(view()->openDialog(DialogTypes::kMarketAccelerate, args));
    }
    // The goods reply with the owned count, then the shop's offer for it.
    void goodsAndOffer(int owned) {
        // The owned count is spliced in as a bare number; it alone decides between buy and use in
        // the tests below.
        reply("Goods", "getSingleGoods",
              R"({"goods": {"gid": 11, "name": "Caravan horn", "count": )" + std::to_string(owned) + "}}");
        step();
        // The offer is asked for only once the goods are known. The comparison covers the whole
        // record, so a caller has to take the request made by opening before it calls this helper.
        EXPECT_EQ(sent->take(),
                  std::vector<std::string>{R"(Shop.getShopInfoByGids {"gids":"11"})"});
        reply("Shop", "getShopInfoByGids", R"({"goodsList": [{"id": 901, "gid": 11, "price": 35}]})");
        step(3);
    }
    // Gives null while the list has no first row, so callers assert the result before they use it.
    MarketAccelerateGoodItem* row(MarketAccelerateDialog* dialog) {
        return dynamic_cast<MarketAccelerateGoodItem*>(dialog->getListView()->getCreatedWidgetAt(0));
    }
};

TEST_F(MarketAccelerate, NoneOwnedOffersTheBuyWithItsPriceAndAPurchaseBringsTheUse) {
    // Set before opening, so that the label has a number large enough to need a thousands
    // separator.
    DataManager::getInstance()->getUser()->money = 12500;
    MarketAccelerateDialog* dialog = open(77);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTrade().id, 77);
    EXPECT_EQ(dialog->getGoldLabel()->getStringValue(), "12,500");
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Goods.getSingleGoods {"gid":11})"});
    goodsAndOffer(0);
    MarketAccelerateGoodItem* item = row(dialog);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->getBuyButton()->isEnabled());
    EXPECT_FALSE(item->getUseButton()->isEnabled());
    EXPECT_EQ(item->getPriceLabel()->getStringValue(), "35");
    // The row needs the trade itself, because the use it sends names the trade and not only the
    // goods.
    EXPECT_EQ(item->getTrade().id, 77);

    // The handler is called directly with ENDED, the event that completes a tap, so no touch has
    // to be simulated.
    item->onButtonClick(item->getBuyButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Shop.buyGoods {"buyType":1,"count":1,"id":901})"});
    reply("Shop", "buyGoods", R"({"moneyCost": 35, "goods": {"gid": 11, "name": "Caravan horn", "count": 1}})");
    step(3);
    // The row is looked up again because the list may have rebuilt it after the purchase; the
    // earlier pointer is not trusted to be the one shown.
    item = row(dialog);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->getUseButton()->isEnabled());
    EXPECT_FALSE(item->getBuyButton()->isEnabled());
    EXPECT_EQ(item->getCountLabel()->getStringValue(), "1");
    // The starting 12500 less the moneyCost of 35 gives 12465.
    EXPECT_EQ(dialog->getGoldLabel()->getStringValue(), "12,465");
}

TEST_F(MarketAccelerate, OwnedGoodsOfferOnlyTheUseWhichClosesTheDialogAndRaises112) {
    MarketAccelerateDialog* dialog = open(78);
    ASSERT_NE(dialog, nullptr);
    // Removes the request made by opening, which goodsAndOffer would otherwise find ahead of the
    // offer request.
    sent->take();
    goodsAndOffer(3);
    MarketAccelerateGoodItem* item = row(dialog);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->getUseButton()->isEnabled());
    EXPECT_FALSE(item->getBuyButton()->isEnabled());
    EXPECT_EQ(item->getCountLabel()->getStringValue(), "3");

    // Listening has to start before the use, since an event raised earlier would not be recorded.
    EventRecorder events(bus());
    events.listen({SellAccelerated});
    item->onButtonClick(item->getUseButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Market.accelerateSell {"cityId":205030,"tradeId":78})"});
    reply("Market", "accelerateSell", "{}");
    step();
    // Exactly one event is expected, so a second one raised by the dialog as well as the handler
    // would fail.
    EXPECT_EQ(events.events().size(), 1u);
    // Accepts hiding or any later state, as the step may already have carried the closing further.
    EXPECT_GE(dialog->getDialogShowState(), DialogShowHiding);
}

TEST_F(MarketAccelerate, AnOfferForOtherGoodsLeavesTheListEmpty) {
    MarketAccelerateDialog* dialog = open(79);
    ASSERT_NE(dialog, nullptr);
    reply("Goods", "getSingleGoods", R"({"goods": {"gid": 11, "count": 0}})");
    step();
    // The offer is for goods 12 while the dialog asked about 11. Without a matching offer there is
    // no price to sell at, so no row is made.
    reply("Shop", "getShopInfoByGids", R"({"goodsList": [{"id": 5, "gid": 12, "price": 9}]})");
    step(3);
    EXPECT_EQ(dialog->getListView()->getItemCount(), 0);
}

TEST_F(MarketAccelerate, TheShopButtonOpensTheGoldShopAndWithoutATradeNothingIsAsked) {
    MarketAccelerateDialog* dialog = dynamic_cast<MarketAccelerateDialog*>(
        view()->openDialog(DialogTypes::kMarketAccelerate, BundleData()));
    ASSERT_NE(dialog, nullptr);
    // Counted by the request's name alone, so the check holds whatever arguments it might carry.
    // The dialog still opens with an empty bundle, and its shop button works without a trade.
    EXPECT_EQ(sent->count("Goods.getSingleGoods"), 0);
    dialog->onButtonClick(dialog->getShopButton(), engine::ui::TouchEventType::ENDED);
    step();
    EXPECT_NE(dynamic_cast<MoneyShopDialog*>(topDialog()), nullptr);
}

} // namespace
} // namespace varnhelm::test
