// The queue rows: their texts, the countdown bar that never moves back, union help on building
// and research rows (lit again when unanswered), the troop row's states and bar, and the
// dialogs their buttons open.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Admin/AdminFixture.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "Model/MemQueue.h"
#include "Model/MemTroop.h"
#include "Model/MemUser.h"
#include "View/Admin/MainBuildingProgressItem.h"
#include "View/Admin/MainTechnicProgressItem.h"
#include "View/Admin/MainTrainProgressItem.h"
#include "View/Admin/MainTroopProgressItem.h"
#include "View/Admin/ProgressBoostDialog.h"
#include "View/Battle/BattleStrategyControlDialog.h"
#include "View/World/TroopDetailDialog.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Feeds queue records to the progress rows and reads back their labels, bars, buttons, sent
// requests and dialogs. A test copies a record out of DataManager, alters the copy and gives it to
// a row through addRow; later changes reach the row as events on the bus. Rows in the scene share
// one bus, one view and one list of sent requests, so take() and removeAllDialogs() mark off one
// check from the next. Times are set relative to nowSeconds(), and step or stepFor runs the frames
// in which bars and buttons catch up.
class QueueRows : public AdminFixture {
protected:
    // The row joins the scene before it gets its record, and one frame then runs so that the bar
    // and button can be read at once. A failed create is reported with EXPECT because ASSERT
    // cannot be used in a function that returns a value; the caller gets null.
    template <class Row, class Record> Row* addRow(const Record& record) {
        Row* row = Row::create();
        EXPECT_NE(row, nullptr);
        if (!row) return nullptr;
        addToScene(row);
        row->prepareShow(record);
        step();
        return row;
    }
    // Works on a copy of building 14, so the model's own record keeps its values from one case to
    // the next. secondsLeft sets the end relative to now, and a helpId of 0 means no help has been
    // asked yet.
    MemBuilding queuedBuilding(int state, int level, long long secondsLeft, int helpId = 0) {
        MemBuilding building = *DataManager::getInstance()->getBuildingQueue(14);
        building.state = state;
        building.level = level;
        building.stateEndtime = static_cast<int>(nowSeconds() + secondsLeft);
        building.originalEndtime = building.stateEndtime;
        // The span is fixed at two hours whatever time is left: with 3600 s left the work began an
        // hour ago, with 600 s left it began 6600 s ago.
        building.stateStarttime = building.stateEndtime - 7200;
        building.helpId = helpId;
        return building;
    }
    // Returned by value, so a test can change state, times or ids without touching the queue in
    // DataManager.
    MemReportTroop troop(int id) { return *DataManager::getInstance()->getTroopQueue(id); }
    static std::string title(engine::ui::Button* button) { return button->getTitleText(); }
};

