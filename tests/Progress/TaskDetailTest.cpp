// The task detail and the claim warning: the claim button the last goal decides and its title
// by group, rewards five to a line, the goal rows, who claims with and without the task
// dialog, and the warning listing only the goals that consume goods, centred.

#include "Core/GameController.h"
#include "Progress/TaskFixture.h"
#include "common/ReplyFeeder.h"
#include "View/Progress/TaskDetailDialog.h"
#include "View/Progress/TaskDialog.h"
#include "View/Progress/TaskGroups.h"
#include "View/Progress/TaskItems.h"
#include "View/Progress/TaskRewardWorningDialog.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using engine::ui::TouchEventType;

// Adds to the shared task fixture a way to open the detail dialog, a direct press of its claim
// button and a count of the net message listeners, which the claim tests compare before and after.
class TaskDetailTest : public TaskFixture {
protected:
    // A negative groupId picks the overload that takes the bare task id; any other value, 0
    // included, passes a task that has nothing but its tid set. That task lives only inside the
    // else block, so the frames stepped below run after it is gone. Returns null when the dialog
    // can't be created, so callers assert before using it.
    TaskDetailDialog* openDetail(int tid, int groupId = -1) {
        TaskDetailDialog* dialog = TaskDetailDialog::create();
        if (!dialog) return nullptr;
        view()->showDialog(dialog);
        if (groupId < 0) {
            dialog->prepareShow(tid);
        } else {
            MemTaskItemInfo task;
            task.tid = tid;
            dialog->prepareShow(&task, groupId);
        }
        // Lets the slide-in run, so callers find the detail request already recorded in sent.
        stepFor(0.6);
        return dialog;
    }
    // Calls the click handler directly with the ENDED phase, so no touch is routed through the
    // view.
    void tapReward(TaskDetailDialog* dialog) { dialog->onButtonClick(dialog->getRewardButton(), TouchEventType::ENDED); }
    std::size_t listeners() { return controller()->getNetMessageController()->getListenerCount(); }
};

// Each case opens the dialog, checks the button before the reply, then feeds goals with the listed
// states. Group 4 with states {1, 0} stays disabled and group 2 with {0, 1} is enabled, so an
// earlier finished goal doesn't help and an earlier unfinished one doesn't hinder.
TEST_F(TaskDetailTest, TheLastGoalDecidesTheButtonAndTheGroupItsTitle) {
    struct Case {
        int groupId; // -1: opened with the task id alone
        std::vector<int> states;
        bool enabled;
        const char* title;
    };
    const Case cases[] = {
        {-1, {1}, true, "Claim"},       {4, {1}, true, "Donate"},     {1, {1}, true, "Claim"},
        {4, {1, 0}, false, ""},         {2, {0, 1}, true, "Claim"},   {2, {0}, false, ""},
    };
    for (const Case& c : cases) {
        // A donation task from the top bar still reads "Claim": only the group id it came with counts.
        TaskDetailDialog* dialog = openDetail(70, c.groupId);
        ASSERT_NE(dialog, nullptr);
        // take() also empties the record, so each round sees just its own request.
        EXPECT_EQ(sent->take(), std::vector<std::string>{"Task.getTaskDetail {\"tid\":70}"});
        EXPECT_FALSE(dialog->getRewardButton()->isEnabled()) << "disabled until the detail comes";
        std::vector<std::string> goals;
        for (int state : c.states) goals.push_back(goalJson(state, 0));
        // The reply names group 4 in every case, so a "Claim" title can't come from the group in
        // the detail.
        reply("Task", "getTaskDetail", detailJson(70, 4, goals));
        EXPECT_EQ(dialog->getRewardButton()->isEnabled(), c.enabled) << c.groupId << " " << c.states.size();
        // The title is compared for enabled buttons alone; the empty titles in the table are
        // fillers.
        if (c.enabled) {
            EXPECT_EQ(dialog->getRewardButton()->getTitleText(), c.title) << c.groupId;
        }
        // Opening with the task id alone leaves the group id at 0, hence -1 is raised to 0 here.
        EXPECT_EQ(dialog->getGroupId(), std::max(c.groupId, 0));
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(TaskDetailTest, GoalRowsAndRewardsFiveToALine) {
    TaskDetailDialog* dialog = openDetail(71);
    ASSERT_NE(dialog, nullptr);
    // Read before the reply, because filling the list moves it; the centring check below needs the
    // starting position.
    const float listY = dialog->getNeedList()->getPositionY();
    // Seven rewards fill one line of five and start a second with two.
    reply("Task", "getTaskDetail", detailJson(71, 1, {goalJson(1, 0)}, 7));
    ASSERT_EQ(dialog->getNeedList()->getItems().size(), 1u);
    auto* row = dynamic_cast<TaskNeedItem*>(dialog->getNeedList()->getItem(0));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->getSep()->isEnabled()) << "a single row has no separator";
    const float rowHeight = row->getSize().height;
    const float listHeight = dialog->getNeedList()->getSize().height;
    // A list taller than its single row is lowered by half the spare height: 200 high with a row
    // of 100 would move down by 50.
    EXPECT_FLOAT_EQ(dialog->getNeedList()->getPositionY(), listY - (listHeight - rowHeight) / 2.f) << "centred";

    const std::vector<TaskRewardItem*>& rewards = dialog->getRewardItems();
    ASSERT_EQ(rewards.size(), 7u);
    const engine::Size size = rewards[0]->getSize();
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(rewards[i]->getParent(), dialog->getRewardPanel());
        EXPECT_EQ(rewards[i]->getLocalZOrder(), 3);
        // Columns come from i % 5 and lines from i / 5. Item 0 sits at (0, -height), item 4 at (4
        // * width, -height) and item 6 at (width, -2 * height), so even the first line lies one
        // item height below the panel's origin.
        EXPECT_EQ(rewards[i]->getPosition(), engine::Point((i % 5) * size.width, -(i / 5 + 1) * size.height)) << i;
    }

    // A second detail replaces the first; two goals keep their separators.
    dialog->onResponse(false, reply("Task", "getTaskDetail", detailJson(71, 1, {goalJson(1, 0), goalJson(0, 0)}, 2)));
    // Two rows, not three, and below two rewards, not nine: the earlier content is cleared before
    // the new one is added.
    ASSERT_EQ(dialog->getNeedList()->getItems().size(), 2u);
    EXPECT_TRUE(dynamic_cast<TaskNeedItem*>(dialog->getNeedList()->getItem(0))->getSep()->isEnabled());
    EXPECT_EQ(dialog->getRewardItems().size(), 2u);
}

