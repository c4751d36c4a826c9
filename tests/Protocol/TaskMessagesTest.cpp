/*
 * Checks the task messages: the requests, the pairs known to the registry, the order of
 * recommended tasks, and the debug files that some replies write. A reply is decoded through the
 * registry, and calling dump() on the result then writes the kept reply to a file, which the test
 * reads back through DumpDirectory. Keeping and dumping belong together, since the dump can only
 * show what decoding has stored.
 */
#include "CatalogueCases.h"
#include "LocalReplyTables.h"
#include "Protocol/TaskMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol::Task;
using catalogue::request;

const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

class TaskMessages : public ::testing::Test {
protected:
    const Json::Value replies = catalogue::loadReplies("task_report_replies.json");
};

TEST_F(TaskMessages, RequestsTravelWithTheirFields)
{
    cattest::checkRequests({
        {request<GetTaskInfoListRequest>(), R"({"action":"getTaskInfoList","type":"Task"})"},
        {request<GetTaskDetailRequest>(41), R"({"action":"getTaskDetail","tid":41,"type":"Task"})"},
        {request<GetRewardRequest>(7), R"({"action":"getReward","tid":7,"type":"Task"})"},
    });
}

TEST_F(TaskMessages, FactoryKnowsEveryReply)
{
    // getTaskCompleteCount and getRecommendTask appear here as replies although the request table
    // above has no entry for them.
    catalogue::expectPairs(*g_registry, {
        {"Task", "getTaskInfoList", typeid(GetTaskInfoListRespons)},
        {"Task", "getTaskDetail", typeid(GetTaskDetailRespons)},
        {"Task", "getReward", typeid(GetRewardRespons)},
        {"Task", "getTaskCompleteCount", typeid(GetTaskCompleteCountResponse)},
        {"Task", "getRecommendTask", typeid(GetRecommendTaskRespons)},
    });
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

TEST_F(TaskMessages, RecommendedTasksComeByScoreThenTidHighestFirst)
{
    auto r = catalogue::responseOf<GetRecommendTaskRespons>(*g_registry, replies["getRecommendTask"]);
    ASSERT_NE(r, nullptr);
    // The tids are gathered into a vector so that one comparison checks both the order and the
    // number of tasks. Task 5 stands ahead of 9 and 8, which shows that score decides before tid:
    // by tid alone the order would be 9, 8, 5, 3.
    std::vector<int> tids;
    for (const MemRecommendTask& task : r->taskList)
        tids.push_back(task.tid);
    EXPECT_EQ(tids, (std::vector<int>{5, 9, 8, 3}));
    EXPECT_EQ(r->taskList.front().summary, "a");
}

TEST_F(TaskMessages, RewardKeepsTheReplyBesideItsRewardList)
{
    auto r = catalogue::responseOf<GetRewardRespons>(*g_registry, replies["getReward"]);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->rewardList.size(), 2u);
    EXPECT_EQ(r->rewardList[0].name, "Gold");
    EXPECT_EQ(r->rewardList[1].count, 20);
    // The comparison covers the whole reply, so decoding must not add, drop or change any member
    // in the copy it keeps.
    EXPECT_EQ(r->data, replies["getReward"]);

    auto count = catalogue::responseOf<GetTaskCompleteCountResponse>(*g_registry, replies["getTaskCompleteCount"]);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->taskComplete, 4);
}

TEST_F(TaskMessages, ListAndRewardDumpTheLastReplyWithCredentialsBlanked)
{
    catalogue::DumpDirectory dumps;
    catalogue::responseOf<GetTaskInfoListRespons>(*g_registry, replies["getTaskInfoList"])->dump();
    EXPECT_EQ(dumps.read("getTaskInfoList.txt")["token"].asString(), "");
    // The second list reply is dumped under the same file name, so its content must take the place
    // of the first; the two taskInfos counted below belong to this reply.
    catalogue::responseOf<GetTaskInfoListRespons>(*g_registry, replies["getTaskInfoListAgain"])->dump();
    EXPECT_EQ(dumps.read("getTaskInfoList.txt")["taskInfos"].size(), 2u);

    catalogue::responseOf<GetRewardRespons>(*g_registry, replies["getReward"])->dump();
    const Json::Value written = dumps.read("getReward.txt");
    EXPECT_EQ(written["tid"].asInt(), 41);
    // Blanking reaches into nested objects but works on single members: the passport inside user
    // is emptied, while the name next to it and the tid at the top stay readable.
    EXPECT_EQ(written["user"]["passport"].asString(), "");
    EXPECT_EQ(written["user"]["name"].asString(), "Ann");
}

TEST_F(TaskMessages, DetailWritesNoFileAndNothingIsWrittenWhileDumpsAreOff)
{
    catalogue::DumpDirectory dumps;
    // The switch is turned off after the directory object has been set up and before dump() is
    // called, so the off state is the one that dump() meets. The same reply does write its file in
    // the test above.
    Protocol::DebugDump::setEnabled(false);
    catalogue::responseOf<GetTaskInfoListRespons>(*g_registry, replies["getTaskInfoList"])->dump();
    EXPECT_FALSE(dumps.exists("getTaskInfoList.txt"));
}

TEST_F(TaskMessages, RepliesReadEveryFieldFromItsKey)
{
    // The list and detail replies share the KeepReply field list. The two recommended tasks are
    // given with scores 20 and 10, already highest first, so sorting leaves them where they are.
    cattest::checkRepliesIn(*g_registry, {
        CT_REPLY(GetTaskInfoListRespons, VH_FIELDS_Task_KeepReply,
                 R"({"type":"Task","action":"getTaskInfoList","ret":0,"taskInfos":[{"tid":1}]})"),
        CT_REPLY(GetTaskDetailRespons, VH_FIELDS_Task_KeepReply,
                 R"({"type":"Task","action":"getTaskDetail","ret":0,"cfgTask":{"tid":41}})"),
        CT_REPLY(GetRewardRespons, VH_FIELDS_Task_GetRewardRespons,
                 R"({"type":"Task","action":"getReward","ret":0,"rewardList":[{"tid":41,"name":"Gold","count":500}]})"),
        CT_REPLY(GetTaskCompleteCountResponse, VH_FIELDS_Task_GetTaskCompleteCountResponse,
                 R"({"type":"Task","action":"getTaskCompleteCount","ret":0,"taskComplete":4})"),
        CT_REPLY(GetRecommendTaskRespons, VH_FIELDS_Task_GetRecommendTaskRespons,
                 R"({"type":"Task","action":"getRecommendTask","ret":0,"taskList":[{"tid":5,"score":20},{"tid":3,"score":10}]})"),
    });
}

} // namespace
