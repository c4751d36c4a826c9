// The task list: finished tasks gathered in front (donation tasks kept in their group), emptied
// groups dropped, the empty state and its return, the recommended block, the reward pictures,
// rows loaded all at once or with the load-more row, the claim and its toast, and the guide.

#include "Core/GameController.h"
#include "Core/Overlay/ToastManager.h"
#include "Model/DataManager.h"
#include "Progress/TaskFixture.h"
#include "common/ReplyFeeder.h"
#include "Service/LogicMessageController.h"
#include "Util/ResourceName.h"
#include "View/Guide/GuideManager.h"
#include "View/Progress/TaskDetailDialog.h"
#include "View/Progress/TaskDialog.h"
#include "View/Progress/TaskGroups.h"
#include "View/Progress/TaskItems.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using engine::ui::TouchEventType;
using TaskDialogTest = TaskFixture;

// Block ids in the order the dialog holds them, which is also their order from the top; the tests
// use it to check both dealing and order.
std::vector<int> groupIds(TaskDialog* dialog) {
    std::vector<int> ids;
    for (TaskGroup* block : dialog->getGroupWidgets()) ids.push_back(block->getGroup().id);
    return ids;
}

std::vector<int> rowTids(TaskGroup* block) {
    std::vector<int> tids;
    for (TaskItemBase* row : block->getRows()) tids.push_back(row->getTask().tid);
    return tids;
}

// Finds the empty note by its child name in the scroll view. The result is null until a note has
// been created; afterwards it stays a child and is switched by its enabled state, so callers check
// both.
EmptyListViewPanel* emptyPanel(TaskDialog* dialog) {
    return dynamic_cast<EmptyListViewPanel*>(dialog->getScroll()->getChildByName(TaskDialog::kEmptyPanelName));
}

