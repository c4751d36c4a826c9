/*
 * Checks requirement rows and the panel that lists them. A row compares an owned amount with a
 * needed one and shows the verdict through its label colour and icon; gold and idle-people rows
 * take the owned amount from the shared city record. NeedPanel builds on NeedRows to check row
 * reuse, striping and layout. Timed tests put the row on the running scene before advancing time
 * with stepFor.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "Faces/FacesFixture.h"
#include "Model/DataManager.h"
#include "Util/ResourceName.h"
#include "View/Widget/THNeedItem.h"
#include "View/Widget/THNeedPanel.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using namespace ResourceName::Image;

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kRed(255, 0, 0);

class NeedRows : public FacesFixture {
protected:
    void SetUp() override {
        FacesFixture::SetUp();
        for (const char* icon : {COMMON_ICON_VALID, COMMON_ICON_INVALID, COMMON_RESOURCE_GOLD,
                                 RESOURCE_UI_ICON_POPULATION_FREE, COMMON_ICON_BUY_NOW})
            addPicture(icon, 30, 30);
        // The city record belongs to a shared DataManager, so gold left by another test is cleared
        // here.
        city()->gold = 0;
    }
    static MemCityResource* city() { return DataManager::getInstance()->getCityResource(); }
    static MemTHNeedItem need(int type, int needed, int own, const std::string& name = "row") {
        MemTHNeedItem item;
        item.name = name;
        item.need = needed;
        item.own = own;
        item.type = type;
        return item;
    }
    static bool showsMet(THNeedItem* row) {
        return row->getOwnLabel()->getColor() == kWhite && row->getValidIcon()->getTextureFile() == COMMON_ICON_VALID;
    }
    // Not the plain opposite of showsMet: a row whose colour and icon disagree satisfies neither.
    static bool showsUnmet(THNeedItem* row) {
        return row->getOwnLabel()->getColor() == kRed && row->getValidIcon()->getTextureFile() == COMMON_ICON_INVALID;
    }
};

TEST_F(NeedRows, AGoldRowTurnsValidWithinTenSecondsOfTheCityReachingTheNeed) {
    // The fraction must not be rounded up: the label has to read 1,200, not 1,201.
    city()->gold = 1200.7f;
    THNeedItem* row = onStage(THNeedItem::create());
    ASSERT_NE(row, nullptr);
    row->refresh(need(THNeedGold, 1500, 1200, "Gold"));
    EXPECT_EQ(row->getNeedLabel()->getStringValue(), "1,500");
    EXPECT_EQ(row->getOwnLabel()->getStringValue(), "1,200");
    EXPECT_TRUE(showsUnmet(row));
    EXPECT_FALSE(row->isMet());
    EXPECT_EQ(row->getNeedIcon()->getTextureFile(), COMMON_RESOURCE_GOLD);

    // The first live refresh comes about a second after the fill, well within ten seconds.
    city()->gold = 1500.f;
    stepFor(1.1);
    EXPECT_EQ(row->getOwnLabel()->getStringValue(), "1,500");
    EXPECT_TRUE(showsMet(row));
    EXPECT_TRUE(row->isMet());

    // Afterwards it follows the city every ten seconds, not every tick.
    city()->gold = 100.f;
    // With the first live refresh at about 1 second, the next is due at about 11. This step ends
    // at 10.6, so the row still shows the old amount; the next half second reaches 11.1.
    stepFor(9.5);
    EXPECT_TRUE(row->isMet());
    stepFor(0.5);
    EXPECT_FALSE(row->isMet());
    EXPECT_TRUE(showsUnmet(row));
}

TEST_F(NeedRows, IdlePeopleAreThePeopleNeitherBuildingNorWorking) {
    city()->people = 900;
    city()->peopleBuilding = 150;
    city()->peopleWorking = 300;
    THNeedItem* row = THNeedItem::create();
    // The owned amount passed in is 0, yet the row shows 900 - 150 - 300 = 450, which meets the
    // need of 400.
    row->refresh(need(THNeedIdlePeople, 400, 0));
    EXPECT_EQ(row->getOwnLabel()->getStringValue(), "450");
    EXPECT_TRUE(row->isMet());
    EXPECT_EQ(row->getNeedIcon()->getTextureFile(), RESOURCE_UI_ICON_POPULATION_FREE);
}

TEST_F(NeedRows, RowsOfOtherKindsNeverChangeByThemselves) {
    // The city has far more gold than the 10 needed, so a row that wrongly read it would change
    // from 3 and turn valid.
    city()->gold = 1e6f;
    // 42 stands for a type without an icon of its own; such a row hides the icon, while the
    // buy-now row shows it.
    for (int type : {static_cast<int>(THNeedBuyNow), 42}) {
        THNeedItem* row = onStage(THNeedItem::create());
        row->refresh(need(type, 10, 3));
        stepFor(10.5);
        EXPECT_EQ(row->getOwnLabel()->getStringValue(), "3") << type;
        EXPECT_FALSE(row->isMet()) << type;
        EXPECT_EQ(row->getNeedIcon()->isVisible(), type == THNeedBuyNow) << type;
    }
}

TEST_F(NeedRows, TextRowsKeepTheCallersVerdictUnlessAlwaysOk) {
    THNeedItem* row = THNeedItem::create();
    MemTHNeedItem2 text;
    text.name = "Barracks";
    text.needText = "Level 3";
    text.ownText = "Level 1";
    // Text such as Level 1 and Level 3 cannot be compared as amounts, so the verdict comes with
    // the record.
    text.met = false;
    text.type = 6;
    row->refresh(text);
    EXPECT_TRUE(showsUnmet(row));
    // Takes effect at once, without another refresh.
    row->setAlwaysOk(true);
    EXPECT_TRUE(row->isMet());
    EXPECT_TRUE(showsMet(row));
}

class NeedPanel : public NeedRows {
protected:
    void SetUp() override {
        NeedRows::SetUp();
        panel = onStage(THNeedPanel::create());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so tests can use the panel
        // without a null check.
        ASSERT_NE(panel, nullptr);
    }
    std::list<MemTHNeedItem> records(int count) {
        std::list<MemTHNeedItem> out;
        for (int i = 0; i < count; ++i) out.push_back(need(THNeedBuyNow, 1, 1, "row " + std::to_string(i)));
        return out;
    }
    std::vector<bool> stripes() const {
        std::vector<bool> out;
        for (engine::ui::Widget* item : panel->getItemList()->getItems())
            out.push_back(static_cast<THNeedItem*>(item)->getBackImage()->isVisible());
        return out;
    }
    THNeedPanel* panel = nullptr;
};

TEST_F(NeedPanel, AddedRowsStripeFromTheLastRowUpwards) {
    for (int i = 0; i < 3; ++i) panel->addItem(THNeedItem::create());
    // The last row has its stripe visible and the others alternate upwards from it, so adding one
    // row flips those already there.
    EXPECT_EQ(stripes(), (std::vector<bool>{true, false, true}));
    panel->addItem(THNeedItem::create());
    EXPECT_EQ(stripes(), (std::vector<bool>{false, true, false, true}));
}

TEST_F(NeedPanel, RefreshingReusesRowsAddsMissingOnesAndDropsTheRest) {
    panel->refreshItems(records(5));
    ASSERT_EQ(panel->getItemList()->getItems().size(), 5u);
    THNeedItem* first = panel->getItem(0);
    panel->refreshItems(records(3));
    EXPECT_EQ(panel->getItemList()->getItems().size(), 3u);
    // Comparing pointers shows that the row object was kept, not rebuilt with the same text.
    EXPECT_EQ(panel->getItem(0), first);
    EXPECT_EQ(panel->getItem(2)->getNameLabel()->getStringValue(), "row 2");

    // The text records come on top of the five amount records, giving 7 rows.
    panel->refreshItems(records(5), {MemTHNeedItem2(), MemTHNeedItem2()});
    EXPECT_EQ(panel->getItemList()->getItems().size(), 7u);
    EXPECT_EQ(stripes(), (std::vector<bool>{true, false, true, false, true, false, true}));
}

TEST_F(NeedPanel, RefreshingFromOneLeavesTheFirstRowToTheCaller) {
    THNeedItem* own = THNeedItem::create();
    own->prepare("Hero", "1", "1", true, 6);
    panel->addItem(own);
    panel->refreshItemsFromOne(records(2), {});
    ASSERT_EQ(panel->getItemList()->getItems().size(), 3u);
    EXPECT_EQ(panel->getItem(0), own);
    EXPECT_EQ(own->getNameLabel()->getStringValue(), "Hero");
    // With both lists empty, the two rows added before go away and the caller's row stays.
    panel->refreshItemsFromOne({}, {});
    EXPECT_EQ(panel->getItemList()->getItems().size(), 1u);
}

TEST_F(NeedPanel, AlwaysOkIsHandedToEveryRow) {
    // Set while the panel has no rows, so the panel has to remember the flag for rows it creates
    // later.
    panel->setAlwaysOk(true);
    std::list<MemTHNeedItem> unmet = {need(THNeedBuyNow, 5, 1)};
    panel->refreshItems(unmet);
    EXPECT_TRUE(panel->getItem(0)->isMet());
}

TEST_F(NeedPanel, ANewHeightKeepsTheTitleStripAtTheTop) {
    panel->setHight(500);
    EXPECT_EQ(panel->getSize(), engine::Size(600, 500));
    // The list is 500 - 460 = 40 shorter than the panel, and the title sits at 480, the middle of
    // that strip.
    EXPECT_EQ(panel->getItemList()->getSize(), engine::Size(600, 460));
    engine::ui::Widget* title = static_cast<engine::ui::Widget*>(find(panel, "img_upgrade_need_back/img_upgrade_title_back"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getPosition(), engine::Point(300, 480));
}

} // namespace
} // namespace varnhelm::test
