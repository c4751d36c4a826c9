// The draft-queue tab: the running and waiting sections, the bar that follows the dialog's
// countdown, the speed-up of a stored queue and calling a queue off after a warning.

#include <gtest/gtest.h>

#include "Army/ArmyFixture.h"
#include "Core/Dialog/CommonWarningDialog.h"
#include "View/Admin/ProgressBoostDialog.h"
#include "View/Army/BarrackDialog.h"
#include "View/Army/QueueItem.h"
#include "View/Army/QueuePanel.h"
#include "View/Army/WallDialog.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

class QueueTab : public ArmyFixture {
protected:
    // Puts the given queues into a stored barrack reply, hands it to the dialog and shows the
    // queue tab. The step lets a frame pass before the panel is read. Callers take the returned
    // pointer anew after each call instead of keeping the earlier one.
    QueuePanel* queueTab(BarrackDialog* dialog, const char* queues) {
        Json::Value reply = loadReply(kArmyStore, "barrackInfo");
        reply["queues"] = parseJson(queues);
        dialog->refreshLists(reply);
        dialog->switchToPanel(BarrackTabQueue);
        step();
        return dynamic_cast<QueuePanel*>(dialog->getCurrentTabPanel());
    }
};

TEST_F(QueueTab, SectionsFollowTheRunningAndWaitingQueues) {
    BarrackDialog* dialog = openBarrack();
    QueuePanel* panel = queueTab(dialog, R"([{"qid": 31, "sid": 1, "sname": "Militia", "count": 10, "state": 1,
                                              "timeLeft": 300, "originalTimeLeft": 600}])");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->getRunningSection()->isVisible());
    EXPECT_FALSE(panel->getWaitingSection()->isVisible()) << "one running and none waiting";
    ASSERT_NE(panel->getRunningItem(), nullptr);
    EXPECT_EQ(panel->getRunningItem()->getNameLabel()->getStringValue(), "Militia");
    EXPECT_EQ(panel->getRunningItem()->getCountLabel()->getStringValue(), "10");
    EXPECT_TRUE(panel->getRunningItem()->getBoostButton()->isVisible());

    // The running queue stands between two waiting ones, so the split has to go by state and not
    // by position. The waiting ones keep their order, which makes qid 33 the second row.
    panel = queueTab(dialog, R"([{"qid": 32, "sid": 6, "state": 0, "count": 1, "timeLeft": 60},
                                 {"qid": 31, "sid": 1, "state": 1, "count": 10, "timeLeft": 300, "originalTimeLeft": 600},
                                 {"qid": 33, "sid": 7, "state": 0, "count": 2, "timeLeft": 90}])");
    EXPECT_TRUE(panel->getWaitingSection()->isVisible());
    EXPECT_EQ(panel->getWaitLabel()->getStringValue(), "Waiting 2 (Lv.3)");
    ASSERT_EQ(panel->getWaitingList()->getItems().size(), 2u);
    auto* second = dynamic_cast<QueueItem*>(panel->getWaitingList()->getItem(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getQueue().qid, 33);
    // A waiting queue has not started, so it offers no speed-up and its bar stays at 0, unlike a
    // running one, which shows at least 1 percent.
    EXPECT_FALSE(second->getBoostButton()->isVisible());
    EXPECT_EQ(second->getBar()->getPercent(), 0);

    panel = queueTab(dialog, R"([{"qid": 32, "sid": 6, "state": 0, "count": 1, "timeLeft": 60}])");
    EXPECT_EQ(panel->getRunningItem(), nullptr) << "no running queue, no running row";
    EXPECT_EQ(panel->getWaitingList()->getItems().size(), 1u);
    // With no queues at all, both sections disappear.
    panel = queueTab(dialog, "[]");
    EXPECT_FALSE(panel->getRunningSection()->isVisible());
    EXPECT_FALSE(panel->getWaitingSection()->isVisible());
}

