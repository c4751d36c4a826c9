// The queue panel: folding and categories, the rows it draws from the store and keeps ordered,
// the empty row, the height cap, the counts, the queue events and leaving the scene.

#include <gtest/gtest.h>

#include <vector>

#include "Admin/AdminFixture.h"
#include "common/ReplyFeeder.h"
#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "Model/MemQueue.h"
#include "Model/MemTroop.h"
#include "Service/ProgressQueueController.h"
#include "Util/ResourceName.h"
#include "View/Admin/BuildingQueueInfoPanel.h"
#include "View/Admin/MainProgressEmptyItem.h"
#include "View/Admin/MainProgressItem.h"
#include "View/Admin/MainProgressPanel.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Each test gets a new panel from SetUp and drives it in one of two ways: directly, through its
// buttons and switch methods, or through the ProgressQueueController, whose store changes must
// reach the panel without the test calling it. The outcome is read back as row ids in panel order,
// badge texts and positions. The expected ids and counts rest on queues that are already in the
// DataManager when a test begins, so changing that data shifts the numbers here. SetUp asserts on
// the panel, so a failed creation stops the test before its body uses the pointer.
class QueuePanel : public AdminFixture {
protected:
    void SetUp() override {
        AdminFixture::SetUp();
        panel = addPanel();
        ASSERT_NE(panel, nullptr);
    }
    ProgressQueueController* queues() { return GameController::getInstance()->getProgressQueueController(); }
    std::vector<int> rowIds() const {
        std::vector<int> ids;
        for (MainProgressItem* row : panel->getRows()) ids.push_back(row->getId());
        return ids;
    }
    // A badge with no rows to count is made invisible and may still hold an old text, so
    // visibility is tested first and reported as "hidden".
    std::string badge(ProgressCatType category) const {
        engine::ui::Text* text = panel->getCountBadge(category);
        return text->isVisible() ? text->getStringValue() : "hidden";
    }
    void addBuildingQueue(int id) {
        // A copy of queue 13 already belongs to a city whose buildings the panel shows, so a new
        // id is enough to get one more row. Copying also leaves the stored entry 13 unchanged.
        MemBuilding building = *DataManager::getInstance()->getBuildingQueue(13);
        building.id = id;
        queues()->refreshBuildingQueue(&building, true);
    }
    MainProgressPanel* panel = nullptr;
};

TEST_F(QueuePanel, AfterCreationPrepareOnlyTurnsTheArrowAndCountsTheCurrentCity) {
    step(10);
    EXPECT_FALSE(panel->isShown());
    EXPECT_EQ(panel->getShownCategory(), ProgressCatFirstNonEmpty);
    EXPECT_TRUE(panel->getRows().empty());
    EXPECT_EQ(panel->getEmptyItem(), nullptr);
    EXPECT_FLOAT_EQ(panel->getArrow()->getRotation(), 180.f);
    EXPECT_EQ(badge(ProgressCatTroop), "2") << "troop 63 belongs to another city";
    EXPECT_EQ(badge(ProgressCatTrain), "2");
    EXPECT_EQ(badge(ProgressCatResearch), "1");
    EXPECT_EQ(badge(ProgressCatBuilding), "2");

    // Up to here no category has been chosen: the panel holds the ProgressCatFirstNonEmpty marker,
    // and only unfolding turns it into a real category.
    panel->showQueues();
    EXPECT_EQ(panel->getShownCategory(), ProgressCatTroop) << "the first unfold picks the first category with rows";
    // Rows run from the highest id to the lowest, so 62 comes before 61 in getRows().
    EXPECT_EQ(rowIds(), (std::vector<int>{62, 61}));
    step(10);
    EXPECT_FLOAT_EQ(panel->getArrow()->getRotation(), 0.f);
    EXPECT_EQ(panel->getCategoryButton(ProgressCatTroop)->getNormalFile(),
              ResourceName::Image::MAIN_UI_BTN_BOTTOM_PRESSED);
    EXPECT_EQ(panel->getCategoryButton(ProgressCatBuilding)->getNormalFile(), ResourceName::Image::MAIN_UI_BTN_BOTTOM);
}

TEST_F(QueuePanel, WithEveryCategoryEmptyUnfoldingShowsNothing) {
    // An empty object replaces the stored queues with none. The counts are then refreshed by
    // prepareShow before the panel is unfolded.
    DataManager::getInstance()->refreshQueues(Json::Value(Json::objectValue));
    panel->prepareShow();
    for (ProgressCatType category : {ProgressCatTroop, ProgressCatTrain, ProgressCatResearch, ProgressCatBuilding})
        EXPECT_EQ(badge(category), "hidden");
    panel->showQueues();
    EXPECT_TRUE(panel->isShown());
    // With no category to settle on, the marker stays in place. There is no empty row either,
    // unlike a chosen category that runs out of rows, so the scroll view has no height.
    EXPECT_EQ(panel->getShownCategory(), ProgressCatFirstNonEmpty);
    EXPECT_TRUE(panel->getRows().empty());
    EXPECT_EQ(panel->getEmptyItem(), nullptr);
    EXPECT_FLOAT_EQ(panel->getScrollView()->getSize().height, 0.f);
}

