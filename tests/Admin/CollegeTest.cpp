// The college: the research rows and their states, help versus speed-up and the help button's
// return after a refusal or a time-out, the throttled refresh, list size changes, events 116 and
// 127, the detail and the current research with their lifetimes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Admin/AdminFixture.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "Model/MemQueue.h"
#include "Model/MemUser.h"
#include "Service/CollegeUtil.h"
#include "View/Admin/CollegeActions.h"
#include "View/Admin/CollegeDialog.h"
#include "View/Admin/CurrentStudyItemDialog.h"
#include "View/Admin/ProgressBoostDialog.h"
#include "View/Admin/StudyInfoDialog.h"
#include "View/Admin/StudyItem.h"
#include "View/Admin/StudyPanel.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/THNeedPanel.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Runs the college dialog against a fed list of four technics, one for each row state, and checks
// rows, buttons and the dialogs opened from them. Two sources matter throughout: the technic
// records that come with the building information, and the research queue in the data store, which
// decides between help and speed-up. openStudy() brings up the study tab and clears the request
// log, after which tests change records or queue, send replies or bus events, and step the clock.
// Timed behaviour, such as the 20 s help wait and the 3 s refresh limit, is checked just inside
// and just outside its limits.
constexpr int kCollegeId = 71;
constexpr int kHereTid = 5; // the research queue 51 of the store
// Its record runs in city 999, which is not the current city.
constexpr int kElsewhereTid = 6;
// This technic has no research queue, which the speed-up test relies on.
constexpr int kReadyTid = 7;
constexpr int kLockedTid = 8;

// The markers <0> and <1> are filled in order: level 3 with share level 2 turns " (Lv <0>, share
// <1>)" into " (Lv 3, share 2)". Level 0 has a string of its own.
constexpr const char* kStrings = R"json({
  "common_building_tab_info": "Info",
  "college_tab_study": "Study",
  "college_txt_effect_level_0": " (none <0>)",
  "college_txt_effect_level": " (Lv <0>, share <1>)",
  "college_txt_speedup": "Speed up",
  "progress_btn_help": "Help",
  "college_level": "Level",
  "college_upgrade_level_full": "max",
  "college_upgrade_to": "<0> to <1>",
  "army_tab_need": "Needs",
  "worning_cancel_study": "Stop?",
  "worning_cancel_study_content": "Stop <0>?"
})json";

// Holds a level 5 college, a running research and a player in a union, so that help is on offer by
// default. Tests take away one of these conditions at a time.
class College : public AdminFixture {
protected:
    // The base must be set up first, because the data store is read and changed right after it.
    // The queue for kHereTid has to exist there already; this only moves its times.
    void SetUp() override {
        AdminFixture::SetUp();
        loadStrings(kStrings);
        MemBuilding college;
        college.id = kCollegeId;
        college.bid = CollegeUtil::kCollegeKind;
        college.cid = DataManager::getInstance()->getCurrentCityId();
        college.level = 5;
        DataManager::getInstance()->addBuilding(college);
        MemTechnicQueue* queue = DataManager::getInstance()->getTechnicQueueByTid(kHereTid);
        ASSERT_NE(queue, nullptr);
        // Started 600 s ago with 3600 s to go makes 4200 s in all, the same as upgradeTime in
        // tech().
        queue->stateStarttime = nowSeconds() - 600;
        queue->stateEndtime = nowSeconds() + 3600;
        queue->originalEndtime = queue->stateEndtime;
        // With a help id of 0 no help has been asked yet; a stored id would switch the row from
        // help to speed-up.
        queue->helpId = 0;
        DataManager::getInstance()->getUser()->unionId = 12;
    }

