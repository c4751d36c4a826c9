// Winning over captives and calling heroes back: the condition rows of the summon and recall
// dialogs, the recall tab's order and row removal, and the exile countdown's event.

#include "Army/RecruitHallFixture.h"

#include <memory>

#include "Model/DataManager.h"
#include "View/Army/RecallHeroItem.h"
#include "View/Army/RecallHeroPanel.h"
#include "View/Army/RecruitHallDialog.h"
#include "View/Army/TryRecallHeroDialog.h"
#include "View/Army/TrySummonHeroDialog.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/THNeedItem.h"
#include "View/Widget/THNeedPanel.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Gold 200 of 100, goods 7 twice (owned 3) and goods 9 once (none owned), rank 4 of 4.
constexpr const char* kCondition = R"({
  "condition": {"needGold": 200, "currentGold": 100,
                "needTreasureList": [{"gid": 7, "name": "Seal", "count": 2}, {"gid": 9, "name": "Scroll", "count": 1}],
                "currentTreasure": "1,7,3",
                "needNobility": {"id": 4, "name": "Baron"}, "currentNobility": {"id": 4, "name": "Baron"}},
  "escapeCdTime": 1700000000})";

// Opens the summon dialog for a captive and reads its condition rows by position: 0 is the slot, 1
// the gold, 2 and 3 the treasures, 4 the rank.
class Captives : public RecruitHallFixture {
protected:
    std::string own(THNeedPanel* panel, int row) {
        THNeedItem* item = panel->getItem(row);
        // A missing row yields a text no label has, so the comparison fails with a readable
        // message instead of a null access.
        return item ? item->getOwnLabel()->getStringValue() : "<no row>";
    }
    bool met(THNeedPanel* panel, int row) {
        THNeedItem* item = panel->getItem(row);
        // A missing row counts as unmet, so an EXPECT_FALSE on met() does not prove that the row
        // exists; own() does.
        return item && item->isMet();
    }
    TrySummonHeroDialog* openSummon(int hid = 12) {
        auto* dialog = TrySummonHeroDialog::create();
        showAndOpen(dialog);
        MemHero captive;
        captive.decode(hero(hid, 5));
        // The record lives in this stack frame, so the pointer is good only until openSummon()
        // returns.
        dialog->prepareShow(&captive);
        return dialog;
    }
};