// Follows one list through dealing, recommendation and layout. Tasks 11, 21 and 22 are finished
// and move to block 100, task 12 stays in group 1, group 2 has nothing left, and task 41 is
// finished but belongs to group 4, so it stays there.
TEST_F(TaskDialogTest, FinishedTasksLeadInTheirOwnBlockExceptDonationsAndEmptiedGroupsGo) {
    TaskDialog* dialog = openTasks();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Task.getTaskInfoList"}) << "asked once slid in";
    // Cleared before the list is fed, so the check at the end shows that "open_task_dialog" is
    // sent when the list arrives.
    takeSignals();
    feedTaskList({groupJson(1, {taskJson(11, 5, 1), taskJson(12, 5, 0)}),
                  groupJson(2, {taskJson(21, 3, 1), taskJson(22, 3, 1)}),
                  groupJson(4, {taskJson(41, 9, 1, {rewardJson(1, 19, 50)})})});

    ASSERT_EQ(groupIds(dialog), (std::vector<int>{100, 1, 4})) << "group 2 emptied and gone";
    TaskGroup* finished = dialog->getGroupWidgets()[0];
    // Finished tasks keep the order of their groups and their order within each group.
    EXPECT_EQ(rowTids(finished), (std::vector<int>{11, 21, 22}));
    EXPECT_EQ(finished->getTitle()->getTitle()->getStringValue(), "Finished");
    EXPECT_EQ(finished->getTitle()->getIcon()->getTextureFile(), ResourceName::Image::TASK_UI_GROUP_ICON_COMPLETE);
    EXPECT_EQ(finished->getRows()[0]->getRewardButton()->getTitleText(), "Claim");
    EXPECT_TRUE(finished->getRows()[0]->getRewardButton()->isEnabled());
    EXPECT_FALSE(finished->getRows()[0]->getCheck()->isEnabled());

    TaskGroup* donation = dialog->getGroupWidgets()[2];
    ASSERT_EQ(rowTids(donation), std::vector<int>{41});
    TaskItemBase* donated = donation->getRows()[0];
    EXPECT_EQ(donated->getRewardButton()->getTitleText(), "Donate");
    ASSERT_NE(donated->getRewardPreview(), nullptr) << "a finished donation keeps its picture";
    // The wider offset of -130 belongs to the donation group; rows of other groups use -50.
    EXPECT_EQ(donated->getRewardPreview()->getPosition(),
              donated->getRewardButton()->getPosition() + engine::Point(-130.f, -2.f));

    // The candidates are each group's best task outside group 4; the top one is recommended.
    std::vector<int> candidates;
    for (const MemTaskItemInfo& task : dialog->getCandidates()) candidates.push_back(task.tid);
    // Tasks 11 and 12 tie at score 5, and 21 and 22 at 3; the earlier one wins each tie. Task 41
    // has the highest score, 9, but group 4 is left out. Group 2 still offers a candidate although
    // its block is gone.
    EXPECT_EQ(candidates, (std::vector<int>{11, 21}));
    EXPECT_TRUE(dialog->getRecommend()->isEnabled());
    EXPECT_EQ(dialog->getRecommend()->getItem()->getTask().tid, 11);

    // Stacked from the top: recommended block, then each block below the previous one.
    const float recommended = dialog->getRecommend()->getSize().height;
    // A block is a 60 high title plus 130 for each row: 450 for the three finished tasks, 190 for
    // a single row.
    EXPECT_FLOAT_EQ(finished->getSize().height, 60.f + 3 * 130.f);
    EXPECT_FLOAT_EQ(donation->getSize().height, 60.f + 130.f);
    // The three blocks add up to 450 + 190 + 190 = 830, on top of the recommended block.
    const float total = recommended + finished->getSize().height + dialog->getGroupWidgets()[1]->getSize().height +
                        donation->getSize().height;
    EXPECT_FLOAT_EQ(dialog->getScroll()->getInnerContainerSize().height, total);
    // Positions count upwards from the bottom of the inner container, so the top block sits at the
    // total minus its own height and the last one at 0.
    EXPECT_FLOAT_EQ(dialog->getRecommend()->getPositionY(), total - recommended);
    EXPECT_FLOAT_EQ(finished->getPositionY(), total - recommended - finished->getSize().height);
    EXPECT_FLOAT_EQ(donation->getPositionY(), 0.f);
    EXPECT_EQ(takeSignals(), std::vector<std::string>{"open_task_dialog"});
}

// Runs the same dealing on a recorded list from the fixture file. Here the recommended task, 31,
// isn't among the finished ones, so a recommendation need not be claimable.
TEST_F(TaskDialogTest, TheFixtureListDealsFinishedTasksAndRecommendsTheBestFirstTask) {
    TaskDialog* dialog = openTasks();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(feedFixture("tasks/replies.json", "taskList"), nullptr);
    ASSERT_EQ(groupIds(dialog), (std::vector<int>{100, 1, 3, 4}));
    EXPECT_EQ(rowTids(dialog->getGroupWidgets()[0]), (std::vector<int>{11, 21, 22}));
    EXPECT_EQ(rowTids(dialog->getGroupWidgets()[1]), std::vector<int>{12});
    ASSERT_NE(dialog->getGroupWidgets()[1]->getRows()[0]->getRewardPreview(), nullptr);
    EXPECT_EQ(dialog->getGroupWidgets()[1]->getRows()[0]->getRewardPreview()->getTextureFile(),
              ResourceName::Image::TASK_UI_REWARD_PREVIEW_BOX);
    // A finished task outside the donation group shows no reward picture.
    EXPECT_EQ(dialog->getGroupWidgets()[0]->getRows()[0]->getRewardPreview(), nullptr);
    TaskItemRecommend* recommended = dialog->getRecommend()->getItem();
    EXPECT_EQ(recommended->getTask().tid, 31);
    EXPECT_EQ(recommended->getRewardItems().size(), 3u);
}