TEST_F(QueueRows, HelpIsOfferedOnlyWithTimeLeftAUnionAndNoHelpYet) {
    struct Case {
        const char* name;
        long long secondsLeft;
        int unionId;
        int helpId;
        bool help;
    };
    // Each refusing case differs from the first in a single condition, so a failure names the rule
    // that broke. The limit is inclusive: 180 s left still offers help, 179 s does not.
    const Case cases[] = {
        {"an hour left in a union", 3600, 12, 0, true},
        {"exactly 180 s", 180, 12, 0, true},
        {"179 s", 179, 12, 0, false},
        {"no union", 3600, 0, 0, false},
        {"help already asked", 3600, 12, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataManager::getInstance()->getUser()->unionId = c.unionId;
        auto* row = addRow<MainBuildingProgressItem>(queuedBuilding(1, 2, c.secondsLeft, c.helpId));
        MemTechnicQueue research = *DataManager::getInstance()->getTechnicQueue(51);
        // The research borrows the building row's end time, so both rows judge the same time left
        // and must agree in each case.
        research.stateEndtime = row->getRecord().stateEndtime;
        research.helpId = c.helpId;
        auto* technic = addRow<MainTechnicProgressItem>(research);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(technic, nullptr);
        EXPECT_EQ(row->checkHelpState(), c.help);
        EXPECT_EQ(technic->checkHelpState(), c.help);
        EXPECT_EQ(title(row->getSpeedUpButton()), c.help ? "Help" : "Speed up");
        EXPECT_EQ(row->getSpeedUpButton()->getNormalFile(),
                  c.help ? MainProgressItem::kHelpImage : MainProgressItem::kSpeedUpImage);
        // One button serves both purposes: when help is offered the click asks for it and no boost
        // dialog may appear, otherwise the click must open that dialog.
        click(row, row->getSpeedUpButton());
        EXPECT_EQ(topDialogOf<ProgressBoostDialog>() != nullptr, !c.help) << "speed-up when no help is offered";
        // Dialogs and rows are cleared before the next case, since a boost dialog left open would
        // satisfy or spoil the next topDialogOf check.
        view()->removeAllDialogs();
        step();
        row->removeFromParent();
        technic->removeFromParent();
    }
}

// No unionId is set here, so the test relies on the fixture's user being in a union; without one
// the click would speed up instead of asking.
TEST_F(QueueRows, AskedHelpWaitsDimmedForTheAnswerToItsOwnId) {
    struct Case {
        const char* name;
        int helpType;
        std::string request;
    };
    auto* building = addRow<MainBuildingProgressItem>(queuedBuilding(1, 2, 3600));
    auto* technic = addRow<MainTechnicProgressItem>(*DataManager::getInstance()->getTechnicQueue(51));
    // Cast to the shared base so that both kinds of row run through the same steps. They stay in
    // the scene together, so each answer triggered below reaches two listening rows.
    for (MainProgressItem* row : {static_cast<MainProgressItem*>(building), static_cast<MainProgressItem*>(technic)}) {
        // The help type in the request, and the first value of the answering event: 1 for
        // building, 3 for research.
        const int type = row == building ? 1 : 3;
        const std::string id = std::to_string(row->getId());
        click(row, row->getSpeedUpButton());
        // take() also empties the list, which is why the second pass can again expect exactly one
        // request.
        EXPECT_EQ(sent->take(), std::vector<std::string>{"Union.askUnionHelp {\"cityId\":205030,\"helpType\":" +
                                                          std::to_string(type) + ",\"queueId\":" + id + "}"});
        EXPECT_FALSE(row->getSpeedUpButton()->isBright());
        EXPECT_TRUE(view()->getDialogCount() == 0) << "no speed-up while help is asked";
        // The event carries help type, queue id and help id. Three answers follow: right type with
        // a wrong id, wrong type with the right id, then both right. The first two must leave the
        // button dimmed, which shows that a row compares both values before it accepts an answer.
        bus()->trigger(UnionHelpAsked, {type, row->getId() + 1, 9});
        step();
        EXPECT_FALSE(row->getSpeedUpButton()->isBright()) << "another queue's answer";
        bus()->trigger(UnionHelpAsked, {type == 1 ? 3 : 1, row->getId(), 9});
        step();
        EXPECT_FALSE(row->getSpeedUpButton()->isBright()) << "another kind's answer";
        // The matching answer lights the button and, as a help id is now held, turns it from help
        // to speed-up.
        bus()->trigger(UnionHelpAsked, {type, row->getId(), 9});
        step();
        EXPECT_TRUE(row->getSpeedUpButton()->isBright());
        EXPECT_EQ(title(row->getSpeedUpButton()), "Speed up");
    }
    // The 9 from the event is kept in each row's record, and that non-zero help id is what ends
    // the offer.
    EXPECT_EQ(building->getRecord().helpId, 9);
    EXPECT_EQ(technic->getRecord().helpId, 9);
    EXPECT_FALSE(building->checkHelpState());
}

TEST_F(QueueRows, AnUnansweredHelpRequestLightsTheButtonAgainAndALateAnswerStillCounts) {
    auto* row = addRow<MainBuildingProgressItem>(queuedBuilding(1, 2, 3600));
    click(row, row->getSpeedUpButton());
    sent->take();
    // The two waits bracket the limit: still dimmed after 19.9 s, lit again by 20.1 s. Any change
    // to the waiting time in the row has to move both numbers.
    stepFor(19.9);
    EXPECT_FALSE(row->getSpeedUpButton()->isBright());
    stepFor(0.2);
    EXPECT_TRUE(row->getSpeedUpButton()->isBright());
    EXPECT_TRUE(row->getSpeedUpButton()->isTouchEnabled());
    EXPECT_EQ(title(row->getSpeedUpButton()), "Help") << "help is offered again";
    // The row is no longer waiting at this point, yet a matching answer is still stored. Dropping
    // answers that arrive after the wait would leave the button offering help that has already
    // been asked.
    bus()->trigger(UnionHelpAsked, {1, row->getId(), 9});
    step();
    EXPECT_EQ(title(row->getSpeedUpButton()), "Speed up");
    EXPECT_EQ(row->getRecord().helpId, 9);
}

TEST_F(QueueRows, AnUpdateWithoutAHelpIdKeepsTheOneHeld) {
    auto* row = addRow<MainBuildingProgressItem>(queuedBuilding(1, 2, 3600, 9));
    // Same building with an earlier end and help id 0. The row must take the new end but hold on
    // to its 9, because a plain copy of the update would offer help a second time.
    MemBuilding update = queuedBuilding(1, 2, 1800, 0);
    // No step follows: the record is expected to change while the event is being handled, not in
    // the next frame.
    bus()->trigger(BuildingQueueChanged, {&update});
    EXPECT_EQ(row->getRecord().stateEndtime, update.stateEndtime);
    EXPECT_EQ(row->getRecord().helpId, 9);
    update.id = 13;
    // The row already holds the first update's end, so the time must differ as well as the id.
    // Without these 60 s the inequality below would fail even for a row that rightly ignores the
    // event.
    update.stateEndtime += 60;
    bus()->trigger(BuildingQueueChanged, {&update});
    EXPECT_NE(row->getRecord().stateEndtime, update.stateEndtime) << "another building's update";
}

TEST_F(QueueRows, BuildingTextsFollowStateAndLevel) {
    struct Case {
        int state;
        int level;
        const char* name;
        const char* extra;
    };
    // State 1 raises the level and state 2 lowers it. Where one side of the change would be level
    // 0, a single level is shown: building from 0 gives Lv.1, and pulling down from 1 also gives
    // Lv.1. State 0 blanks both labels.
    const Case cases[] = {
        {1, 0, "Building", "Farmland(Lv.1)"},
        {1, 3, "Upgrading", "Farmland(Lv.3->Lv.4)"},
        {2, 1, "Pulling down", "Farmland(Lv.1)"},
        {2, 4, "Pulling down", "Farmland(Lv.4->Lv.3)"},
        {0, 4, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + "/" + std::to_string(c.level));
        auto* row = addRow<MainBuildingProgressItem>(queuedBuilding(c.state, c.level, 600));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getNameLabel()->getStringValue(), c.name);
        EXPECT_EQ(row->getExtraLabel()->getStringValue(), c.extra);
        row->removeFromParent();
    }
    auto* research = addRow<MainTechnicProgressItem>(*DataManager::getInstance()->getTechnicQueue(51));
    EXPECT_EQ(research->getExtraLabel()->getStringValue(), "Farming(Lv.2->Lv.3)");
    auto* soldiers = addRow<MainBarrackProgressItem>(*DataManager::getInstance()->getBarrackQueue(31));
    EXPECT_EQ(soldiers->getNameLabel()->getStringValue(), "Training");
    EXPECT_EQ(soldiers->getExtraLabel()->getStringValue(), "Archer(40)");
    auto* defences = addRow<MainDefenceProgressItem>(*DataManager::getInstance()->getDefenceQueue(41));
    EXPECT_EQ(defences->getExtraLabel()->getStringValue(), "Trap(12)");
}