    // Builds one record as the server sends it. State 1 is a running research and state 0 an idle
    // one, which may be upgraded unless the caller overrides canUpgrade afterwards.
    Json::Value tech(int tid, int state, int cid, int level, int share) {
        Json::Value t;
        t["tid"] = tid;
        t["tname"] = "Tech" + std::to_string(tid);
        t["state"] = state;
        t["cid"] = cid;
        t["cityName"] = "Eastwatch";
        t["level"] = level;
        t["sharelevel"] = share;
        t["canUpgrade"] = state == 0;
        t["upgradeTime"] = 4200;
        t["stateEndtime"] = static_cast<int>(nowSeconds() + 3600);
        // The time keys are spelled unevenly (stateEndtime, stateStartTime, originalEndTime) and
        // differ from the queue's fields, so they must be kept exactly as they are.
        t["stateStartTime"] = static_cast<int>(nowSeconds() - 600);
        t["originalEndTime"] = static_cast<int>(nowSeconds() + 3600);
        t["description"] = "About " + std::to_string(tid);
        // The bar separates lines: the detail shows this text as "one" and "two" below each other.
        t["nextlevelDescription"] = "one|two";
        return t;
    }
    // The order is relied on by index in the tests: 0 runs here, 1 runs elsewhere, 2 is ready, 3
    // is locked.
    Json::Value techList() {
        Json::Value list(Json::arrayValue);
        const int city = DataManager::getInstance()->getCurrentCityId();
        list.append(tech(kHereTid, 1, city, 3, 2));
        list.append(tech(kElsewhereTid, 1, 999, 1, 1));
        list.append(tech(kReadyTid, 0, city, 0, 0));
        Json::Value locked = tech(kLockedTid, 0, city, 2, 2);
        locked["canUpgrade"] = false;
        Json::Value condition;
        condition["canUpgrade"] = false;
        condition["upgradeNeedName"] = "College";
        condition["upgradeNeedLevel"] = 6;
        condition["collegeBuilding"] = true;
        locked["conditions"].append(condition);
        // The same condition goes in twice on purpose; the detail test expects it to be shown as
        // one line.
        locked["conditions"].append(condition);
        list.append(locked);
        return list;
    }
    void feedInfo(const Json::Value& list) {
        Json::Value body = buildingInfoReply(kCollegeId, CollegeUtil::kCollegeKind, 5);
        body["techList"] = list;
        feedReply(body);
        step(2);
    }
    // Opens the dialog, moves to the study tab and feeds the list that the tab needs. The checks
    // here are non-fatal because a fatal one cannot be used in a function that returns a value;
    // callers test the result for null.
    StudyPanel* openStudy() {
        CollegeDialog* dialog = CollegeDialog::create();
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        showAndOpen(dialog);
        dialog->prepareShow(kCollegeId, false);
        dialog->switchToNext();
        feedInfo(techList());
        m_dialog = dialog;
        StudyPanel* panel = dialog->getStudyPanel();
        EXPECT_NE(panel, nullptr);
        // Rows are created over several frames, so wait for the last of the four before a test
        // reaches for any of them.
        if (panel) stepUntil([&] { return rowOf(panel, 3) != nullptr; });
        // Drops the requests made by opening, so that later counts start at zero.
        sent->take();
        return panel;
    }
    // Gives null while the row at this index has not been created, which is what openStudy() waits
    // on.
    StudyItem* rowOf(StudyPanel* panel, int index) {
        return dynamic_cast<StudyItem*>(panel->getList()->getCreatedWidgetAt(index));
    }

    // Set by openStudy() once the list has been fed; it stays null if the dialog could not be
    // created.
    CollegeDialog* m_dialog = nullptr;
};

TEST_F(College, RowsShowHereElsewhereReadyAndLocked) {
    StudyPanel* panel = openStudy();
    ASSERT_NE(panel, nullptr);
    StudyItem* here = rowOf(panel, 0);
    StudyItem* elsewhere = rowOf(panel, 1);
    StudyItem* ready = rowOf(panel, 2);
    StudyItem* locked = rowOf(panel, 3);
    ASSERT_TRUE(here && elsewhere && ready && locked);

    EXPECT_TRUE(here->getStudyPart()->isVisible());
    EXPECT_FALSE(here->getCityBack()->isVisible());
    EXPECT_TRUE(here->getBoostButton()->isEnabled());
    EXPECT_TRUE(here->getCancelButton()->isEnabled());
    // Union 12, no help id and 3600 s left: the button offers help instead of speed-up.
    EXPECT_EQ(here->getBoostButton()->getTitleText(), "Help");

    EXPECT_TRUE(elsewhere->getCityBack()->isVisible());
    EXPECT_EQ(elsewhere->getCityName()->getStringValue(), "Eastwatch");
    EXPECT_FALSE(elsewhere->getBoostButton()->isEnabled());
    EXPECT_FALSE(elsewhere->getCancelButton()->isEnabled());

    EXPECT_TRUE(ready->getNormalPart()->isVisible());
    EXPECT_FALSE(ready->getLock()->isVisible());
    EXPECT_TRUE(locked->getLock()->isVisible());

    // The name forms: level 0, and level 3 with share level 2.
    const std::string readyName = ready->getNameLabel()->getStringValue();
    EXPECT_NE(readyName.find(" (none 0)"), std::string::npos) << readyName;
    const std::string hereName = here->getNameLabel()->getStringValue();
    EXPECT_NE(hereName.find(" (Lv 3, share 2)"), std::string::npos) << hereName;
    // Two records are in the running state, and the one in the current city is the current
    // research.
    EXPECT_EQ(m_dialog->getCurrentStudyItem()->tid, kHereTid);
}

