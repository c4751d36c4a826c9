// The gold pack rows on the stepped clock: price and gold texts, the featured looks, the expiry
// and cyclic count-downs with the first-seen times kept across restarts, the reload asked once,
// the reward slots and a buy handing the product id to the platform store.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Base/LocalStoreManager.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Shop/GoldShopFixture.h"
#include "Util/TimeUtil.h"
#include "View/Shop/GetGoodsDialog.h"
#include "View/Shop/MoneyHighPurchaseItem.h"
#include "View/Shop/MoneyLowPurchaseItem.h"
#include "View/Shop/MoneyRewardGoodsItem.h"
#include "View/Shop/MoneyShopDialog.h"
#include "View/Shop/MoneyThreeNormalPurchaseItem.h"
#include "View/Shop/MoneyTwoNormalPurchaseItem.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/TextBMFont.h"

namespace varnhelm::test {
namespace {

// Rows are filled from packs decoded out of JSON and then driven by the stepped clock. Some tests
// place a single row in the scene; those about reloads open the whole shop and feed it a list.
class MoneyPackRows : public GoldShopFixture {
protected:
    // A pack decoded from packJson.
    static CfgMoneyShop pack(int id, int uiType, int extraGoods, const std::string& extra = "") {
        // The extra text is put into the JSON as it is, so callers start it with a comma, as in
        // ",\"countdownTime\":600".
        CfgMoneyShop out;
        out.decode(parseJson(packJson(id, uiType, extraGoods, extra)));
        return out;
    }
    // Tests often pass a temporary pack, which is gone after the calling expression. Its address
    // is therefore good only while the row is being prepared.
    template <class Row> Row* row(const CfgMoneyShop& filled) {
        Row* made = Row::create();
        EXPECT_NE(made, nullptr);
        if (!made) return nullptr;
        addToScene(made);
        made->prepareShow(&filled);
        return made;
    }
    std::string text(MoneyPurchaseItem* item) { return item->getTimeLabel()->getStringValue(); }
    // Reward entries as "y name" or "y more".
    static std::vector<std::string> slots(MoneyPurchaseItem* item) {
        // An entry reads as its height, its name and " |" if its separator is enabled, such as
        // "528 Goods 0 |". Fractions of the height are cut off.
        std::vector<std::string> out;
        for (MoneyRewardGoodsItem* entry : item->getRewardEntries()) {
            const std::string y = std::to_string(static_cast<int>(entry->getPositionY()));
            // Checked first, since the entry for further goods is told apart by this label and not
            // by a name.
            if (entry->getMoreLabel()->isEnabled()) out.push_back(y + " more");
            else out.push_back(y + " " + entry->getNameLabel()->getStringValue() +
                               (entry->getSeparator()->isEnabled() ? " |" : ""));
        }
        return out;
    }
};

TEST_F(MoneyPackRows, PriceGoldAndPictureOfEveryRowKind) {
    // Prices are whole cents with two decimals always written, so 10000 becomes "100.00 USD".
    EXPECT_EQ(MoneyPurchaseItem::priceText(499), "4.99 USD");
    EXPECT_EQ(MoneyPurchaseItem::priceText(10000), "100.00 USD");
    const CfgMoneyShop low = pack(1, 0, 0);
    std::vector<MoneyPurchaseItem*> rows = {row<MoneyHighPurchaseItem>(pack(1, 1, 0)),
                                            row<MoneyTwoNormalPurchaseItem>(pack(2, 9, 1)),
                                            row<MoneyThreeNormalPurchaseItem>(pack(3, 9, 3)),
                                            row<MoneyLowPurchaseItem>(low)};
    for (MoneyPurchaseItem* item : rows) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getBuyButton()->getTitleText(), "4.99 USD");
        EXPECT_EQ(item->getCountLabel()->getStringValue(), "12,500");
        EXPECT_EQ(item->getGoldImage()->getTextureFile(), "TarnholtUI/shop_ui/main_shop_ui_gold_4.png");
    }
    EXPECT_EQ(rows[0]->getNameLabel()->getStringValue(), "Pack 1");
    EXPECT_EQ(rows[0]->getNameLabel()->getFontStyle(), 1);
    EXPECT_EQ(rows[1]->getDescriptionLabel()->getStringValue(), "About");
    // This pack has neither an expiry nor a cycle, so nothing may tick.
    EXPECT_FALSE(rows[3]->isCountdownRunning());
}

