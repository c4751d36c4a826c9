/*
 * Checks the Wall messages in both directions. Requests are built and compared with the JSON text
 * expected on the wire, while replies are loaded from wall_replies.json and decoded through a
 * registry that registerMessages has filled. The reply tests share that registry, so a type and
 * action pair missing from it shows up in the pair list as well as in decoding. The last test
 * dumps each decoded reply and expects no file from it.
 */
#include "CatalogueCases.h"
#include "Protocol/WallMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol::Wall;
using catalogue::request;

const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

TEST(WallMessages, RequestsTravelWithTheirFields)
{
    // The arguments go in as city, did and count, while the expected text has its keys in
    // alphabetical order: (1002, 2, 40) becomes cityId 1002, did 2 and defenceCount 40. The values
    // differ within a case, so swapped arguments would be noticed.
    cattest::checkRequests({
        {request<StartReinforceQueueRequest>(1002, 2, 40),
         R"({"action":"startReinforceQueue","cityId":1002,"defenceCount":40,"did":2,"type":"Wall"})"},
        {request<ReinforceQueueImmediatelyRequest>(1002, 5, 3),
         R"({"action":"reinforceQueueImmediately","cityId":1002,"defenceCount":3,"did":5,"type":"Wall"})"},
        {request<DissolveDefenceRequest>(2003, 1, 9),
         R"({"action":"dissolveDefence","cityId":2003,"defenceCount":9,"did":1,"type":"Wall"})"},
        {request<StopReinforceQueueRequest>(1002, 31),
         R"({"action":"stopReinforceQueue","cityId":1002,"qid":31,"type":"Wall"})"},
    });
}

TEST(WallMessages, FactoryKnowsEveryReply)
{
    catalogue::expectPairs(*g_registry, {
        {"Wall", "startReinforceQueue", typeid(StartReinforceQueueRespons)},
        {"Wall", "reinforceQueueImmediately", typeid(ReinforceQueueImmediatelyRespons)},
        {"Wall", "dissolveDefence", typeid(DissolveDefenceRespons)},
        {"Wall", "stopReinforceQueue", typeid(StopReinforceQueueRespons)},
    });
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

TEST(WallMessages, RepliesKeepTheWholeReply)
{
    const Json::Value replies = catalogue::loadReplies("wall_replies.json");
    auto now = catalogue::responseOf<ReinforceQueueImmediatelyRespons>(*g_registry, replies["reinforceQueueImmediately"]);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->money, 880);
    EXPECT_EQ(now->defenceName, "Rolling log");
    // The whole reply must stay in data, since the checks below reach nested keys such as
    // queue.qid through it.
    EXPECT_EQ(now->data, replies["reinforceQueueImmediately"]);

    auto start = catalogue::responseOf<StartReinforceQueueRespons>(*g_registry, replies["startReinforceQueue"]);
    auto dissolve = catalogue::responseOf<DissolveDefenceRespons>(*g_registry, replies["dissolveDefence"]);
    auto stop = catalogue::responseOf<StopReinforceQueueRespons>(*g_registry, replies["stopReinforceQueue"]);
    ASSERT_TRUE(start && dissolve && stop);
    EXPECT_EQ(start->data["queue"]["qid"].asInt(), 3);
    EXPECT_EQ(dissolve->data["defence"]["count"].asInt(), 5);
    EXPECT_EQ(stop->data["qid"].asInt(), 3);
}

TEST(WallMessages, RepliesWriteNoDebugFile)
{
    const Json::Value replies = catalogue::loadReplies("wall_replies.json");
    catalogue::DumpDirectory dumps;
    for (const char* name : {"startReinforceQueue", "reinforceQueueImmediately", "dissolveDefence", "stopReinforceQueue"}) {
        AppMessageFactory factory(*g_registry);
        // replies is const, so the factory gets a copy of its own and nothing it does to that
        // value reaches the loaded fixture.
        Json::Value copy(replies[name]);
        std::shared_ptr<AppMessage> m = factory.createFromValue(copy);
        ASSERT_NE(m, nullptr) << name;
        m->dump();
    }
    for (const char* file : {"StartReinforceQueueRespons.txt", "ReinforceQueueImmediatelyRespons.txt",
                             "DissolveDefenceRespons.txt", "StopReinforceQueueRespons.txt"})
        EXPECT_FALSE(dumps.exists(file)) << file;
}

} // namespace