// An empty list must leave no trace of a recommendation: the block is disabled and its height is
// 0, so it takes no room above the note.
TEST_F(TaskDialogTest, NoGroupsShowTheEmptyNoteUntilAListWithGroupsComes) {
    TaskDialog* dialog = openTasks();
    ASSERT_NE(dialog, nullptr);
    feedTaskList({});
    EmptyListViewPanel* empty = emptyPanel(dialog);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isEnabled());
    EXPECT_EQ(empty->getContentLabel()->getStringValue(), "No tasks");
    EXPECT_FALSE(dialog->getRecommend()->isEnabled()) << "no recommendation and no candidate";
    EXPECT_FLOAT_EQ(dialog->getRecommend()->getSize().height, 0.f);
    EXPECT_TRUE(dialog->getGroupWidgets().empty());

    // The list listener is one-shot: the next list is handed over as the next request would.
    dialog->onResponse(false, reply("Task", "getTaskInfoList",
                                    "{\"taskInfos\":" + groupsJson({groupJson(1, {taskJson(12, 1, 0)})}) + "}"));
    // The same panel object is kept and disabled, not replaced, when groups come back.
    EXPECT_EQ(emptyPanel(dialog), empty);
    EXPECT_FALSE(empty->isEnabled());
    EXPECT_EQ(groupIds(dialog), std::vector<int>{1});
    // The recommended block has to return at full scale after having been collapsed for the empty
    // list.
    EXPECT_FLOAT_EQ(dialog->getRecommend()->getScale(), 1.f);
}

// A single row is refreshed through all the cases, so each one also checks that the picture of the
// case before it is replaced or removed.
TEST_F(TaskDialogTest, RewardPictureFollowsKindAndStateAndTheRecommendedRowShowsThreeIcons) {
    struct Case {
        int state;
        int groupId;
        std::vector<std::string> rewards;
        const char* picture; // null: none
    };
    // With sort 1 type 19 and sort 2 type 42 together the box wins; with type 7 in place of 42 the
    // gold picture wins; type 7 alone gives the goods picture, and sort 1 type 3 gives none. State
    // 1 suppresses the picture in group 100 but not in group 4.
    const Case cases[] = {
        {0, 1, {rewardJson(1, 19, 9), rewardJson(2, 42, 1)}, ResourceName::Image::TASK_UI_REWARD_PREVIEW_BOX},
        {0, 1, {rewardJson(1, 19, 9), rewardJson(2, 7, 1)}, ResourceName::Image::TASK_UI_REWARD_PREVIEW_GOLD},
        {0, 2, {rewardJson(2, 7, 1)}, ResourceName::Image::TASK_UI_REWARD_PREVIEW_GOOD},
        {0, 1, {rewardJson(1, 3, 9)}, nullptr},
        {1, 100, {rewardJson(2, 42, 1)}, nullptr},
        {1, 4, {rewardJson(2, 16, 1)}, ResourceName::Image::TASK_UI_REWARD_PREVIEW_BOX},
    };
    TaskItemBase* row = TaskItemBase::create();
    ASSERT_NE(row, nullptr);
    for (const Case& c : cases) {
        MemTaskItemInfo task;
        task.decode(parseJson(taskJson(5, 1, c.state, c.rewards)));
        row->refresh(&task, c.groupId);
        if (!c.picture) {
            // The case before this one had a picture, so a null here also means the old one was
            // taken away.
            EXPECT_EQ(row->getRewardPreview(), nullptr) << c.state << " " << c.groupId;
            continue;
        }
        ASSERT_NE(row->getRewardPreview(), nullptr) << c.state << " " << c.groupId;
        EXPECT_EQ(row->getRewardPreview()->getTextureFile(), c.picture);
        // The picture shares the button's parent because its position is worked out from the
        // button's, in the same coordinates.
        EXPECT_EQ(row->getRewardPreview()->getParent(), row->getRewardButton()->getParent());
        const float dx = c.groupId == 4 ? -130.f : -50.f;
        EXPECT_EQ(row->getRewardPreview()->getPosition(), row->getRewardButton()->getPosition() + engine::Point(dx, -2.f));
    }

    TaskItemRecommend* recommended = TaskItemRecommend::create();
    ASSERT_NE(recommended, nullptr);
    MemTaskItemInfo task;
    std::vector<std::string> five;
    // Counts run from 1000 to 1004, so each icon can be traced back to its reward.
    for (int i = 0; i < 5; ++i) five.push_back(rewardJson(2, 42, 1000 + i));
    task.decode(parseJson(taskJson(6, 1, 0, five)));
    recommended->refresh(&task, 0);
    // Five rewards are cut to the first three.
    ASSERT_EQ(recommended->getRewardItems().size(), 3u);
    // A plain unfinished row would show the box for these rewards; the recommended row shows icons
    // in its place.
    EXPECT_EQ(recommended->getRewardPreview(), nullptr);
    const float w = recommended->getRewardItems()[0]->getSize().width;
    for (int b = 0; b < 3; ++b) {
        // Icons stand side by side from x -200: the third is at 2 * w - 200.
        EXPECT_EQ(recommended->getRewardItems()[b]->getPosition(), engine::Point(b * w - 200.f, -72.f));
        EXPECT_EQ(recommended->getRewardItems()[b]->getCount()->getStringValue(), "1,00" + std::to_string(b));
    }
    // Shrinking the list and refreshing again checks that the surplus icons are removed.
    task.rewardList.resize(1);
    recommended->refresh(&task, 0);
    EXPECT_EQ(recommended->getRewardItems().size(), 1u);
}

