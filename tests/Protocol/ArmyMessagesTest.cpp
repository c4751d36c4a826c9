/*
 * Checks the army draft and dismissal messages in both directions: requests are compared with the
 * JSON they should send, and replies from army_replies.json are decoded by a factory over a
 * registry built for this module alone. The ArmyDumps tests go one step further, calling dump() on
 * the decoded reply and reading the debug file back. A DumpDirectory must exist before a reply is
 * dispatched, since its constructor picks the scratch directory and turns the dumps on.
 */
#include "CatalogueCases.h"
#include "Protocol/ArmyMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol::Army;
using catalogue::request;

const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

TEST(ArmyMessages, RequestsTravelWithTheirFields)
{
    cattest::checkRequests({
        {request<StartDraftQueueRequest>(1002, 3, 4, 5, 100),
         R"({"action":"startDraftQueue","cityId":1002,"sid":5,"soldierCount":100,"type":"Army","x":3,"y":4})"},
        {request<DraftQueueImmediatelyRequest>(1002, 3, 4, 6, 20),
         R"({"action":"draftQueueImmediately","cityId":1002,"sid":6,"soldierCount":20,"type":"Army","x":3,"y":4})"},
        {request<DissolveSoldierRequest>(37250, 1, 2, 12, 1),
         R"({"action":"dissolveSoldier","cityId":37250,"sid":12,"soldierCount":1,"type":"Army","x":1,"y":2})"},
        {request<StopDraftQueueRequest>(1002, 3, 4, 77),
         R"({"action":"stopDraftQueue","cityId":1002,"qid":77,"type":"Army","x":3,"y":4})"},
    });
}

// The registry must hold these four pairs and no more, so a newly registered army reply fails here
// until its pair is added.
TEST(ArmyMessages, FactoryKnowsEveryReply)
{
    catalogue::expectPairs(*g_registry, {
        {"Army", "startDraftQueue", typeid(StartDraftQueueRespons)},
        {"Army", "draftQueueImmediately", typeid(DraftQueueImmediatelyRespons)},
        {"Army", "dissolveSoldier", typeid(DissolveSoldierRespons)},
        {"Army", "stopDraftQueue", typeid(StopDraftQueueRespons)},
    });
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

TEST(ArmyMessages, ImmediateDraftKeepsWholeReplyBesideGoldAndName)
{
    const Json::Value replies = catalogue::loadReplies("army_replies.json");
    auto r = catalogue::responseOf<DraftQueueImmediatelyRespons>(*g_registry, replies["draftQueueImmediately"]);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->money, 1450);
    EXPECT_EQ(r->soldierName, "Spearman");
    // responseOf decodes a copy, so replies still holds the untouched JSON to compare with.
    EXPECT_EQ(r->data, replies["draftQueueImmediately"]);
    EXPECT_EQ(r->data["soldier"]["count"].asInt(), 300);
}

struct DumpCase {
    const char* reply;
    const char* file;
};

class ArmyDumps : public ::testing::Test {
protected:
    // A reply that makes no message ends only this helper; the test is marked failed but runs on.
    void dispatch(const Json::Value& reply)
    {
        AppMessageFactory factory(*g_registry);
        Json::Value copy(reply);
        std::shared_ptr<AppMessage> m = factory.createFromValue(copy);
        ASSERT_NE(m, nullptr);
        m->dump();
    }

    const Json::Value replies = catalogue::loadReplies("army_replies.json");
};

TEST_F(ArmyDumps, EachReplyWritesItsOwnFileWhileDumpsAreOn)
{
    const DumpCase cases[] = {
        {"startDraftQueue", "StartDraftQueueRespons.txt"},
        {"draftQueueImmediately", "DraftQueueImmediatelyRespons.txt"},
        {"dissolveSoldier", "DissolveSoldierRespons.txt"},
        {"stopDraftQueue", "StopDraftQueueRespons.txt"},
    };
    // One directory serves the whole loop, which works because the four classes write to four
    // different names.
    catalogue::DumpDirectory dumps;
    for (const DumpCase& c : cases) {
        dispatch(replies[c.reply]);
        ASSERT_TRUE(dumps.exists(c.file)) << c.file;
        EXPECT_EQ(dumps.read(c.file)["action"], replies[c.reply]["action"]) << c.file;
    }
}

TEST_F(ArmyDumps, FileHoldsOnlyTheLastReplyWithCredentialsBlanked)
{
    catalogue::DumpDirectory dumps;
    // Both replies make a StartDraftQueueRespons and so share one file; qid 8 must come from the
    // second, which shows that the file is replaced.
    dispatch(replies["startDraftQueue"]);
    dispatch(replies["startDraftQueueAgain"]);
    EXPECT_EQ(dumps.read("StartDraftQueueRespons.txt")["queue"]["qid"].asInt(), 8);

    dispatch(replies["dissolveSoldier"]);
    const Json::Value written = dumps.read("DissolveSoldierRespons.txt");
    // The blanking has to reach nested objects: passport sits directly in user, email one level
    // deeper in profile, while the name beside it stays Ann.
    EXPECT_EQ(written["user"]["passport"].asString(), "");
    EXPECT_EQ(written["user"]["profile"]["email"].asString(), "");
    EXPECT_EQ(written["user"]["profile"]["name"].asString(), "Ann");
}

TEST_F(ArmyDumps, NothingIsWrittenWhileDumpsAreOff)
{
    {
        catalogue::DumpDirectory dumps;
        // This must follow the construction of dumps, which switches the dumps on.
        Protocol::DebugDump::setEnabled(false);
        dispatch(replies["stopDraftQueue"]);
        EXPECT_FALSE(dumps.exists("StopDraftQueueRespons.txt"));
    }
}

} // namespace
