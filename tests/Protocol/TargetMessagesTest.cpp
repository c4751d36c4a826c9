/*
 * Checks the target list and target reward messages, with most of the weight on how a reply's
 * rewards are sorted into goods and resources. Replies are decoded either through the registry,
 * which picks the class, or directly into one object that is used twice to show that nothing is
 * left over from the first reply.
 */
#include "CatalogueCases.h"
#include "Protocol/TargetMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol::Target;
using catalogue::request;

const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

TEST(TargetMessages, RequestsCarryOnlyTheirPair)
{
    cattest::checkRequests({
        {request<GetTargetListRequest>(), R"({"action":"getTargetList","type":"Target"})"},
        {request<GetTargetRewardRequest>(), R"({"action":"getTargetReward","type":"Target"})"},
    });
}

TEST(TargetMessages, FactoryKnowsEveryReply)
{
    catalogue::expectPairs(*g_registry, {
        {"Target", "getTargetList", typeid(GetTargetListResponse)},
        {"Target", "getTargetReward", typeid(GetTargetRewardResponse)},
    });
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

// The suite name differs from TargetMessages because GoogleTest does not let TEST and TEST_F share
// a suite. The tests above therefore run without loading the reply file.
class TargetReplies : public ::testing::Test {
protected:
    const Json::Value replies = catalogue::loadReplies("target_replies.json");
};

TEST_F(TargetReplies, RewardsGoToGoodsOrResourcesByWhatTheyHold)
{
    auto r = catalogue::responseOf<GetTargetListResponse>(*g_registry, replies["getTargetList"]);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->targetList.size(), 2u);
    EXPECT_EQ(r->targetList[0].currentValue, 2);
    EXPECT_EQ(r->targetList[1].description, "Build a wall");
    EXPECT_EQ(r->getReward, 1);

    // The element with both goes to the goods only; the one with neither is skipped.
    ASSERT_EQ(r->rewardList.goods.size(), 2u);
    EXPECT_EQ(r->rewardList.goods[0].gid, 12);
    EXPECT_EQ(r->rewardList.goods[1].gid, 24);
    ASSERT_EQ(r->rewardList.resources.size(), 2u);
    EXPECT_EQ(r->rewardList.resources[0].type, 1);
    EXPECT_EQ(r->rewardList.resources[0].count, 5000);
    EXPECT_EQ(r->rewardList.resources[1].count, 50);
}

TEST_F(TargetReplies, EachReplyReplacesTargetsAndRewards)
{
    // One object takes both replies. The first leaves two targets, two goods and two resources, so
    // a decode that appended would end with three targets and three resources instead of one of
    // each, and with goods still present.
    GetTargetListResponse r;
    // The loaded replies are const, so each decode works on its own copy.
    Json::Value first(replies["getTargetList"]);
    Json::Value second(replies["getTargetListOne"]);
    ASSERT_TRUE(r.decode(first));
    ASSERT_TRUE(r.decode(second));
    ASSERT_EQ(r.targetList.size(), 1u);
    EXPECT_EQ(r.targetList[0].targetId, 5);
    EXPECT_TRUE(r.rewardList.goods.empty());
    ASSERT_EQ(r.rewardList.resources.size(), 1u);
    EXPECT_EQ(r.rewardList.resources[0].type, 2);
    EXPECT_EQ(r.getReward, 0);
}

TEST_F(TargetReplies, RewardReplyAlsoNamesTheGroup)
{
    // This reply carries the same target and reward lists as getTargetList, with thisGroup in
    // addition.
    auto r = catalogue::responseOf<GetTargetRewardResponse>(*g_registry, replies["getTargetReward"]);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->thisGroup, 3);
    ASSERT_EQ(r->targetList.size(), 1u);
    ASSERT_EQ(r->rewardList.goods.size(), 1u);
    EXPECT_EQ(r->rewardList.goods[0].gid, 117);
}

} // namespace