// Separates two orderings, the full sort of a list that came through the dialog and the smaller
// change the block makes itself, then checks partial loading and the row that completes it.
TEST_F(TaskDialogTest, BlocksShowEveryRowAndTheLoadMoreRowOnlyWhenFewerAreLoaded) {
    TaskDialog* dialog = openTasks();
    ASSERT_NE(dialog, nullptr);
    feedTaskList({groupJson(1, {taskJson(11, 1, 0), taskJson(12, 7, 0), taskJson(13, 7, 0)})});
    TaskGroup* block = dialog->getGroupWidgets().at(0);
    // Scores are 1, 7 and 7. Tasks 12 and 13 tie and keep the order they were sent in.
    EXPECT_EQ(rowTids(block), (std::vector<int>{12, 13, 11})) << "sorted by score";
    EXPECT_EQ(block->getLoadMore(), nullptr);

    // The block itself only brings the first best-scored task to the front.
    MemTaskGroupInfo group;
    group.id = 1;
    for (int tid : {11, 12, 13}) {
        MemTaskItemInfo task;
        task.tid = tid;
        // The same scores as above, but handed straight to the block in the order 11, 12, 13.
        task.score = tid == 11 ? 1 : 7;
        group.taskDetailList.push_back(task);
    }
    block->prepareShow(group);
    // Task 12, the first with score 7, moves to the front, while 13 stays behind 11 despite its
    // higher score. A caller that wants a fully sorted block has to sort before prepareShow.
    EXPECT_EQ(rowTids(block), (std::vector<int>{12, 11, 13}));

    // One row of three is loaded, so the load-more row appears below it.
    block->loadItem(1);
    EXPECT_EQ(rowTids(block), std::vector<int>{12});
    ASSERT_NE(block->getLoadMore(), nullptr);
    // Title 60, one row 130 and the load-more row 70 make 260.
    EXPECT_FLOAT_EQ(block->getSize().height, 60.f + 130.f + 70.f);
    EXPECT_EQ(block->getLoadMore()->getPosition(), engine::Point(0.f, 0.f));
    // One tap loads everything that is left, keeps the order and removes the load-more row.
    tapWidget(block->getLoadMore());
    EXPECT_EQ(rowTids(block), (std::vector<int>{12, 11, 13}));
    EXPECT_EQ(block->getLoadMore(), nullptr);
    // The dialog must lay itself out again when a block grows after the list was drawn. The inner
    // container never gets lower than 1000 here, even if the blocks need less.
    EXPECT_FLOAT_EQ(dialog->getScroll()->getInnerContainerSize().height,
                    std::max(1000.f, dialog->getRecommend()->getSize().height + block->getSize().height));
}