// A reply with a non-zero ret must not be taken for a detail: the stored detail stays null, and
// with it the button and both lists keep their state from before the reply.
TEST_F(TaskDetailTest, AnErrorReplyLeavesTheButtonDisabledAndTheListsEmpty) {
    TaskDetailDialog* dialog = openDetail(72);
    ASSERT_NE(dialog, nullptr);
    feedReply(parseJson(R"({"type":"Task","action":"getTaskDetail","ret":5,"msg":"no"})"));
    EXPECT_EQ(dialog->getDetail(), nullptr);
    EXPECT_FALSE(dialog->getRewardButton()->isEnabled());
    EXPECT_TRUE(dialog->getNeedList()->getItems().empty());
    EXPECT_TRUE(dialog->getRewardItems().empty());
}

// Every goal here has reduce 0, so no warning comes between the press and the claim. The two
// halves differ in whether a task dialog is open, which decides who sends the request and when the
// detail closes.
TEST_F(TaskDetailTest, WithoutGoodsToConsumeTheTaskDialogClaimsOrElseTheDetailItself) {
    // No task dialog: the detail sends the claim, listens, and closes on the reply.
    TaskDetailDialog* alone = openDetail(73);
    ASSERT_NE(alone, nullptr);
    reply("Task", "getTaskDetail", detailJson(73, 1, {goalJson(1, 0), goalJson(1, 0)}));
    // Drops the detail request, so the next take() holds the claim alone.
    sent->take();
    tapReward(alone);
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Task.getReward {\"tid\":73}"});
    EXPECT_EQ(view()->getDialog(TaskRewardWorningDialog::kDialogType), nullptr);
    // As long as the wait after the reply below, so a close started by the press itself would show
    // here.
    stepFor(0.6);
    EXPECT_EQ(view()->getDialog(TaskDetailDialog::kDialogType), alone) << "open until the reply";
    // An empty body is enough to close the dialog.
    reply("Task", "getReward", "{}");
    stepFor(0.6);
    EXPECT_EQ(view()->getDialog(TaskDetailDialog::kDialogType), nullptr);

    // With the task dialog open, it claims and the detail closes at once.
    TaskDialog* tasks = openTasks();
    ASSERT_NE(tasks, nullptr);
    TaskDetailDialog* detail = openDetail(74, 1);
    ASSERT_NE(detail, nullptr);
    reply("Task", "getTaskDetail", detailJson(74, 1, {goalJson(1, 0)}));
    sent->take();
    // Clears the signals sent while the dialogs opened, leaving the list to the claim.
    takeSignals();
    tapReward(detail);
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Task.getReward {\"tid\":74}"});
    // The request reads the same on both paths, so the signal is what tells them apart.
    EXPECT_EQ(takeSignals(), std::vector<std::string>{"touch_get_reward_button"}) << "the task dialog claimed";
    stepFor(0.6);
    // No claim reply was fed, so this close doesn't wait for one.
    EXPECT_EQ(view()->getDialog(TaskDetailDialog::kDialogType), nullptr);
}