TEST_F(MoneyPackRows, TheFeaturedLookFollowsTheUiType) {
    struct Case {
        int uiType;
        const char* topBar;
        bool bestValue;
    };
    // Only type 1 carries the best-value mark and the common bar; types 2 and 3 share the other
    // bar.
    const Case cases[] = {{1, "TarnholtUI/shop_ui/main_shop_ui_high_common.png", true},
                          {2, "TarnholtUI/shop_ui/main_shop_ui_high.png", false},
                          {3, "TarnholtUI/shop_ui/main_shop_ui_high.png", false}};
    for (const Case& c : cases) {
        auto* item = row<MoneyHighPurchaseItem>(pack(c.uiType, c.uiType, 0));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getTopBar()->getTextureFile(), c.topBar) << c.uiType;
        EXPECT_EQ(item->getBestValue()->isEnabled(), c.bestValue) << c.uiType;
    }
    auto* plain = MoneyHighPurchaseItem::create();
    ASSERT_NE(plain, nullptr);
    const std::string layoutTop = plain->getTopBar()->getTextureFile();
    // The row is never filled, so its picture still comes from the layout and any change must be
    // the work of this call.
    plain->refreshUIByType(6);
    EXPECT_EQ(plain->getTopBar()->getTextureFile(), layoutTop) << "types 4 to 8 keep the layout's look";
}

TEST_F(MoneyPackRows, AnExpiryOverADayShowsDaysAndBelowADayTheClock) {
    // The expiry is an absolute time. 90000 s are 25 hours, over the 86400 of a day, so this row
    // shows days; the other, with 3600 s, shows the clock.
    auto* far = row<MoneyHighPurchaseItem>(pack(1, 1, 0, ",\"expireTime\":" + std::to_string(second() + 90000)));
    auto* near = row<MoneyHighPurchaseItem>(pack(2, 1, 0, ",\"expireTime\":" + std::to_string(second() + 3600)));
    ASSERT_NE(far, nullptr);
    ASSERT_NE(near, nullptr);
    seconds(1);
    EXPECT_EQ(text(far), TimeUtil::getDurationStringSeconds(90000));
    // The first tick shows the full time left at filling, and the second tick shows one second
    // less. The text thus runs a second behind the clock.
    EXPECT_EQ(text(near), "01:00:00");
    seconds(1);
    EXPECT_EQ(text(near), "00:59:59");
}

TEST_F(MoneyPackRows, AnExpiryReachedWithTheShopOpenAsksForTheListOnce) {
    MoneyShopDialog* shop = openShop();
    ASSERT_NE(shop, nullptr);
    payInfo({packJson(1, 1, 0, ",\"expireTime\":" + std::to_string(second() + 3))});
    // With 3 s left the ticks show 3, 2 and 1, so no reload is due yet; the fourth shows zero.
    seconds(3);
    EXPECT_EQ(reloads(), 0);
    seconds(1);
    EXPECT_EQ(text(shop->getRows().front()), "00:00:00");
    seconds(5);
    EXPECT_EQ(reloads(), 1) << "once, not every second";
}

TEST_F(MoneyPackRows, AnExpiredPackTheServerStillListsReloadsOnceNotWithEveryNewRow) {
    MoneyShopDialog* shop = openShop();
    ASSERT_NE(shop, nullptr);
    // Ten seconds past its expiry when the list arrives, as if the server had not dropped the pack
    // yet.
    const std::string stale = packJson(1, 1, 0, ",\"expireTime\":" + std::to_string(second() - 10));
    payInfo({stale});
    seconds(2);
    EXPECT_EQ(reloads(), 1);
    payInfo({stale});
    seconds(5);
    // The second list brings the same expired pack. Having asked must be remembered beyond the
    // row, or each reply would cause the next request without end.
    EXPECT_EQ(reloads(), 0);
}

TEST_F(MoneyPackRows, AFeaturedCycleReloadsOncePerCycleAndACycleOfZeroNever) {
    MoneyShopDialog* shop = openShop();
    ASSERT_NE(shop, nullptr);
    const std::string cyclic = packJson(11, 2, 0, ",\"countdownTime\":600");
    // The pack with a cycle of 0 sits in the same list, so a reload caused by it would show up in
    // the counts below.
    payInfo({cyclic, packJson(12, 3, 0, ",\"countdownTime\":0")});
    seconds(600);
    EXPECT_EQ(reloads(), 0);
    seconds(2);
    EXPECT_EQ(reloads(), 1);
    payInfo({cyclic, packJson(12, 3, 0, ",\"countdownTime\":0")});
    // 602 s have passed since the first sighting, 2 s into the second cycle, which leaves 600 - 2
    // = 598. A cycle restarted by the new list would show 600.
    EXPECT_EQ(shop->getRows().front()->getRemaining(), 598) << "the cycle goes on from the first sighting";
    seconds(600);
    // Another 600 s lead to 1202, past just one more end, the one at 1200.
    EXPECT_EQ(reloads(), 1) << "the next cycle";
}