// The first reward of a pair is followed by four spaces and the second by a line break. With three
// rewards the last one opens a new line and so keeps its trailing spaces, which the expected text
// must include.
TEST_F(TaskDialogTest, RewardToastPutsTwoRewardsOnALine) {
    std::vector<MemTaskDetailRewardInfo> rewards(3);
    const char* names[] = {"Wood", "Gold", "Iron"};
    const int counts[] = {1200, 5, 3};
    for (int i = 0; i < 3; ++i) {
        rewards[i].name = names[i];
        rewards[i].count = counts[i];
    }
    EXPECT_EQ(TaskDialog::rewardToastText(rewards), "Rewards\nWood x 1,200    Gold x 5\nIron x 3    ");
}

// Walks a claim from the row to the redrawn list: detail request, claim request, then a reply
// whose groups replace the stored ones and whose rewards fill the toast.
TEST_F(TaskDialogTest, AClaimSendsTheRewardRequestAndRedrawsFromTheStoreWithItsToast) {
    TaskDialog* dialog = openTasks();
    ASSERT_NE(dialog, nullptr);
    feedTaskList({groupJson(1, {taskJson(11, 5, 1), taskJson(12, 5, 0)})});
    sent->take();
    takeSignals();
    // Starts recording after the first list has been fed, so only events from the claim are
    // counted at the end.
    EventRecorder events(bus());
    events.listen({TaskCountChanged});

    // The row's background opens its detail with the group it is shown in, outside the guide.
    TaskItemBase* row = dialog->getGroupWidgets().at(0)->getRows().at(0);
    GuideManager::getInstance()->setGuideState(true);
    row->onButtonClick(row->getBack(), TouchEventType::ENDED);
    EXPECT_EQ(view()->getDialog(TaskDetailDialog::kDialogType), nullptr);
    // The guide manager is shared through getInstance(), so the state is put back before the same
    // tap is tried again.
    GuideManager::getInstance()->setGuideState(false);
    row->onButtonClick(row->getBack(), TouchEventType::ENDED);
    auto* detail = dynamic_cast<TaskDetailDialog*>(view()->getDialog(TaskDetailDialog::kDialogType));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getTid(), 11);
    // Task 11 was sent in group 1 but is finished, so its row stands in block 100 and hands that
    // id on.
    EXPECT_EQ(detail->getGroupId(), 100);
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Task.getTaskDetail {\"tid\":11}"});
    // Closes the detail so that the claim below starts from the row with just the task dialog
    // open.
    view()->removeDialog(detail);

    // The claim button asks for the detail first; without goods to consume the dialog claims.
    row->onButtonClick(row->getRewardButton(), TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Task.getTaskDetail {\"tid\":11}"});
    // The goal has reduce 0, so the claim goes out as soon as this reply arrives, without a
    // warning.
    reply("Task", "getTaskDetail", detailJson(11, 1, {goalJson(1, 0)}));
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Task.getReward {\"tid\":11}"});
    EXPECT_EQ(takeSignals(), std::vector<std::string>{"touch_get_reward_button"});

    reply("Task", "getReward",
          "{\"taskInfos\":" + groupsJson({groupJson(1, {taskJson(12, 5, 0), taskJson(13, 2, 0)})}) +
              ",\"rewardList\":[" + rewardJson(1, 3, 1500, "Wood") + "]}");
    // The store now holds tasks 12 and 13 in place of 11 and 12.
    EXPECT_EQ(DataManager::getInstance()->getTaskInfos()->taskInfos.front().taskDetailList.size(), 2u);
    // Neither of the new tasks is finished, so block 100 is gone.
    EXPECT_EQ(groupIds(dialog), std::vector<int>{1});
    EXPECT_EQ(rowTids(dialog->getGroupWidgets()[0]), (std::vector<int>{12, 13}));
    const auto& shown = ToastManager::getInstance()->getToasts();
    ASSERT_FALSE(shown.empty());
    // A single reward opens a line, hence the four trailing spaces.
    EXPECT_EQ(shown.front()->getTextLabel()->getStringValue(), "Rewards\nWood x 1,500    ");
    EXPECT_EQ(events.take().size(), 1u);
}