TEST_F(QueuePanel, CategoryButtonsFoldTheShownCategoryAndUnfoldAnother) {
    struct Case {
        ProgressCatType pressed;
        bool shown;
        int category;
        std::size_t rows;
    };
    // The cases run on one panel and each starts from the state the last one left, so their order
    // matters. Pressing the shown category folds it, which drops the rows but keeps the category;
    // pressing it again unfolds it. Pressing another category switches without folding, as from
    // building to train, and unfolds if the panel was folded, as from research to troop.
    const Case cases[] = {
        {ProgressCatBuilding, true, ProgressCatBuilding, 2},
        {ProgressCatBuilding, false, ProgressCatBuilding, 0},
        {ProgressCatBuilding, true, ProgressCatBuilding, 2},
        {ProgressCatTrain, true, ProgressCatTrain, 2},
        {ProgressCatResearch, true, ProgressCatResearch, 1},
        {ProgressCatResearch, false, ProgressCatResearch, 0},
        {ProgressCatTroop, true, ProgressCatTroop, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed);
        click(panel, panel->getCategoryButton(c.pressed));
        EXPECT_EQ(panel->isShown(), c.shown);
        EXPECT_EQ(panel->getShownCategory(), c.category);
        EXPECT_EQ(panel->getRows().size(), c.rows);
        // The info strip exists only while the panel is unfolded on the building category, so
        // folding or switching away must remove it.
        EXPECT_EQ(panel->getBuildingQueueInfoPanel() != nullptr, c.shown && c.category == ProgressCatBuilding);
    }
    // The toggle button folds and unfolds without naming a category, so the troop category from
    // the last case must survive both clicks.
    click(panel, panel->getToggleButton());
    EXPECT_FALSE(panel->isShown());
    click(panel, panel->getToggleButton());
    EXPECT_TRUE(panel->isShown());
    EXPECT_EQ(panel->getShownCategory(), ProgressCatTroop);
}

TEST_F(QueuePanel, TheLastRowGivesWayToTheEmptyRowAndANewRowClearsIt) {
    panel->buttonClickSwitchTo(ProgressCatResearch);
    ASSERT_EQ(rowIds(), std::vector<int>{51});
    ASSERT_TRUE(queues()->removeTechnicQueue(51));
    EXPECT_TRUE(panel->getRows().empty());
    ASSERT_NE(panel->getEmptyItem(), nullptr);
    EXPECT_EQ(panel->getEmptyItem()->getMessageLabel()->getStringValue(), "No research");
    EXPECT_EQ(badge(ProgressCatResearch), "hidden");
    // The button bar rests on top of the content, so with no rows left it sits at the height of
    // the empty row.
    EXPECT_FLOAT_EQ(panel->getButtonBar()->getPositionY(), panel->getEmptyItem()->getSize().height);

    MemTechnicQueue research = MemTechnicQueue();
    research.id = 52;
    research.tid = 6;
    research.name = "Masonry";
    research.level = 2;
    research.stateEndtime = nowSeconds() + 600;
    ASSERT_TRUE(queues()->refreshTechnicQueue(&research, true));
    // Adding through the controller is enough: the open research category draws the row and drops
    // the empty one by itself.
    EXPECT_EQ(rowIds(), std::vector<int>{52});
    EXPECT_EQ(panel->getEmptyItem(), nullptr);
    EXPECT_EQ(badge(ProgressCatResearch), "1");
}

TEST_F(QueuePanel, RowsAboveTheCapScrollUnderABarAtTheCap) {
    struct Case {
        ProgressCatType category;
        float strip;
    };
    // Two building queues are already stored, so six more make the eight rows needed to pass the
    // cap.
    for (int id = 101; id <= 106; ++id) addBuildingQueue(id);
    for (const Case& c : {Case{ProgressCatBuilding, 50.f}, Case{ProgressCatTroop, 0.f}}) {
        SCOPED_TRACE(c.category);
        if (c.category == ProgressCatTroop) {
            for (int id = 201; id <= 206; ++id) {
                // Troop 61 is in the current city, so its copies get rows; copies of troop 63
                // would not.
                MemReportTroop troop = *DataManager::getInstance()->getTroopQueue(61);
                troop.troop.id = id;
                queues()->refreshTroopQueue(&troop, true);
            }
        }
        panel->queueAddSwitchTo(c.category);
        ASSERT_EQ(panel->getRows().size(), 8u);
        // Eight rows of 100 make an inner height of 800, while the visible height stops at 592 and
        // the rest scrolls. The bar sits above the visible part plus the strip: 592 + 50 = 642 for
        // buildings, 592 for troops.
        EXPECT_FLOAT_EQ(panel->getScrollView()->getSize().height, 592.f);
        EXPECT_FLOAT_EQ(panel->getScrollView()->getInnerContainerSize().height, 800.f);
        EXPECT_FLOAT_EQ(panel->getButtonBar()->getPositionY(), 592.f + c.strip);
        // The first row lies at the foot, the others stack upward.
        EXPECT_FLOAT_EQ(panel->getRows().front()->getPositionY(), 0.f);
        // The eighth row has seven rows of 100 below it.
        EXPECT_FLOAT_EQ(panel->getRows().back()->getPositionY(), 700.f);
    }
}