TEST_F(MoneyPackRows, AMediumCycleContinuesAcrossARestartAndStartsAgainAtZero) {
    // Read before the row is made, because this second is the one stored as the first sighting.
    const long long t = second();
    auto* first = row<MoneyTwoNormalPurchaseItem>(pack(7, 9, 1, ",\"countdownTime\":3600"));
    ASSERT_NE(first, nullptr);
    seconds(1);
    EXPECT_EQ(text(first), "01:00:00");
    // The preference is a list: the number of pairs, then an id and a time for each pair. Here
    // that is one pair, pack 7 and the second it was first shown.
    EXPECT_EQ(LocalStoreManager::getInstance()->getString(MoneyPurchaseItem::kFirstSeenKey, ""),
              "1,7," + std::to_string(t));
    first->removeFromParent();

    // A restart of the game: the store reads the preference again, 3000 s after the sighting.
    LocalStoreManager::destroyInstance();
    EXPECT_EQ(MoneyPurchaseItem::cycleRemaining(7, 3600, t + 3000), 600);
    // At exactly one full cycle the result is the whole length again, never 0.
    EXPECT_EQ(MoneyPurchaseItem::cycleRemaining(7, 3600, t + 3600), 3600);

    // Two seconds before the cycle ends: 2, 1, then a new cycle keeping the last text.
    LocalStoreManager::getInstance()->setString(MoneyPurchaseItem::kFirstSeenKey,
                                                "1,8," + std::to_string(second() - 3598));
    auto* ending = row<MoneyThreeNormalPurchaseItem>(pack(8, 9, 3, ",\"countdownTime\":3600"));
    ASSERT_NE(ending, nullptr);
    // First seen 3598 s ago in a cycle of 3600, so 2 s are left.
    EXPECT_EQ(ending->getRemaining(), 2);
    seconds(3);
    // The ticks show 2 and 1, and the third starts the new cycle without writing a text. By then
    // 3601 s have passed, 1 s into the new cycle, which leaves 3599.
    EXPECT_EQ(text(ending), "00:00:01");
    EXPECT_EQ(ending->getRemaining(), 3599);
    seconds(1);
    EXPECT_EQ(text(ending), "00:59:59");
}

TEST_F(MoneyPackRows, ACycleBelowZeroRestartsEverySecondWithoutCountingPastItsEnd) {
    struct Case {
        int cycle;
        int remaining;
    };
    // Each tick restarts the cycle and takes one second off: -1 gives -2, and still -2 after three
    // ticks instead of sinking further. INT_MIN stays as it is, because one less would overflow
    // the int.
    const Case cases[] = {{-1, -2}, {INT_MIN, INT_MIN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cycle);
        auto* cyclic =
            row<MoneyTwoNormalPurchaseItem>(pack(7, 9, 1, ",\"countdownTime\":" + std::to_string(c.cycle)));
        ASSERT_NE(cyclic, nullptr);
        const std::string shown = text(cyclic);
        seconds(3);
        EXPECT_EQ(cyclic->getRemaining(), c.remaining);
        EXPECT_EQ(text(cyclic), shown) << "no count-down to show";
        // Both cases use pack 7, so the first row leaves before the next one is made.
        cyclic->removeFromParent();
    }
}

TEST_F(MoneyPackRows, ABrokenFirstSeenPreferenceIsReadAsFarAsItsPairsGo) {
    // Claims three pairs but holds one and a half: pack 5 seen at 100, then an id without a time.
    // Reading has to stop at the end of the text, not at the claimed count.
    LocalStoreManager::getInstance()->setString(MoneyPurchaseItem::kFirstSeenKey, "3,5,100,6");
    // 30 of the 60 s have passed between 100 and 130, so 30 are left.
    EXPECT_EQ(MoneyPurchaseItem::cycleRemaining(5, 60, 130), 30);
    EXPECT_EQ(MoneyPurchaseItem::cycleRemaining(6, 60, 130), 60) << "an incomplete pair is a first sighting";
}