TEST_F(QueueRows, TheBarNeverMovesBackAndASpanBelowOneCountsAsOne) {
    MemBarrackQueue draft = *DataManager::getInstance()->getBarrackQueue(31);
    // 100 s gone of a 200 s span puts the bar at 50.
    draft.stateStartTime = nowSeconds() - 100;
    draft.stateEndTime = nowSeconds() + 100;
    draft.originalEndtime = draft.stateEndTime;
    auto* row = addRow<MainBarrackProgressItem>(draft);
    EXPECT_EQ(row->getBar()->getPercent(), 50);
    const std::string time = row->getTimeLabel()->getStringValue();
    EXPECT_FALSE(time.empty());
    // The server pushes the end out: the bar and its time stand still.
    MemBarrackQueue later = draft;
    // Only the end moves; the original end stays, so the span is still 200 s. With 1100 s left the
    // plain sum is 100 − 1100 × 100 / 200 = −450, and the row must keep its 50 instead of
    // dropping.
    later.stateEndTime += 1000;
    bus()->trigger(BarrackQueueChanged, {&later});
    step(3);
    EXPECT_EQ(row->getBar()->getPercent(), 50);
    EXPECT_EQ(row->getTimeLabel()->getStringValue(), time);

    MemTechnicQueue research = *DataManager::getInstance()->getTechnicQueue(51);
    // Start and original end are equal, so the span is 0 and would divide by zero if it were not
    // raised to 1.
    research.stateStarttime = research.originalEndtime = nowSeconds() + 5;
    research.stateEndtime = nowSeconds() + 5;
    auto* technic = addRow<MainTechnicProgressItem>(research);
    EXPECT_EQ(technic->getBar()->getPercent(), 0) << "100 − 5 × 100 / 1 is below the empty bar";
    // Six seconds pass the end, which is five seconds off, so nothing is left and the bar is full.
    stepFor(6.0);
    EXPECT_EQ(technic->getBar()->getPercent(), 100);
}