// Of the three goals just the middle one has reduce set. It alone reaches the warning, with its
// count of 1500 shown with a thousands separator.
TEST_F(TaskDetailTest, TheWarningListsOnlyConsumedGoalsCentred) {
    TaskDetailDialog* detail = openDetail(75, 1);
    ASSERT_NE(detail, nullptr);
    reply("Task", "getTaskDetail", detailJson(75, 1, {goalJson(1, 0, 5), goalJson(1, 1, 1500, 2, 42), goalJson(1, 0, 9)}));
    sent->take();
    tapReward(detail);
    EXPECT_TRUE(sent->take().empty()) << "nothing claimed before the warning is confirmed";
    auto* warning = dynamic_cast<TaskRewardWorningDialog*>(view()->getDialog(TaskRewardWorningDialog::kDialogType));
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(view()->getDialog(TaskDetailDialog::kDialogType), detail) << "the detail stays";
    EXPECT_EQ(warning->getTid(), 75);
    ASSERT_EQ(warning->getItems().size(), 1u);
    EXPECT_EQ(warning->getItems()[0]->getCount()->getStringValue(), "1,500");
    const engine::Size size = warning->getItems()[0]->getSize();
    EXPECT_EQ(warning->getItems()[0]->getPosition(), engine::Point(-size.width / 2.f, -size.height / 2.f));

    MemTaskDetail two;
    // detailJson wraps its object in "taskDetail" as a reply does, while decode takes the inner
    // object.
    two.decode(parseJson(detailJson(76, 1, {goalJson(1, 1), goalJson(1, 0), goalJson(1, 1)})).get("taskDetail", {}));
    warning->prepareShow(two);
    // Two of the three new goals consume goods, and the item from the first call is gone, so
    // prepareShow can be called again on an open warning.
    ASSERT_EQ(warning->getItems().size(), 2u);
    EXPECT_FLOAT_EQ(warning->getItems()[0]->getPositionX(), -1.5f * size.width);
    EXPECT_FLOAT_EQ(warning->getItems()[1]->getPositionX(), -0.5f * size.width);
}

// Covers both ways to confirm a warning: opened from the detail with no task dialog, and opened
// from a row of the task dialog. The request has the same form in both; the listener count shows
// the difference.
TEST_F(TaskDetailTest, ConfirmingWithoutTheTaskDialogClaimsUnheardAndClosesBoth) {
    TaskDetailDialog* detail = openDetail(77, 1);
    ASSERT_NE(detail, nullptr);
    reply("Task", "getTaskDetail", detailJson(77, 1, {goalJson(1, 1, 3)}));
    tapReward(detail);
    auto* warning = dynamic_cast<TaskRewardWorningDialog*>(view()->getDialog(TaskRewardWorningDialog::kDialogType));
    ASSERT_NE(warning, nullptr);
    stepFor(0.6);
    sent->take();
    // Taken after the warning is up and before the press, so a listener added by the claim would
    // raise it.
    const std::size_t before = listeners();
    warning->onButtonClick(warning->getRewardButton(), TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Task.getReward {\"tid\":77}"});
    EXPECT_EQ(listeners(), before) << "the task handler applies the reply";
    stepFor(0.6);
    EXPECT_EQ(view()->getDialog(TaskRewardWorningDialog::kDialogType), nullptr);
    // Both dialogs close without a claim reply having been fed.
    EXPECT_EQ(view()->getDialog(TaskDetailDialog::kDialogType), nullptr);

    // From a row of the task dialog the warning hands the claim to the dialog.
    TaskDialog* tasks = openTasks();
    ASSERT_NE(tasks, nullptr);
    feedTaskList({groupJson(1, {taskJson(78, 1, 1)})});
    // Task 78 is finished, so it is the single row of the single block.
    TaskItemBase* row = tasks->getGroupWidgets().at(0)->getRows().at(0);
    row->onButtonClick(row->getRewardButton(), TouchEventType::ENDED);
    // The row's claim button asked for this detail first; the goal's reduce of 1 turns the claim
    // into a warning.
    reply("Task", "getTaskDetail", detailJson(78, 1, {goalJson(1, 1, 3)}));
    warning = dynamic_cast<TaskRewardWorningDialog*>(view()->getDialog(TaskRewardWorningDialog::kDialogType));
    ASSERT_NE(warning, nullptr);
    sent->take();
    warning->onButtonClick(warning->getRewardButton(), TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Task.getReward {\"tid\":78}"});
    // The list and detail replies have been handled by now, so the one listener left waits for the
    // claim.
    EXPECT_EQ(listeners(), 1u) << "the task dialog listens";
}

} // namespace
} // namespace varnhelm::test