TEST_F(MoneyPackRows, RewardSlotsOfEachRowKind) {
    struct Case {
        const char* name;
        MoneyPurchaseItem* item;
        std::vector<std::string> slots;
    };
    // Slots are 88 apart and fill from the top, the gift after the goods. The featured row has
    // seven, so eight goods and a gift show six goods and the entry for the rest. The other kinds
    // cut goods off without such an entry: the three goods row drops its fourth, the small row
    // shows the gift alone.
    const Case cases[] = {
        {"featured, two goods", row<MoneyHighPurchaseItem>(pack(1, 1, 2)),
         {"528 Goods 0 |", "440 Goods 1 |", "352 Bronze box"}},
        {"featured, eight goods", row<MoneyHighPurchaseItem>(pack(2, 1, 8)),
         {"528 Goods 0 |", "440 Goods 1 |", "352 Goods 2 |", "264 Goods 3 |", "176 Goods 4 |", "88 Goods 5 |",
          "0 more"}},
        {"two goods row", row<MoneyTwoNormalPurchaseItem>(pack(3, 9, 1)), {"88 Goods 0 |", "0 Bronze box"}},
        {"three goods row", row<MoneyThreeNormalPurchaseItem>(pack(4, 9, 4)),
         {"176 Goods 0 |", "88 Goods 1 |", "0 Goods 2", "0 Bronze box"}},
        {"small row", row<MoneyLowPurchaseItem>(pack(5, 0, 2)), {"0 Bronze box"}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.item, nullptr) << c.name;
        EXPECT_EQ(slots(c.item), c.slots) << c.name;
    }
    // The panel reacts to touches only if some entries did not fit; with everything in view there
    // is nothing more to open.
    EXPECT_FALSE(cases[0].item->getRewardPanel()->isTouchEnabled());
    EXPECT_TRUE(cases[1].item->getRewardPanel()->isTouchEnabled());
}

TEST_F(MoneyPackRows, AGiftOutsideTheFiveLevelsShowsOnlyItsCount) {
    auto* item = row<MoneyLowPurchaseItem>(pack(1, 0, 0, ",\"unionGiftType\":9"));
    ASSERT_NE(item, nullptr);
    // The gift keeps its slot even when its level is unknown; it loses only the name, and the
    // level is logged.
    ASSERT_EQ(item->getRewardEntries().size(), 1u);
    MoneyRewardGoodsItem* gift = item->getRewardEntries().front();
    EXPECT_EQ(gift->getNameLabel()->getStringValue(), "");
    EXPECT_EQ(gift->getCountLabel()->getStringValue(), "x1");
    EXPECT_TRUE(logs().contains("no union gift of level 9"));
}

TEST_F(MoneyPackRows, TheMoreEntryOpensAllExtraGoodsWithTheGift) {
    auto* item = row<MoneyHighPurchaseItem>(pack(2, 1, 8));
    ASSERT_NE(item, nullptr);
    // The whole reward panel is the button, not just the last entry.
    item->onButtonClick(item->getRewardPanel(), engine::ui::TouchEventType::ENDED);
    step();
    auto* popup = dynamic_cast<GetGoodsDialog*>(topDialog());
    ASSERT_NE(popup, nullptr);
    // The popup lists everything from the start, including the six goods the row already shows.
    EXPECT_EQ(popup->getRowCount(), 9) << "eight goods and the gift";
    EXPECT_EQ(popup->getTitleLabel()->getStringValue(), "Extra reward");
}

TEST_F(MoneyPackRows, ABuyReplacesThePendingRewardAndHandsTheProductIdToTheStore) {
    // Three entries left from an earlier purchase, which the next buy has to throw away.
    DataManager::getInstance()->getPendingRewardList().assign(3, MemGood());
    auto* small = row<MoneyLowPurchaseItem>(pack(4, 0, 0));
    auto* featured = row<MoneyHighPurchaseItem>(pack(5, 1, 2));
    ASSERT_NE(small, nullptr);
    ASSERT_NE(featured, nullptr);
    small->onButtonClick(small->getBuyButton(), engine::ui::TouchEventType::ENDED);
    // A pack without extra goods leaves the list empty, so the old entries are cleared even when
    // nothing replaces them.
    EXPECT_TRUE(DataManager::getInstance()->getPendingRewardList().empty());
    featured->onButtonClick(featured->getBuyButton(), engine::ui::TouchEventType::ENDED);
    const auto& pending = DataManager::getInstance()->getPendingRewardList();
    // Only the two extra goods are pending; the gift shown in the row is not among them.
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending.front().gid, 20);
    // Both purchases reach the store in the order of the clicks, each with its own pack's product
    // id.
    EXPECT_EQ(purchases(), (std::vector<std::string>{"gold_pack_4", "gold_pack_5"}));
}

} // namespace
} // namespace varnhelm::test