TEST_F(QueueTab, TheBarFollowsTheDialogsCountdown) {
    BarrackDialog* dialog = openBarrack();
    QueuePanel* panel = queueTab(dialog, R"([{"qid": 31, "sid": 1, "state": 1, "count": 10, "timeLeft": 600,
                                              "originalTimeLeft": 600}])");
    QueueItem* row = panel->getRunningItem();
    ASSERT_NE(row, nullptr);
    // 600 of 600 seconds left would be 0 percent; the bar is held at 1 so that a queue which has
    // just started still shows something.
    EXPECT_EQ(row->getBar()->getPercent(), 1) << "the very start shows 1 %";
    // The event carries a changed copy, so the dialog has to take the new time from it. 150 of 600
    // seconds left means that 75 percent is done.
    MemBarrackQueue sped = *dialog->getQueueList()[0];
    sped.timeLeft = 150;
    bus()->trigger(BarrackQueueSpedUp, {&sped});
    // The row reads the dialog's countdown frame by frame, so the bar moves only after a step.
    step();
    EXPECT_EQ(row->getBar()->getPercent(), 75);

    // Each row holds the time left, the original span and the percent. Half the time gives 50 and
    // none left gives 100. A span of 0 or below also gives 100, which avoids dividing by it.
    const int table[][3] = {{600, 600, 1}, {300, 600, 50}, {0, 600, 100}, {10, 0, 100}, {10, -5, 100}};
    for (const auto& c : table)
        EXPECT_EQ(QueueItem::barPercent(static_cast<float>(c[0]), c[1]), c[2]) << c[0] << " of " << c[1];
    panel = queueTab(dialog, R"([{"qid": 31, "sid": 1, "state": 1, "count": 10, "timeLeft": 60, "originalTimeLeft": 0}])");
    step();
    EXPECT_EQ(panel->getRunningItem()->getBar()->getPercent(), 100) << "no original span fills the bar";
}

TEST_F(QueueTab, SpeedUpOpensOnlyForAStoredQueue) {
    BarrackDialog* dialog = openBarrack();
    // The row is drawn from the reply alone, but the speed-up looks the queue up in the store.
    // With qid 99 missing there, the click must do nothing.
    QueuePanel* panel = queueTab(dialog, R"([{"qid": 99, "sid": 1, "state": 1, "count": 1, "timeLeft": 60,
                                              "originalTimeLeft": 60}])");
    click(panel->getRunningItem(), panel->getRunningItem()->getBoostButton());
    EXPECT_EQ(topDialogOf<ProgressBoostDialog>(), nullptr) << "qid 99 is not in the store";

    panel = queueTab(dialog, R"([{"qid": 31, "sid": 1, "state": 1, "count": 10, "timeLeft": 300, "originalTimeLeft": 600}])");
    click(panel->getRunningItem(), panel->getRunningItem()->getBoostButton());
    auto* boost = topDialogOf<ProgressBoostDialog>();
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->getKind(), ProgressBoostDialog::kKindBarrack);
    EXPECT_EQ(boost->getQueueId(), 31);
    // The end is the test's clock, 1700000000, plus the 300 seconds left.
    EXPECT_EQ(boost->getEndTime(), 1700000300);
}

TEST_F(QueueTab, StoppingAsksFirstAndSendsOnce) {
    WallDialog* wall = openWall();
    Json::Value reply = loadReply(kArmyStore, "wallInfo");
    // Wall queues name their unit by "did" instead of "sid". It ends up in the same sid field, so
    // the row and the panel are shared by both dialogs.
    reply["queues"] = parseJson(R"([{"qid": 41, "did": 1, "state": 1, "count": 4, "timeLeft": 20, "originalTimeLeft": 80}])");
    wall->refreshLists(reply);
    wall->switchToPanel(BarrackTabQueue);
    step();
    auto* panel = dynamic_cast<QueuePanel*>(wall->getCurrentTabPanel());
    ASSERT_NE(panel, nullptr);
    QueueItem* row = panel->getRunningItem();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getQueue().sid, 1) << "the defence id";
    EXPECT_EQ(row->getNameLabel()->getStringValue(), "Trap");

    sent->take();
    click(row, row->getCancelButton());
    auto* warning = topDialogOf<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    tapWidget(warning->getCancelButton());
    // The steps give the warning time to close and a late request the chance to show up before the
    // recorder is checked.
    step(30);
    EXPECT_TRUE(sent->take().empty()) << "dismissed, nothing sent";

    // The same row is used again, since dismissing the warning leaves the queue in place.
    click(row, row->getCancelButton());
    warning = topDialogOf<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    tapWidget(warning->getConfirmButton());
    step(30);
    const std::vector<std::string> requests = sent->take();
    // Exactly one request may go out. Its parts are then searched for on their own, so the check
    // does not depend on the other members of the body.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].find("Wall.stopReinforceQueue"), std::string::npos);
    EXPECT_NE(requests[0].find("\"qid\":41"), std::string::npos) << requests[0];
}

} // namespace
} // namespace varnhelm::test