// Three bodies lack an array directly under "taskInfos": the member is absent, is an object with
// the array one level deeper, or is a number. The stored groups must survive each of them, while
// the dialog draws its empty state.
TEST_F(TaskDialogTest, AClaimReplyWithoutATaskArrayLeavesTheStoreAndShowsTheEmptyNote) {
    for (const char* members : {"{}", "{\"taskInfos\":{\"taskInfos\":[]}}", "{\"taskInfos\":7}"}) {
        TaskDialog* dialog = openTasks();
        ASSERT_NE(dialog, nullptr);
        feedTaskList({groupJson(1, {taskJson(11, 5, 1)})});
        // Claims directly on the dialog, which skips the detail request a row would make first.
        dialog->getReward(11);
        reply("Task", "getReward", members);
        const auto& groups = DataManager::getInstance()->getTaskInfos()->taskInfos;
        ASSERT_EQ(groups.size(), 1u) << members;
        EXPECT_EQ(groups.front().taskDetailList.front().tid, 11) << members;
        // The note shows although the store still holds task 11: what is drawn here follows the
        // reply, not the store.
        ASSERT_NE(emptyPanel(dialog), nullptr) << members;
        EXPECT_TRUE(emptyPanel(dialog)->isEnabled()) << members;
        view()->removeAllDialogs();
        step();
    }
}

// Twelve rows make a block of 60 + 12 * 130 = 1620, enough to scroll through.
TEST_F(TaskDialogTest, ScrollsToTheTopOnItsEventAndSignalsTheGuideWhenItCloses) {
    TaskDialog* dialog = openTasks();
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> tasks;
    for (int i = 0; i < 12; ++i) tasks.push_back(taskJson(20 + i, 1, 0));
    feedTaskList({groupJson(1, tasks)});
    EXPECT_FALSE(dialog->getScroll()->isBounceEnabled());
    // Starts from the far end, so the event has a distance to cover.
    dialog->getScroll()->jumpToBottom();
    bus()->trigger(ScrollListToTop);
    // The event starts an animated scroll, not a jump; it has to be over within the half second
    // stepped next.
    EXPECT_TRUE(dialog->getScroll()->isAutoScrolling());
    stepFor(0.5);
    EXPECT_FALSE(dialog->getScroll()->isAutoScrolling());
    // At the top the container's y is the view height minus the inner height: content 1620 high in
    // a view of 1000 would rest at -620.
    EXPECT_FLOAT_EQ(dialog->getScroll()->getInnerContainer()->getPositionY(),
                    dialog->getScroll()->getSize().height - dialog->getScroll()->getInnerContainerSize().height);

    // Drops the opening signal, so just the two closing ones are compared, in their order.
    takeSignals();
    dialog->hideDialog();
    stepFor(0.6);
    EXPECT_EQ(takeSignals(), (std::vector<std::string>{"touch_close_task_button", "close_task_dialog"}));
    EXPECT_EQ(view()->getDialog(TaskDialog::kDialogType), nullptr);
}

} // namespace
} // namespace varnhelm::test
