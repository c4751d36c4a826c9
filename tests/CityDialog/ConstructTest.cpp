/*
 * Checks the way from an empty slot to a build request: the list of buildable kinds, the detail
 * dialog with its requirements, and the buttons that send the request. Opening for a slot stores
 * ground and position in the game controller, and the later build request carries them, so tests
 * that check a request open the list first. The wall skips the list and fills its detail dialog
 * straight from the server's reply. Most of the data comes from entry(), which writes one building
 * as JSON.
 */
#include "CityDialog/CityDialogFixture.h"

#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "View/City/Dialog/BuildItem.h"
#include "View/Guide/GuideManager.h"
#include "View/Dialog/BuildingBoostDialog.h"
#include "View/City/Dialog/ConstructDetailDialog.h"
#include "View/City/Dialog/ConstructDetailPanel.h"
#include "View/City/Dialog/ConstructDialog.h"
#include "View/Widget/THNeedPanel.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "common/ReplyFeeder.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Builds an "allValid" entry: kind, name, canUpgrade and any further members.
std::string entry(int kind, const std::string& name, int canUpgrade, const std::string& more = "") {
    // The further members are pasted in just before the closing brace, so they must bring their
    // own leading comma, as in , "foodNeed": 10.
    return R"({"bid": )" + std::to_string(kind) + R"(, "name": ")" + name + R"(", "summary": "about )" + name +
           R"(", "level": 0, "upgradeTime": 90, "canUpgrade": )" + std::to_string(canUpgrade) + more + "}";
}

class Construct : public CityDialogFixture {
protected:
    // Slot (4, 6) is the one the request checks expect as x and y, and the ground comes back as
    // "inner". The last argument, false, asks for the list and not the wall's detail.
    ConstructDialog* openList(int ground = 1) {
        ConstructDialog::openForSlot(ground, 4, 6, false);
        ConstructDialog* list = topDialogOf<ConstructDialog>();
        EXPECT_NE(list, nullptr);
        if (!list) return nullptr;
        stepUntil([list] { return list->getDialogShowState() == DialogShowShown; }, 120);
        return list;
    }
    // Reads the names in display order and passes over rows of any other class.
    std::vector<std::string> rowNames(ConstructDialog* list) {
        std::vector<std::string> names;
        for (engine::ui::Widget* row : list->getListView()->getItems())
            if (auto* item = dynamic_cast<BuildItem*>(row)) names.push_back(item->getBuildingInfo().name);
        return names;
    }
    // Skips the list and the server: the JSON is decoded into a record and handed over directly.
    // No slot is selected here, so a test that checks the request's position has to call openList
    // before.
    ConstructDetailDialog* openDetail(const std::string& info) {
        ConstructDetailDialog* detail = ConstructDetailDialog::create();
        EXPECT_NE(detail, nullptr);
        if (!detail) return nullptr;
        showAndOpen(detail);
        BuildingInfo record;
        Json::Value json = parseJson(info);
        record.decode(json);
        detail->prepareShow(record);
        step();
        return detail;
    }
    std::size_t needRows(ConstructDetailDialog* detail) {
        return detail->getPanel()->getNeedPanel()->getItemList()->getItems().size();
    }
};

TEST_F(Construct, ListAsksForItsGroundOnceShown) {
    openList(0);
    // The ground kind 0 passed to openList comes back as "inner" in the request.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Building.allValid {"cityId":205030,"inner":0})"});
    EXPECT_EQ(controller()->getSelectedBuildGroundKind(), 0);
    EXPECT_EQ(controller()->getSelectedBuildX(), 4);
    EXPECT_EQ(controller()->getSelectedBuildY(), 6);
}

TEST_F(Construct, ListIgnoresTouchesWhileAGuideRuns) {
    for (bool guide : {false, true}) {
        GuideManager::getInstance()->setGuideState(guide);
        ConstructDialog* list = openList();
        EXPECT_EQ(list->getListView()->isTouchEnabled(), !guide);
        view()->removeAllDialogs();
        step();
    }
    // The guide manager is shared by all tests, and the loop ends with the guide running, so the
    // state is put back here.
    GuideManager::getInstance()->setGuideState(false);
}

TEST_F(Construct, UnavailableKindsGoLastInServerOrder) {
    ConstructDialog* list = openList();
    reply("Building", "allValid",
          "{\"buildings\": [" + entry(1, "A", 0) + "," + entry(2, "B", 2) + "," + entry(3, "C", 1) + "," +
              entry(4, "D", 2) + "," + entry(5, "E", 0) + "]}");
    // Only canUpgrade 2 sends a kind to the end. A, C and E with 0, 1 and 0 keep their order in
    // front, and B and D keep theirs behind them.
    EXPECT_EQ(rowNames(list), (std::vector<std::string>{"A", "C", "E", "B", "D"}));
    auto* rows = list->getListView();
    // After the sorting, row 1 is C, whose canUpgrade of 1 brings up the label for unmet
    // conditions, and row 3 is B, whose 2 brings up the gray cover.
    auto* notMet = dynamic_cast<BuildItem*>(rows->getItem(1));
    auto* gray = dynamic_cast<BuildItem*>(rows->getItem(3));
    ASSERT_NE(notMet, nullptr);
    ASSERT_NE(gray, nullptr);
    EXPECT_TRUE(notMet->getNotMetLabel()->isVisible());
    EXPECT_FALSE(notMet->getGrayPanel()->isVisible());
    EXPECT_TRUE(gray->getGrayPanel()->isVisible());
    EXPECT_EQ(gray->getDescriptionLabel()->getStringValue(), "about B");

    // A second reply replaces the rows.
    controller()->addResponseEventListener("Building", "allValid", list, &ConstructDialog::onResponse, false, 20000);
    reply("Building", "allValid", "{\"buildings\": [" + entry(6, "F", 0) + "]}");
    // F alone remains, so the five earlier rows were cleared and not added to.
    EXPECT_EQ(rowNames(list), std::vector<std::string>{"F"});
}