TEST_F(College, HelpFrom180SecondsAndBackAfterARefusalATimeOutOrNoReply) {
    StudyPanel* panel = openStudy();
    ASSERT_NE(panel, nullptr);
    MemTechnicQueue* queue = DataManager::getInstance()->getTechnicQueueByTid(kHereTid);
    StudyItem* row = rowOf(panel, 0);
    ASSERT_TRUE(queue && row);

    // Only the queue is changed, not the record, so this also shows which of the two end times
    // decides.
    queue->stateEndtime = nowSeconds() + 179;
    EXPECT_FALSE(row->checkHelpState()) << "179 s left: speed-up";
    queue->stateEndtime = nowSeconds() + 180;
    EXPECT_TRUE(row->checkHelpState()) << "180 s left: help";
    // Back to a long time left, so the rounds below stay well above the 180 s limit.
    queue->stateEndtime = nowSeconds() + 3600;

    const char* const answers[] = {"error reply", "time-out", "no reply at all"};
    for (int refusal = 0; refusal < 3; ++refusal) {
        SCOPED_TRACE(answers[refusal]);
        if (refusal == 1) {
            // Another screen's request under the overlay, due first: its time-out drops every listener.
            askWithOverlay();
            // These 10 s put the other request's deadline ahead of the help request, which is made
            // after them.
            stepFor(10.0);
        }
        click(row, row->getBoostButton());
        EXPECT_EQ(sent->count("Union.askUnionHelp"), 1);
        sent->take();
        EXPECT_FALSE(row->getBoostButton()->isTouchEnabled()) << "greyed while asked";
        if (refusal == 0) {
            Json::Value data;
            data["type"] = "Union";
            data["action"] = "askUnionHelp";
            data["ret"] = 7;
            data["msg"] = "refused";
            feedReply(data);
        } else if (refusal == 1) {
            timeOutOverlayRequest();
        } else {
            // Together the two waits make 20.1 s around a limit of 20 s: still greyed at 19.9 s,
            // given back after it.
            stepFor(19.9);
            EXPECT_FALSE(row->getBoostButton()->isTouchEnabled()) << "the reply may still come";
            stepFor(0.2);
        }
        step();
        EXPECT_TRUE(row->getBoostButton()->isTouchEnabled()) << "touchable again";
    }
    // The union's answer keeps the help id, so help is not offered again.
    bus()->trigger(UnionHelpAsked, {3, queue->id, 44});
    // The third value of the event, 44, ends up in the queue. From then on help is refused
    // although 3600 s are left.
    EXPECT_EQ(queue->helpId, 44);
    EXPECT_FALSE(row->checkHelpState());
}