TEST_F(QueueRows, ResearchTimesAtTheClocksEndsNeitherWrapNorOfferHelpForAnEndedQueue) {
    constexpr long long kMin = std::numeric_limits<long long>::min();
    constexpr long long kMax = std::numeric_limits<long long>::max();
    struct Case {
        const char* name;
        long long start, end, originalEnd;
        bool help;
        int percent;
    };
    const long long now = nowSeconds();
    // The extremes make plain subtraction or multiplication leave the range of long long: an end
    // at kMin minus now would wrap to a huge time left, a time left near kMax overflows when
    // multiplied by 100, and kMax minus kMin does not fit either. An ended queue must read as
    // finished, and one that ends at the latest time as barely begun.
    const Case cases[] = {
        {"everything at the earliest time", kMin, kMin, kMin, false, 100},
        {"ended at the earliest time after a start now", now, kMin, now + 600, false, 100},
        {"ends at the latest time", now - 600, kMax, kMax, true, 0},
        {"started at the earliest time, ends at the latest", kMin, kMax, kMax, true, 0},
    };
    // With a union set and the help id cleared in each case, the time left alone decides whether
    // help is offered.
    DataManager::getInstance()->getUser()->unionId = 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemTechnicQueue research = *DataManager::getInstance()->getTechnicQueue(51);
        research.stateStarttime = c.start;
        research.stateEndtime = c.end;
        research.originalEndtime = c.originalEnd;
        research.helpId = 0;
        auto* row = addRow<MainTechnicProgressItem>(research);
        ASSERT_NE(row, nullptr);
        step(2);
        EXPECT_EQ(row->checkHelpState(), c.help);
        EXPECT_EQ(title(row->getSpeedUpButton()), c.help ? "Help" : "Speed up");
        EXPECT_EQ(row->getBar()->getPercent(), c.percent);
        // The time text is compared just for ended queues, where it must be zero and not negative.
        if (c.percent == 100) {
            EXPECT_EQ(row->getTimeLabel()->getStringValue(), "0s");
        }
        row->removeFromParent();
    }
}

