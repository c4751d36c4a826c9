/*
 * Checks how task replies become groups of tasks and in which order those tasks end up. Decoding a
 * group copies its name into each task and sorts the list by score, so the tests compare tid
 * sequences with the order in the reply. Group names follow rules of their own: a refresh and the
 * sort leave them where they are, while a copy takes them along. Recommendations have a separate
 * comparison that also settles ties.
 */
#include "Model/TaskRecords.h"
#include "RecordCaseTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using recordtable::parse;
using recordtable::recordCase;
using recordtable::text;

const recordtable::RecordCase kTaskRecords[] = {
    recordCase<MemTaskInfos>("task", "MemTaskInfos").empties({"taskInfos"}),
    recordCase<MemTaskGroupInfo>("task", "MemTaskGroupInfo").empties({"taskDetailList"}),
    recordCase<MemTaskItemInfo>("task", "MemTaskItemInfo"),
    recordCase<MemTaskDetail>("task", "MemTaskDetail"),
    recordCase<MemTaskDetailCfgTask>("task", "MemTaskDetailCfgTask"),
    recordCase<MemTaskDetailGoalInfo>("task", "MemTaskDetailGoalInfo"),
    recordCase<MemTaskDetailRewardInfo>("task", "MemTaskDetailRewardInfo"),
    recordCase<MemRecommendTask>("task", "MemRecommendTask"),
    recordCase<MemTargetGoal>("task", "MemTargetGoal"),
};
VH_RECORD_TABLE(TaskRecords, kTaskRecords);

// Reduces a list to its tids, so that an order can be compared in one step and a failure prints
// the whole sequence.
std::vector<int> tids(const std::list<MemTaskItemInfo>& tasks)
{
    std::vector<int> out;
    for (const MemTaskItemInfo& t : tasks)
        out.push_back(t.tid);
    return out;
}

// Builds one group as JSON text. tasks must already be a JSON array, and name is inserted without
// escaping.
std::string group(const std::string& name, const std::string& tasks)
{
    return R"({"taskGroup":{"id":2,"name":")" + name + R"(","description":"d"},"taskDetailList":)" + tasks + "}";
}

// Both reply shapes must give the same encoded record. The last group comes out as 3, 2 because
// tid 3 has score 8 and tid 2 has score 1, so sorting happens on this path too.
TEST(TaskRecords, TaskListIsTheSameFromABareArrayAndFromTaskInfos)
{
    const std::string groups = "[" + group("Build", R"([{"tid":1,"score":3}])") + "," +
                               group("War", R"([{"tid":2,"score":1},{"tid":3,"score":8}])") + "]";
    MemTaskInfos fromArray;
    fromArray.decode(parse(groups));
    MemTaskInfos fromObject;
    fromObject.decode(parse(R"({"taskInfos":)" + groups + "}"));
    ASSERT_EQ(fromArray.taskInfos.size(), 2u);
    EXPECT_EQ(text(recordtable::encoded(fromArray)), text(recordtable::encoded(fromObject)));
    EXPECT_EQ(tids(fromArray.taskInfos.back().taskDetailList), (std::vector<int>{3, 2}));

    fromObject.decode(parse(R"({"other":[]})"));
    EXPECT_TRUE(fromObject.taskInfos.empty()); // a second decode empties the list
}

// The name stands once in the reply, under taskGroup, and decode has to hand it to each task, as
// the task objects do not contain it.
TEST(TaskRecords, EveryTaskCarriesItsGroupName)
{
    MemTaskGroupInfo info;
    info.decode(parse(group("Build", R"([{"tid":1},{"tid":2},{"tid":3}])")));
    EXPECT_EQ(info.name, "Build");
    EXPECT_EQ(info.id, 2);
    ASSERT_EQ(info.taskDetailList.size(), 3u);
    for (const MemTaskItemInfo& task : info.taskDetailList)
        EXPECT_EQ(task.groupName, "Build");
}