TEST_F(College, OnceARowsAskIsGivenBackTheNextScreenToAskGetsTheRefusal) {
    StudyPanel* panel = openStudy();
    ASSERT_NE(panel, nullptr);
    MemTechnicQueue* queue = DataManager::getInstance()->getTechnicQueueByTid(kHereTid);
    StudyItem* row = rowOf(panel, 0);
    ASSERT_TRUE(queue && row);
    queue->stateEndtime = nowSeconds() + 3600;
    tapWidget(row->getBoostButton());
    step(2);
    ASSERT_EQ(sent->count("Union.askUnionHelp"), 1);
    // Just past the 20 s wait, so the row's button comes back without any reply.
    stepFor(20.1);
    ASSERT_TRUE(row->getBoostButton()->isTouchEnabled()) << "given back, its listener kept for a late reply";

    panel->showDetail(m_dialog->getTechList()[0]);
    StudyInfoDialog* detail = panel->getDetail();
    ASSERT_NE(detail, nullptr);
    // Gives the detail time to open before it is tapped.
    stepFor(0.7);
    tapWidget(detail->getBoostButton());
    step(2);
    ASSERT_EQ(sent->count("Union.askUnionHelp"), 2);
    ASSERT_FALSE(detail->getBoostButton()->isTouchEnabled());
    // The refusal names only the type and the action, not who asked. Two askers are waiting by
    // now, and the later one has to receive it.
    Json::Value refusal;
    refusal["type"] = "Union";
    refusal["action"] = "askUnionHelp";
    refusal["ret"] = 7;
    feedReply(refusal);
    step();
    EXPECT_TRUE(detail->getBoostButton()->isTouchEnabled()) << "the screen that asked last hears the refusal";
}

TEST_F(College, SpeedUpNeedsAQueueAndACollege) {
    StudyPanel* panel = openStudy();
    ASSERT_NE(panel, nullptr);
    // Without a union there is no help to ask for, so the same button opens the speed-up dialog.
    DataManager::getInstance()->getUser()->unionId = 0;
    StudyItem* row = rowOf(panel, 0);
    ASSERT_NE(row, nullptr);
    click(row, row->getBoostButton());
    EXPECT_NE(topDialogOf<ProgressBoostDialog>(), nullptr);
    topDialogOf<ProgressBoostDialog>()->removeFromParent();
    step();
    EXPECT_FALSE(CollegeActions::openBoost(kReadyTid)) << "no research queue";
    // Changing the kind on the stored building hides the college from the lookup. The queue for
    // kHereTid is still there, so the missing college alone causes the refusal.
    DataManager::getInstance()->getFirstBuildingInCity(CollegeUtil::kCollegeKind)->bid = 99;
    EXPECT_FALSE(CollegeActions::openBoost(kHereTid)) << "no college";
}

TEST_F(College, AnotherCitysEndAsksFreshInformationOncePerThreeSeconds) {
    StudyPanel* panel = openStudy();
    ASSERT_NE(panel, nullptr);
    // Outlasts the 3 s limit that began with the request made on opening; otherwise the request
    // expected below would be held back.
    stepFor(3.2);
    sent->take();
    // The research in city 999 is now over by its own record, and only fresh information can tell
    // what became of it.
    m_dialog->getTechList()[1].stateEndtime = static_cast<int>(nowSeconds() - 1);
    panel->prepareShow(kCollegeId);
    stepFor(1.5);
    EXPECT_EQ(sent->count("Building.getBuildingInfo"), 1) << "the rows tick every 0.5 s, one ask";
    sent->take();
    // About 1.5 s have passed since the request at most, so both calls fall inside the 3 s and
    // send nothing.
    m_dialog->forceRefresh();
    m_dialog->forceRefresh();
    EXPECT_EQ(sent->count("Building.getBuildingInfo"), 0) << "within 3 s of the last ask";
}

TEST_F(College, FewerRecordsRemoveRowsMoreAddThem) {
    StudyPanel* panel = openStudy();
    ASSERT_NE(panel, nullptr);
    Json::Value two(Json::arrayValue);
    two.append(techList()[0]);
    two.append(techList()[2]);
    // Each new list is asked for before it is fed, so that the dialog is waiting for the reply.
    m_dialog->requestBuildingInfo();
    feedInfo(two);
    EXPECT_EQ(panel->getList()->getItemCount(), 2);
    m_dialog->requestBuildingInfo();
    feedInfo(techList());
    EXPECT_EQ(panel->getList()->getItemCount(), 4);
}

TEST_F(College, Event116ZeroesTheTimeLeftAnd127ScrollsToTheTop) {
    StudyPanel* panel = openStudy();
    ASSERT_NE(panel, nullptr);
    // A value other than 0 is put in first, so that the 0 read below must come from the event.
    m_dialog->getTechList()[0].stateTimeleft = 99;
    bus()->trigger(TechnicFinished, {kHereTid});
    EXPECT_EQ(m_dialog->getTechList()[0].stateTimeleft, 0);
    bus()->trigger(ScrollListToTop, {});
    // A list already standing still counts as well, since it may have nothing left to scroll.
    EXPECT_TRUE(panel->getList()->isScrollingToTop() || panel->getList()->getScrollSpeed() == 0.f);
}