TEST_F(QueueRows, TroopRowsDrawTheirStateBarAndTimes) {
    auto* marching = addRow<MainTroopProgressItem>(troop(61));
    EXPECT_EQ(marching->getNameLabel()->getStringValue(), "Marching");
    EXPECT_EQ(marching->getExtraLabel()->getStringValue(), "Rob Oakvale(45, 120)");
    EXPECT_TRUE(marching->getSpeedUpButton()->isVisible());
    EXPECT_EQ(title(marching->getViewButton()), "View");
    EXPECT_EQ(marching->getBar()->getPercent(), 50);

    MemReportTroop gathering = troop(62);
    // A gathering troop's bar is filled from the time since gathering began, measured against
    // kGatherFullSeconds. Placing the start exactly that far back must give a full bar.
    gathering.gatherStartTime = static_cast<int>(nowSeconds() - MainTroopProgressItem::kGatherFullSeconds);
    auto* gatherRow = addRow<MainTroopProgressItem>(gathering);
    EXPECT_EQ(gatherRow->getNameLabel()->getStringValue(), "Gathering");
    EXPECT_EQ(gatherRow->getExtraLabel()->getStringValue(), "City(77, 88)");
    EXPECT_EQ(gatherRow->getBar()->getPercent(), 100) << "a day of gathering";
    EXPECT_FALSE(gatherRow->getSpeedUpButton()->isVisible());

    MemReportTroop instant = troop(61);
    // A separate id keeps this row apart from the marching one, whose troop 61 is updated further
    // down.
    instant.troop.id = 65;
    // Start equals original end, so there is no span. A troop row then shows a full bar, unlike
    // research, where a span of 0 counts as 1 and the bar can be empty.
    instant.troop.starttime = instant.troop.originalEndtime = nowSeconds() + 100;
    auto* instantRow = addRow<MainTroopProgressItem>(instant);
    EXPECT_EQ(instantRow->getBar()->getPercent(), 100) << "no span: a full bar";

    // A state outside 0 to 4 leaves name, details and time as they were.
    const std::string time = marching->getTimeLabel()->getStringValue();
    MemReportTroop odd = troop(61);
    odd.troop.state = 7;
    // The end is moved too, so an unchanged time label proves that the row skipped the text and
    // did not just redraw the same value.
    odd.troop.endtime += 500;
    bus()->trigger(TroopQueueChanged, {&odd});
    step();
    // The record does take the unknown state; what the row leaves alone is its drawing.
    EXPECT_EQ(marching->getRecord().troop.state, 7);
    EXPECT_EQ(marching->getNameLabel()->getStringValue(), "Marching");
    EXPECT_EQ(marching->getExtraLabel()->getStringValue(), "Rob Oakvale(45, 120)");
    EXPECT_EQ(marching->getTimeLabel()->getStringValue(), time);
}

TEST_F(QueueRows, TheTroopViewOpensTheLiveBattleOrTheTroopDetail) {
    MemReportTroop fighting = troop(61);
    fighting.troop.state = 3;
    fighting.troop.battleid = 7001;
    // This flag picks both the button's title and the dialog it opens. The second half of the test
    // clears it and keeps state 3 and battle 7001, so neither of those is enough to open the
    // battle.
    fighting.battleOperation = true;
    auto* row = addRow<MainTroopProgressItem>(fighting);
    EXPECT_EQ(title(row->getViewButton()), "Command");
    click(row, row->getViewButton());
    auto* battle = topDialogOf<BattleStrategyControlDialog>();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getBattleId(), 7001);
    // The battle dialog has to go first, or the last check, that none is open, could not pass.
    view()->removeAllDialogs();
    step();

    MemReportTroop waiting = fighting;
    waiting.battleOperation = false;
    bus()->trigger(TroopQueueChanged, {&waiting});
    step();
    EXPECT_EQ(title(row->getViewButton()), "View");
    click(row, row->getViewButton());
    auto* detail = topDialogOf<TroopDetailDialog>();
    ASSERT_NE(detail, nullptr);
    // The detail dialog receives the row's current troop, battle id included.
    EXPECT_EQ(detail->getTroop().troop.id, 61);
    EXPECT_EQ(detail->getTroop().troop.battleid, 7001);
    EXPECT_EQ(topDialogOf<BattleStrategyControlDialog>(), nullptr);
}