TEST_F(Construct, WallDetailFillsOnlyFromASingleWallEntry) {
    struct Case {
        const char* name;
        std::string buildings;
        bool filled;
    };
    // The detail is filled only when the reply holds exactly one entry and that entry is of kind
    // 20. Two wall entries are refused just like a tower or an empty list.
    const Case cases[] = {
        {"single wall", entry(20, "Wall", 0), true},
        {"two entries", entry(20, "Wall", 0) + "," + entry(20, "Wall", 0), false},
        {"another kind", entry(19, "Tower", 0), false},
        {"none", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConstructDialog::openForSlot(1, 7, 7, true);
        ConstructDetailDialog* detail = topDialogOf<ConstructDetailDialog>();
        ASSERT_NE(detail, nullptr);
        EXPECT_TRUE(detail->isWall());
        EXPECT_EQ(topDialogOf<ConstructDialog>(), nullptr);
        // The wall is asked for with its own "inner" value of 2, although the slot was opened with
        // ground 1.
        EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Building.allValid {"cityId":205030,"inner":2})"});
        reply("Building", "allValid", "{\"buildings\": [" + c.buildings + "]}");
        EXPECT_EQ(detail->hasInfo(), c.filled);
        // Kind 0 is the empty record, which shows that a refused reply left the panel untouched
        // too.
        EXPECT_EQ(detail->getPanel()->getBuildingInfo().bid, c.filled ? 20 : 0);
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(Construct, RequirementRowsOnlyForNeedsAboveZero) {
    struct Case {
        const char* needs;
        std::size_t rows;
    };
    // The need of 0.5 must still give a row, so amounts may not be cut to whole numbers before
    // they are compared with zero. An entry without needs gives no rows at all.
    const Case cases[] = {
        {R"(, "peopleNeed": 5)", 1},
        {R"(, "foodNeed": 1, "woodNeed": 2, "rockNeed": 3, "ironNeed": 4, "goldNeed": 5, "peopleNeed": 6)", 6},
        {R"(, "foodNeed": 0.5)", 1},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.needs);
        ConstructDetailDialog* detail = openDetail(entry(5, "House", 0, c.needs));
        EXPECT_EQ(needRows(detail), c.rows);
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(Construct, EqualUnmetConditionsShowOneLine) {
    const std::string conditions = R"(, "conditions": [
        {"canUpgrade": false, "type": 0, "upgradeNeedLevel": 3, "upgradeNeedName": "Government"},
        {"canUpgrade": false, "type": 0, "upgradeNeedLevel": 3, "upgradeNeedName": "Government"},
        {"canUpgrade": true, "type": 1, "upgradeNeedLevel": 2, "upgradeNeedName": "Masonry"}])";
    ConstructDetailDialog* detail = openDetail(entry(10, "Hotel", 1, conditions));
    auto* lines = dynamic_cast<engine::ui::ListView*>(detail->getPanel()->getConditionList());
    ASSERT_NE(lines, nullptr);
    // Three conditions make two lines, because the two unmet ones agree in type, name and level.
    ASSERT_EQ(lines->getItems().size(), 2u);
    auto* first = dynamic_cast<engine::ui::Text*>(lines->getItem(0));
    auto* second = dynamic_cast<engine::ui::Text*>(lines->getItem(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getStringValue(), "Need Government Lv.3");
    // Red marks a condition that is not met, green one that is.
    EXPECT_EQ(first->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(second->getStringValue(), "Need Masonry Lv.2");
    EXPECT_EQ(second->getColor(), engine::Color3B(0, 255, 0));
    EXPECT_FALSE(detail->getPanel()->getChildByName("pnl_back") == nullptr);
}

TEST_F(Construct, MetConditionsBecomeRequirementRows) {
    const std::string conditions = R"(, "foodNeed": 10, "conditions": [
        {"canUpgrade": true, "type": 0, "upgradeNeedLevel": 3, "currentOwn": 4, "upgradeNeedName": "Government"}])";
    // With canUpgrade 0 the conditions join the resource needs as rows instead of being listed as
    // text lines, which makes one row for food and one for the Government.
    ConstructDetailDialog* detail = openDetail(entry(10, "Hotel", 0, conditions));
    EXPECT_EQ(needRows(detail), 2u);
    // Index 1, since the resource rows come first.
    THNeedItem* condition = detail->getPanel()->getNeedPanel()->getItem(1);
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->getNameLabel()->getStringValue(), "Government");
}