TEST_F(College, BoostCopiesTheDifferentlySpelledTimes) {
    StudyPanel* panel = openStudy();
    ASSERT_NE(panel, nullptr);
    // A copy, so the stored queue keeps its old times and the new ones can reach the record only
    // through the event's pointer. The record is read directly after the trigger, without a step.
    MemTechnicQueue queue = *DataManager::getInstance()->getTechnicQueueByTid(kHereTid);
    queue.stateEndtime = nowSeconds() + 100;
    queue.stateStarttime = nowSeconds() - 5;
    queue.originalEndtime = nowSeconds() + 200;
    bus()->trigger(TechnicQueueSpedUp, {&queue});
    const MemCollegeTech& tech = m_dialog->getTechList()[0];
    EXPECT_EQ(tech.stateEndtime, queue.stateEndtime);
    EXPECT_EQ(tech.stateStartTime, queue.stateStarttime);
    EXPECT_EQ(tech.originalEndTime, queue.originalEndtime);
}

TEST_F(College, BarsWithoutAResearchTimeAreFull) {
    StudyPanel* panel = openStudy();
    ASSERT_NE(panel, nullptr);
    MemCollegeTech& tech = m_dialog->getTechList()[0];
    tech.upgradeTime = 0;
    // With start and end equal the research lasts 0 s. The percentage must then be 100 and not the
    // result of dividing by zero; the direct calls below cover a total of 0 and of -5.
    tech.originalEndTime = tech.stateStartTime;
    panel->prepareShow(kCollegeId);
    step(2);
    EXPECT_EQ(rowOf(panel, 0)->getBar()->getPercent(), 100);
    EXPECT_EQ(CollegeUtil::researchPercent(10, 0), 100);
    EXPECT_EQ(CollegeUtil::researchPercent(10, -5), 100);
}

TEST_F(College, DetailLevelTenNoCostShortByOneAndTheRunningResearch) {
    StudyPanel* panel = openStudy();
    ASSERT_NE(panel, nullptr);
    // Works on a copy: raising the level to 10 leaves the list unchanged, so the same record can
    // serve as the ready technic further down.
    MemCollegeTech top = m_dialog->getTechList()[2];
    top.level = 10;
    panel->showDetail(top);
    StudyInfoDialog* detail = panel->getDetail();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getNextTitle()->getStringValue(), "Level 10(max)");
    EXPECT_FALSE(detail->getStudyPart()->isVisible());
    EXPECT_FALSE(detail->getStudyingPart()->isVisible());
    EXPECT_FALSE(detail->getConditionPart()->isVisible());

    MemCollegeTech ready = m_dialog->getTechList()[2];
    panel->showDetail(ready);
    // Fetched again after each showDetail(), because the panel may have put another dialog in
    // place of the last one.
    detail = panel->getDetail();
    EXPECT_EQ(detail->getNeedPanel()->getItemList()->getItems().size(), 0u) << "no cost, no need rows";
    EXPECT_EQ(detail->getNextDescription()->getStringValue(), "one\ntwo");

    MemCityResource* city = DataManager::getInstance()->getCityResource();
    // One unit more than the city owns is the smallest shortage, and it must block both ways of
    // starting the research.
    ready.foodNeed = static_cast<int>(city->food) + 1;
    panel->showDetail(ready);
    detail = panel->getDetail();
    EXPECT_FALSE(detail->getStudyButton()->isTouchEnabled());
    EXPECT_FALSE(detail->getStudyNowButton()->isTouchEnabled());

    // A locked technic: its duplicated condition is one line; research opens the running one.
    panel->showDetail(m_dialog->getTechList()[3]);
    detail = panel->getDetail();
    EXPECT_EQ(detail->getMode(), StudyInfoDialog::ModeBlocked);
    EXPECT_EQ(detail->getConditionList()->getItems().size(), 1u);
    // On a blocked technic this button starts nothing and leads to the research that is running in
    // this city.
    detail->onButtonClick(detail->getStudyButton(), engine::ui::TouchEventType::ENDED);
    step();
    EXPECT_NE(topDialogOf<CurrentStudyItemDialog>(), nullptr);
    view()->removeAllDialogs();
    step();
}