TEST_F(QueueRows, SpeedUpButtonsOpenTheBoostDialogOfTheirQueue) {
    struct Case {
        const char* name;
        MainProgressItem* row;
        int kind;
        int id;
        const char* request;
    };
    DataManager* data = DataManager::getInstance();
    // Without a union no help is offered, so each click goes straight to the boost dialog.
    data->getUser()->unionId = 0;
    auto* building = addRow<MainBuildingProgressItem>(*data->getBuildingQueue(14));
    auto* soldiers = addRow<MainBarrackProgressItem>(*data->getBarrackQueue(31));
    auto* defences = addRow<MainDefenceProgressItem>(*data->getDefenceQueue(41));
    auto* marching = addRow<MainTroopProgressItem>(troop(61));
    // Soldiers and defences send the same request, so kind and queue id are what tell their
    // dialogs apart. The building's id is not compared inside the loop; its record is checked
    // after it.
    const Case cases[] = {
        {"building", building, ProgressBoostDialog::kKindBuilding, 0, "Goods.getMojiaGoods"},
        {"soldiers", soldiers, ProgressBoostDialog::kKindBarrack, 31, "Goods.getXunlianshiGoods"},
        {"defences", defences, ProgressBoostDialog::kKindDefence, 41, "Goods.getXunlianshiGoods"},
        {"troop", marching, ProgressBoostDialog::kKindTroop, 61, "Goods.getJiXingjunGoods"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops whatever was sent before the click, so the list compared below holds the dialog's
        // own request and nothing else.
        sent->take();
        click(c.row, c.row->getSpeedUpButton());
        auto* dialog = topDialogOf<ProgressBoostDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getKind(), c.kind);
        EXPECT_EQ(dialog->getStartTime(), c.row->getStateStartTime());
        // The id travels in different fields: a troop's as the target id, the barrack's and
        // defence's as the queue id.
        if (c.kind == ProgressBoostDialog::kKindTroop) {
            EXPECT_EQ(dialog->getTargetId(), c.id);
        } else if (c.kind != ProgressBoostDialog::kKindBuilding) {
            EXPECT_EQ(dialog->getQueueId(), c.id);
        }
        EXPECT_EQ(sent->take(), std::vector<std::string>{c.request});
        view()->removeAllDialogs();
        step();
    }
    EXPECT_EQ(building->getRecord().id, 14);
}

// The same row is clicked before and after a college exists. Since it is not prepared again in
// between, the college must be looked up at the click and not when the row is filled.
TEST_F(QueueRows, ResearchSpeedsUpThroughTheCollegeAndDoesNothingWithoutOne) {
    DataManager* data = DataManager::getInstance();
    data->getUser()->unionId = 0;
    auto* row = addRow<MainTechnicProgressItem>(*data->getTechnicQueue(51));
    click(row, row->getSpeedUpButton());
    EXPECT_EQ(view()->getDialogCount(), 0);
    EXPECT_TRUE(sent->take().empty());

    MemBuilding college;
    college.id = 90;
    college.bid = 7;
    college.level = 2;
    college.inner = 1;
    college.x = 3;
    college.y = 8;
    // The dialog's position and inner flag must come from this building: 3, 8 and 1 appear again
    // below.
    ASSERT_NE(data->addBuilding(college), nullptr);
    click(row, row->getSpeedUpButton());
    auto* dialog = topDialogOf<ProgressBoostDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getKind(), ProgressBoostDialog::kKindTechnology);
    // The target is 5 and not the queue id 51 with which the record was fetched.
    EXPECT_EQ(dialog->getTargetId(), 5);
    EXPECT_EQ(dialog->getX(), 3);
    EXPECT_EQ(dialog->getY(), 8);
    EXPECT_EQ(dialog->getInner(), 1);
}

} // namespace
} // namespace varnhelm::test