TEST_F(Construct, BuildButtonsFollowTheRequirements) {
    ConstructDetailDialog* detail = openDetail(entry(5, "House", 0, R"(, "foodNeed": 100)"));
    ConstructDetailPanel* panel = detail->getPanel();
    EXPECT_TRUE(panel->areButtonsLit());
    // The need is 100, so 10 must darken the buttons and 500 must light them again. The store is
    // changed directly, and refreshing the row is what makes the panel look at its requirements
    // again.
    DataManager::getInstance()->getCityResource()->food = 10;
    panel->getNeedPanel()->getItem(0)->refresh();
    step();
    EXPECT_FALSE(panel->areButtonsLit());
    EXPECT_FALSE(panel->getBuildButton()->isBright());
    EXPECT_FALSE(panel->getBuildNowButton()->isTouchEnabled());
    DataManager::getInstance()->getCityResource()->food = 500;
    panel->getNeedPanel()->getItem(0)->refresh();
    step();
    EXPECT_TRUE(panel->areButtonsLit());
    EXPECT_TRUE(panel->getBuildNowButton()->isTouchEnabled());
}

TEST_F(Construct, BuildWithEveryQueueBusyOpensTheEarliestAndSendsNothing) {
    // Both places in the queue are filled. Building 13 is set first, so its end is no later than
    // that of 14, and it is the one expected to open.
    setRunning(13, 1, 3000, 3600);
    setRunning(14, 1, 3000, 3600);
    ConstructDetailDialog* detail = openDetail(entry(5, "House", 0));
    sent->take();
    detail->getPanel()->onButtonClick(detail->getPanel()->getBuildButton(), engine::ui::TouchEventType::ENDED);
    BuildingBoostDialog* boost = topDialogOf<BuildingBoostDialog>();
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->getBuilding().id, 13);
    // With no free queue the tap leads to the boost dialog instead of a request, and the detail
    // stays open beneath it.
    EXPECT_TRUE(sent->take().empty());
    EXPECT_TRUE(isOpen<ConstructDetailDialog>());
}

TEST_F(Construct, TappedRowOpensDetailAndBuildNowClosesBoth) {
    ConstructDialog* list = openList();
    reply("Building", "allValid", "{\"buildings\": [" + entry(5, "House", 0, R"(, "peopleNeed": 5)") + "]}");
    sent->take();
    // A real tap on the row, so the way from the list to the detail dialog is covered as well.
    tapWidget(list->getListView()->getItem(0));
    ConstructDetailDialog* detail = topDialogOf<ConstructDetailDialog>();
    ASSERT_NE(detail, nullptr);
    stepUntil([detail] { return detail->getDialogShowState() == DialogShowShown; }, 120);
    EXPECT_EQ(detail->getBuildingInfo().name, "House");

    detail->getPanel()->onButtonClick(detail->getPanel()->getBuildNowButton(), engine::ui::TouchEventType::ENDED);
    // Kind 5 comes from the tapped entry, while ground 1 and slot (4, 6) come from the selection
    // made when the list was opened.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Building.upgradeImmediately {"buildingId":5,"cityId":205030,"inner":1,"x":4,"y":6})"});
    // The list goes at once; the detail keeps its own copy while it slides out.
    EXPECT_EQ(topDialogOf<ConstructDialog>(), nullptr);
    EXPECT_EQ(detail->getBuildingInfo().name, "House");
    step(60);
    EXPECT_FALSE(isOpen<ConstructDetailDialog>());
}

TEST_F(Construct, BuildSendsTheSelectedSlot) {
    // Two buildings are already in the queue. Without a third place the tap would open the boost
    // dialog and send nothing.
    DataManager::getInstance()->setMaxBuildingQueue(3);
    // Opened for its side effect of selecting ground 0 and slot (4, 6). The detail dialog below is
    // made on its own and knows neither.
    openList(0);
    ConstructDetailDialog* detail = openDetail(entry(1, "Farmland", 0));
    sent->take();
    detail->getPanel()->onButtonClick(detail->getPanel()->getBuildButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Building.upgrade {"buildingId":1,"cityId":205030,"inner":0,"x":4,"y":6})"});
    // The list closes even though this detail was not opened from one of its rows.
    EXPECT_EQ(topDialogOf<ConstructDialog>(), nullptr);
}

TEST_F(Construct, ListScrollsToTopOnEvent127AndLeavesNothingBehind) {
    // Counted before the list opens, so that equal numbers after the removal mean it took back
    // what it had registered.
    const std::size_t listeners = listenerCount();
    const std::size_t subscriptions = subscriptionCount();
    openList();
    EXPECT_GT(subscriptionCount(), subscriptions);
    bus()->trigger(ScrollListToTop);
    step();
    view()->removeAllDialogs();
    step();
    EXPECT_EQ(listenerCount(), listeners);
    EXPECT_EQ(subscriptionCount(), subscriptions);
}

} // namespace
} // namespace varnhelm::test