TEST_F(Captives, TheSlotRowFollowsTheHallLevelLessTheHeroes) {
    for (int heroCount : {5, 4}) {
        SCOPED_TRACE(heroCount);
        // Hall level 5 with 5 heroes leaves 0 slots and an unmet row; with 4 heroes it leaves 1
        // and the row is met.
        setCityHeroes(5, heroCount);
        TrySummonHeroDialog* dialog = openSummon();
        reply("Office", "trySummonHero", kCondition);
        EXPECT_EQ(own(dialog->getNeedPanel(), 0), heroCount == 5 ? "0" : "1");
        EXPECT_EQ(met(dialog->getNeedPanel(), 0), heroCount == 4);
        // Clears the screen and steps once, so that the second pass starts without the first
        // pass's dialog.
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(Captives, TreasuresNotOwnedCountZeroAndEqualRanksAreMet) {
    TrySummonHeroDialog* dialog = openSummon();
    EXPECT_EQ(lastSent("Office.trySummonHero"), R"(Office.trySummonHero {"hid":12})");
    reply("Office", "trySummonHero", kCondition);
    THNeedPanel* panel = dialog->getNeedPanel();
    ASSERT_EQ(panel->getItemList()->getItems().size(), 5u) << "slot, gold, two treasures, rank";
    EXPECT_EQ(own(panel, 2), "3");
    EXPECT_EQ(own(panel, 3), "0");
    EXPECT_FALSE(met(panel, 3));
    EXPECT_EQ(own(panel, 4), "Baron");
    EXPECT_TRUE(met(panel, 4));
    EXPECT_EQ(dialog->getCostLabel()->getStringValue(), "200");
    // Goods missing from the owned map give 0, not an error.
    EXPECT_EQ(TrySummonHeroDialog::getGoodsCount(9, {{7, 3}}), 0);
    // Lets the periodic refresh run. It must not overwrite the rank name, which is text and not an
    // amount.
    step(90);
    EXPECT_EQ(own(panel, 4), "Baron") << "the rank row keeps its names on the tick";
    // If the rows were appended without clearing the old ones, this second reply would leave 10.
    reply("Office", "trySummonHero", kCondition);
    EXPECT_EQ(panel->getItemList()->getItems().size(), 5u) << "a second reply refills the rows";
}

TEST_F(Captives, SummonIsSentUnmetAndReleaseOnlyOnTheWarningsConfirm) {
    // All 5 slots are taken and gold is 100 of 200, so the slot and gold conditions are unmet. The
    // summon request must go out all the same, as the decision is left to the server's reply.
    setCityHeroes(5, 5);
    TrySummonHeroDialog* dialog = openSummon();
    reply("Office", "trySummonHero", kCondition);
    dialog->onButtonClick(dialog->getReleaseButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->count("Office.releaseHero"), 0);
    ASSERT_TRUE(isOpen<CommonWarningDialog>());
    // The handler is called directly, so the warning still open on top does not stop the click.
    dialog->onButtonClick(dialog->getSummonButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(lastSent("Office.sureSummonHero"), R"(Office.sureSummonHero {"cityId":205030,"hid":12})");
    feedError("Office", "sureSummonHero");
    // Show states are ordered: a value below DialogShowHiding means the dialog is not closing yet,
    // one at or above it means that closing has begun. An error keeps the dialog, and the
    // successful reply below closes it.
    EXPECT_LT(dialog->getDialogShowState(), DialogShowHiding);
    dialog->onButtonClick(dialog->getSummonButton(), engine::ui::TouchEventType::ENDED);
    reply("Office", "sureSummonHero", R"({"hero": {"hid": 12, "cid": 205030, "state": 0}})");
    EXPECT_GE(dialog->getDialogShowState(), DialogShowHiding);
}

// Starts with the recall tab open but its list reply not yet fed; each test calls fill() with its
// own heroes. The recorder is created last, so it holds only events raised after the tab was
// opened.
class RecallTab : public RecruitHallFixture {
protected:
    void SetUp() override {
        RecruitHallFixture::SetUp();
        hall = openHall(3);
        // A fatal failure in SetUp() makes GoogleTest skip the test body but still run TearDown(),
        // where resetting a null recorder does no harm.
        ASSERT_NE(hall, nullptr);
        hall->switchToPanel(RecruitHallDialog::PanelRecall);
        panel = dynamic_cast<RecallHeroPanel*>(hall->getCurrentTabPanel());
        ASSERT_NE(panel, nullptr);
        flees = std::make_unique<EventRecorder>(bus());
        flees->listen({HeroFleeEnded});
    }
    void TearDown() override {
        // The recorder was built on the bus, so it goes before the base fixture takes its own
        // things down.
        flees.reset();
        RecruitHallFixture::TearDown();
    }
    int fleeEvents() {
        int n = 0;
        // Counts the lines that begin with the event's name. The test that asks twice expects 1
        // and then 0, so it relies on take() handing over each line only once.
        for (const std::string& line : flees->take()) n += line.rfind("HeroFleeEnded", 0) == 0 ? 1 : 0;
        return n;
    }
    static Json::Value exile(int hid, long long end) {
        Json::Value h = hero(hid, 2);
        // The cast picks the 64-bit integer type of JsonCpp; a bare long long can be ambiguous
        // where that type is long.
        h["time"] = static_cast<Json::Int64>(end);
        return h;
    }
    void fill(const Json::Value& heroes) {
        Json::Value body;
        body["callbackHeroList"] = heroes;
        reply("Office", "getCallbackHeroList", body.toStyledString());
        // A failed ASSERT here returns from fill() only; the calling test goes on.
        ASSERT_TRUE(rowsCreated(panel->getList()));
    }
    std::vector<int> order() const {
        // Reads the panel's records and not its widgets, so a test can check the order apart from
        // the drawn rows.
        std::vector<int> hids;
        for (const MemHero& h : panel->getHeros()) hids.push_back(h.hid);
        return hids;
    }
    RecallHeroItem* row(int index) {
        return dynamic_cast<RecallHeroItem*>(panel->getList()->getCreatedWidgetAt(index));
    }
    // An hour ahead, far enough that no countdown using it ends during a test.
    long long later() { return static_cast<long long>(now()) + 3600; }

    RecruitHallDialog* hall = nullptr;
    RecallHeroPanel* panel = nullptr;
    std::unique_ptr<EventRecorder> flees;
};

TEST_F(RecallTab, ExilesComeBeforeCaptivesAndTheirRowsDiffer) {
    fill(list({hero(5, 5), exile(6, later()), exile(7, later())}));
    // The captive comes first in the reply yet ends up last, while exiles 6 and 7 keep their
    // order.
    EXPECT_EQ(order(), (std::vector<int>{6, 7, 5}));
    EXPECT_TRUE(row(0)->isCountingDown());
    EXPECT_EQ(row(0)->getStateLabel()->getStringValue(), "Exiled");
    EXPECT_EQ(row(0)->getCallbackButton()->getTitleText(), "Recall");
    EXPECT_FALSE(row(2)->isCountingDown());
    EXPECT_FALSE(row(2)->getTimeLabel()->isEnabled());
    EXPECT_EQ(row(2)->getStateLabel()->getStringValue(), "Captured");
    EXPECT_EQ(row(2)->getCallbackButton()->getTitleText(), "Negotiate");

    // Row 0 is counting down for exile 6. Showing a captive in the same widget must stop that
    // countdown, since rows are refilled with other heroes.
    MemHero captured = panel->getHeros()[2];
    row(0)->prepareShow(&captured, 0);
    EXPECT_FALSE(row(0)->isCountingDown()) << "a row switched to a captured hero stops its countdown";
}

TEST_F(RecallTab, RecallingTheSecondOfThreeRefillsItsRowWithTheFormerThird) {
    fill(list({exile(6, later()), exile(7, later()), exile(8, later())}));
    MemHero recalled;
    // Hid 99 is not in the list, so the event must leave the list as it is.
    recalled.hid = 99;
    bus()->trigger(HeroRecalled, {&recalled});
    EXPECT_EQ(order(), (std::vector<int>{6, 7, 8})) << "a hero not listed changes nothing";
    recalled.hid = 7;
    bus()->trigger(HeroRecalled, {&recalled});
    EXPECT_EQ(order(), (std::vector<int>{6, 8}));
    ASSERT_NE(row(1), nullptr);
    EXPECT_EQ(row(1)->getHero().hid, 8);
    // The row's own index must move with the hero: hero 8 was at 2 and now stands at 1.
    EXPECT_EQ(row(1)->getIndex(), 1);
}

TEST_F(RecallTab, AnExilePastItsEndShowsZeroAndRaisesItsEventOnce) {
    // Exile 6 ended 5 seconds ago, so its first ticks find the time already up. Exile 7 has an
    // hour left and must stay.
    fill(list({exile(6, static_cast<long long>(now()) - 5), exile(7, later())}));
    step(20);
    EXPECT_EQ(fleeEvents(), 1);
    EXPECT_EQ(order(), (std::vector<int>{7})) << "the panel drops the row";
    // More ticks after the row is gone must not raise the event again.
    step(20);
    EXPECT_EQ(fleeEvents(), 0);
}

TEST_F(RecallTab, AnEmptyListShowsTheEmptyPanel) {
    // An explicit empty array, as a default Json::Value would be null.
    fill(Json::Value(Json::arrayValue));
    EmptyListViewPanel* empty = panel->getList()->getEmptyPanel();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->getTitleLabel()->getStringValue(), "No heroes");
    EXPECT_EQ(empty->getContentLabel()->getStringValue(), "Nobody to call back");
}

TEST_F(RecallTab, TheRecallIsSentUnmetAndARefusalLeavesTheDialogOpen) {
    // Hall level 4 with 4 heroes leaves no free slot, so row 0 of the conditions shows "0" and is
    // unmet.
    setCityHeroes(4, 4);
    fill(list({exile(6, later())}));
    row(0)->onButtonClick(row(0)->getCallbackButton(), engine::ui::TouchEventType::ENDED);
    auto* dialog = topDialogOf<TryRecallHeroDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(lastSent("Office.tryCallbackHero"), R"(Office.tryCallbackHero {"hid":6})");
    reply("Office", "tryCallbackHero", kCondition);
    EXPECT_EQ(dialog->getNeedPanel()->getItem(0)->getOwnLabel()->getStringValue(), "0");
    EXPECT_FALSE(dialog->getNeedPanel()->getItem(0)->isMet());
    dialog->onButtonClick(dialog->getSummonButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(lastSent("Office.sureCallbackHero"), R"(Office.sureCallbackHero {"cityId":205030,"hid":6})");
    // The refusal must leave the dialog open, so that the player can try again.
    feedError("Office", "sureCallbackHero");
    EXPECT_LT(dialog->getDialogShowState(), DialogShowHiding);
}

} // namespace
} // namespace varnhelm::test