// refresh takes tid, score and rewards but leaves groupName, which a task gets from its group and
// not from its own JSON. Copy construction and assignment carry it.
TEST(TaskRecords, RefreshOfTaskKeepsItsGroupNameWhileCopiesCarryIt)
{
    MemTaskItemInfo held;
    held.groupName = "Build";
    MemTaskItemInfo reply;
    reply.decode(parse(R"({"tid":9,"score":4,"rewardList":[{"type":1,"count":5}]})"));
    reply.groupName = "War";
    held.refresh(reply);
    EXPECT_EQ(held.groupName, "Build");
    EXPECT_EQ(held.tid, 9);
    ASSERT_EQ(held.rewardList.size(), 1u);
    MemTaskItemInfo copy(reply);
    EXPECT_EQ(copy.groupName, "War");
    copy = held;
    EXPECT_EQ(copy.groupName, "Build");
}

// Equal scores need a stable sort: 3, 9, 5, 9 gives tids 2, 4, 3, 1, with 2 still before 4. The
// row with both int limits would go wrong if scores were compared by subtraction, which overflows.
// A missing score counts as 0.
TEST(TaskRecords, GroupSortPutsHigherScoresFirstAndKeepsEqualScoresInTheReplysOrder)
{
    const struct {
        const char* tasks;
        std::vector<int> order;
    } cases[] = {
        {R"([{"tid":1,"score":3},{"tid":2,"score":9},{"tid":3,"score":5},{"tid":4,"score":9}])", {2, 4, 3, 1}},
        {R"([{"tid":1,"score":5},{"tid":2,"score":5},{"tid":3,"score":9}])", {3, 1, 2}},
        {R"([{"tid":1,"score":5},{"tid":2,"score":1},{"tid":3,"score":5},{"tid":4,"score":1}])", {1, 3, 2, 4}},
        {R"([{"tid":1,"score":-2147483648},{"tid":2,"score":2147483647},{"tid":3,"score":0}])", {2, 3, 1}},
        {R"([{"tid":1},{"tid":2},{"tid":3}])", {1, 2, 3}},
        {R"([{"tid":1,"score":-1},{"tid":2,"score":0}])", {2, 1}},
        {R"([{"tid":1,"score":2}])", {1}},
        {"[]", {}},
    };
    for (const auto& c : cases) {
        MemTaskGroupInfo info;
        info.decode(parse(group("G", c.tasks)));
        EXPECT_EQ(tids(info.taskDetailList), c.order) << c.tasks;
    }
}

// The sort moves the task data but not the group names. Scores 1, 7, 4 give tids 2, 3, 1, while
// the names still read a, b, c by position. Within one decoded group this does not show, since its
// tasks share one name.
TEST(TaskRecords, SortedPositionsKeepTheirGroupNames)
{
    std::list<MemTaskItemInfo> tasks(3);
    const int scores[] = {1, 7, 4};
    const char* const names[] = {"a", "b", "c"};
    int i = 0;
    for (MemTaskItemInfo& t : tasks) {
        t.tid = i + 1;
        t.score = scores[i];
        t.groupName = names[i];
        ++i;
    }
    sortTaskItemsByScore(tasks);
    EXPECT_EQ(tids(tasks), (std::vector<int>{2, 3, 1}));
    std::vector<std::string> groupNames;
    for (const MemTaskItemInfo& t : tasks)
        groupNames.push_back(t.groupName);
    EXPECT_EQ(groupNames, (std::vector<std::string>{"a", "b", "c"}));
}

// std::sort does not keep the order of equal elements, so the tid has to settle ties: scores 5, 9,
// 9 give tids 3, 2, 1.
TEST(TaskRecords, RecommendationsSortByScoreThenHigherTid)
{
    std::vector<MemRecommendTask> tasks(3);
    const int scores[] = {5, 9, 9};
    for (int i = 0; i < 3; ++i) {
        tasks[i].score = scores[i];
        tasks[i].tid = i + 1;
    }
    std::sort(tasks.begin(), tasks.end(), MemRecommendTask::sort);
    EXPECT_EQ(tasks[0].tid, 3);
    EXPECT_EQ(tasks[1].tid, 2);
    EXPECT_EQ(tasks[2].tid, 1);
    // std::sort needs a strict ordering, in which an element never comes before itself.
    EXPECT_FALSE(MemRecommendTask::sort(tasks[0], tasks[0]));
}

} // namespace