TEST_F(College, NothingOpensWhenTheRunningResearchIsInAnotherCity) {
    StudyPanel* panel = openStudy();
    ASSERT_NE(panel, nullptr);
    // Both running records are now in city 999. The queue for kHereTid is still in the store, so
    // it is the record's city that keeps the dialog shut.
    m_dialog->getTechList()[0].cid = 999;
    panel->showDetail(m_dialog->getTechList()[3]);
    StudyInfoDialog* detail = panel->getDetail();
    ASSERT_NE(detail, nullptr);
    detail->showCurrentStudyDialog();
    step();
    EXPECT_EQ(topDialogOf<CurrentStudyItemDialog>(), nullptr);
}

TEST_F(College, DetailFollowsARebuiltListOrCloses) {
    StudyPanel* panel = openStudy();
    ASSERT_NE(panel, nullptr);
    panel->showDetail(m_dialog->getTechList()[2]);
    StudyInfoDialog* detail = panel->getDetail();
    Json::Value list = techList();
    // Entry 2 is the technic shown in the detail, which has to pick up the new text from the
    // rebuilt list.
    list[2]["description"] = "Rewritten";
    m_dialog->requestBuildingInfo();
    feedInfo(list);
    EXPECT_EQ(detail->getRecord().description, "Rewritten");
    Json::Value without(Json::arrayValue);
    // Only the running technic is left, so the detail has lost its record. The panel lets go of it
    // at once while the dialog is still closing, and the final wait lets that finish.
    without.append(list[0]);
    m_dialog->requestBuildingInfo();
    feedInfo(without);
    EXPECT_TRUE(detail->isClosing());
    EXPECT_EQ(panel->getDetail(), nullptr);
    stepFor(0.7);
}

TEST_F(College, CurrentResearchClosesWhenItsQueueGoesOrItsTimeEnds) {
    openStudy();
    for (int ending = 0; ending < 2; ++ending) {
        SCOPED_TRACE(ending ? "time ran out" : "queue removed");
        CurrentStudyItemDialog* current = CurrentStudyItemDialog::create();
        ASSERT_NE(current, nullptr);
        // The dialog gets a pointer to the stored queue, which is then removed or run out
        // underneath it.
        current->prepareShow(DataManager::getInstance()->getTechnicQueueByTid(kHereTid));
        showAndOpen(current);
        if (ending == 0) {
            MemTechnicQueue* queue = DataManager::getInstance()->getTechnicQueueByTid(kHereTid);
            ASSERT_TRUE(DataManager::getInstance()->removeTechnicQueue(queue->id));
        } else {
            DataManager::getInstance()->getTechnicQueueByTid(kHereTid)->stateEndtime = nowSeconds() - 1;
        }
        step(2);
        EXPECT_FALSE(isOpen<CurrentStudyItemDialog>());
        stepFor(0.7);
        // The first round removed the queue for good, so it is loaded again for the second one.
        if (ending == 0) DataManager::getInstance()->refreshQueues(loadReply("store/queues.json", "queues"));
    }
}

TEST_F(College, Event2DecidesByTheCarriedLevelWhateverBuildingItIs) {
    openStudy();
    ASSERT_NE(m_dialog, nullptr);
    // A copy of a building that is not the college. Only its level changes, and the stored
    // building stays as it was.
    MemBuilding other = *building(12);
    other.level = -1;
    bus()->trigger(BuildingWorkFinished, {1, &other});
    step();
    EXPECT_TRUE(isOpen<CollegeDialog>()) << "below 0 locks the study tab";
    other.level = 0;
    // Level -1 left the dialog open and 0 closes it, so the check is for exactly 0 and not for
    // anything below 1.
    bus()->trigger(BuildingWorkFinished, {1, &other});
    step();
    EXPECT_FALSE(isOpen<CollegeDialog>()) << "level 0 closes, even for another building";
    stepFor(0.7);
}

} // namespace
} // namespace varnhelm::test