TEST_F(QueuePanel, RowsStayOrderedByIdWithANewLowestIdOnTop) {
    panel->buttonClickSwitchTo(ProgressCatBuilding);
    ASSERT_EQ(rowIds(), (std::vector<int>{14, 13}));
    // The lowest id goes to the end of the list, which is the top of the stack: index 2 gives y =
    // 200.
    addBuildingQueue(5);
    EXPECT_EQ(rowIds(), (std::vector<int>{14, 13, 5}));
    EXPECT_FLOAT_EQ(panel->getRows().back()->getPositionY(), 200.f);
    // The highest id goes to the front, at the foot, so the rows already there must all move up by
    // one.
    addBuildingQueue(20);
    EXPECT_EQ(rowIds(), (std::vector<int>{20, 14, 13, 5}));
    EXPECT_EQ(badge(ProgressCatBuilding), "4");
    ASSERT_NE(panel->getBuildingQueueInfoPanel(), nullptr);
    // The strip lies directly above the rows: four of them at 100 each put it at 400.
    EXPECT_FLOAT_EQ(panel->getBuildingQueueInfoPanel()->getPositionY(), 400.f);
}

TEST_F(QueuePanel, AnotherCitysTroopRaisesItsEventButGetsNoRowOrCount) {
    EventRecorder events(bus());
    events.listen({TroopQueueAdded});
    // Starting on the building category makes the later switch to the troops visible.
    panel->buttonClickSwitchTo(ProgressCatBuilding);
    MemReportTroop stranger = *DataManager::getInstance()->getTroopQueue(63);
    // The copy keeps the city of troop 63 and takes an unused id, so the controller sees an added
    // queue, not a changed one.
    stranger.troop.id = 64;
    ASSERT_TRUE(queues()->refreshTroopQueue(&stranger, true));
    EXPECT_EQ(events.take(), std::vector<std::string>{"TroopQueueAdded(ptr)"});
    EXPECT_TRUE(panel->isShown());
    EXPECT_EQ(panel->getShownCategory(), ProgressCatTroop) << "the panel still unfolds on the troops";
    EXPECT_EQ(rowIds(), (std::vector<int>{62, 61}));
    EXPECT_EQ(badge(ProgressCatTroop), "2");
}

TEST_F(QueuePanel, RemovedEntriesTakeTheirRowAndReplacedQueuesRedraw) {
    panel->buttonClickSwitchTo(ProgressCatTrain);
    ASSERT_EQ(rowIds(), (std::vector<int>{41, 31}));
    // The train category draws from more than one store: 41 is a defence queue, and row 31 stays
    // when it goes.
    ASSERT_TRUE(queues()->removeDefenceQueue(41));
    EXPECT_EQ(rowIds(), std::vector<int>{31});
    EXPECT_EQ(badge(ProgressCatTrain), "1");
    ASSERT_TRUE(queues()->removeBuildingQueue(14)) << "another category: nothing to take";
    EXPECT_EQ(rowIds(), std::vector<int>{31});
    // Badges follow their own store even when another category is shown.
    EXPECT_EQ(badge(ProgressCatBuilding), "1");

    // Loading the whole set again brings back both removed queues, and the open category must
    // redraw without being pressed.
    queues()->refreshAllQueues(loadReply("store/queues.json", "queues"));
    EXPECT_EQ(rowIds(), (std::vector<int>{41, 31}));
    EXPECT_EQ(badge(ProgressCatBuilding), "2");
}

TEST_F(QueuePanel, LeavingTheSceneDropsThePanelsAndRowsSubscriptionsAndSchedules) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // The panel from SetUp has to go first, with a step after it, or its own subscriptions would
    // be part of the baseline. From here on the test uses only the second panel.
    panel->removeFromParent();
    step();
    const std::size_t baseline = delegateCount();
    const std::size_t updates = scheduler->updateCount();
    const std::size_t timers = scheduler->timerCount();
    MainProgressPanel* again = addPanel();
    ASSERT_NE(again, nullptr);
    // The building category has both rows and the strip, so the frame updates and the timers each
    // have something to clean up.
    again->buttonClickSwitchTo(ProgressCatBuilding);
    step(2);
    EXPECT_GT(delegateCount(), baseline);
    EXPECT_GT(scheduler->updateCount(), updates) << "the rows count down";
    EXPECT_GT(scheduler->timerCount(), timers) << "the strip counts down";
    again->removeFromParent();
    step();
    // The counts must match the baseline exactly, since a single leftover from a row, the strip or
    // the panel would show up here.
    EXPECT_EQ(delegateCount(), baseline);
    EXPECT_EQ(scheduler->updateCount(), updates);
    EXPECT_EQ(scheduler->timerCount(), timers);
}

} // namespace
} // namespace varnhelm::test
