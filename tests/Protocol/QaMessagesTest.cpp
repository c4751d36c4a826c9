/*
 * Checks the "Qa" and "Test" replies, which are registered together in one registry. Typed replies
 * are decoded from JSON written inline, so input and expected values stand side by side. The last
 * test goes through AppMessageFactory itself, because there the class of the result depends on the
 * return code.
 */
#include "CatalogueCases.h"
#include "Protocol/ErrorResponse.h"
#include "Protocol/QaMessages.h"
#include "Protocol/TestMessages.h"

#include <gtest/gtest.h>

namespace {

// Both registration functions fill the same registry, so their type and action pairs must not
// collide.
const std::unique_ptr<MessageRegistry> g_registry =
    catalogue::registryOf({&Protocol::Qa::registerMessages, &Protocol::Test::registerMessages});

TEST(QaMessages, FactoryKnowsTheTestAndQaReplies)
{
    catalogue::expectPairs(*g_registry, {
        {"Test", "test", typeid(Protocol::Test::TestResponse)},
        {"Qa", "addResource", typeid(Protocol::Qa::AddResourceResponse)},
        {"Qa", "addAllGoods", typeid(Protocol::Qa::AddAllGoodsResponse)},
        {"Qa", "completeTask", typeid(Protocol::Qa::CompleteTaskRespons)},
        {"Qa", "addSoldier", typeid(Protocol::Qa::AddSoldierResponse)},
    });
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

TEST(QaMessages, AddedResourcesAreZeroWithoutTheirObject)
{
    auto bare = catalogue::responseOf<Protocol::Qa::AddResourceResponse>(
        *g_registry, cattest::parse(R"({"type":"Qa","action":"addResource","ret":0})"));
    ASSERT_NE(bare, nullptr);
    // With no "resource" object the member keeps zeros, so readers need no separate presence flag.
    EXPECT_EQ(bare->resource.cid, 0);
    EXPECT_EQ(bare->resource.food, 0.0f);
    EXPECT_EQ(bare->resource.lastupdate, 0);

    auto filled = catalogue::responseOf<Protocol::Qa::AddResourceResponse>(
        *g_registry,
        cattest::parse(R"({"type":"Qa","action":"addResource","ret":0,"resource":{"cid":1002,"food":1500.5}})"));
    ASSERT_NE(filled, nullptr);
    EXPECT_EQ(filled->resource.cid, 1002);
    EXPECT_FLOAT_EQ(filled->resource.food, 1500.5f);

    const Json::Value done = cattest::parse(R"({"type":"Qa","action":"completeTask","ret":0,"tid":9})");
    auto task = catalogue::responseOf<Protocol::Qa::CompleteTaskRespons>(*g_registry, done);
    ASSERT_NE(task, nullptr);
    // The response keeps the complete reply, including type, action and ret, not just tid.
    EXPECT_EQ(task->data, done);
}

TEST(QaMessages, TestReplyCarriesItsMessageOnlyWhenAccepted)
{
    AppMessageFactory factory(*g_registry);
    Json::Value accepted = cattest::parse(R"({"type":"Test","action":"test","ret":0,"msg":"pong"})");
    auto test = std::dynamic_pointer_cast<Protocol::Test::TestResponse>(factory.createFromValue(accepted));
    ASSERT_NE(test, nullptr);
    // With ret 0 the factory yields the registered TestResponse; the same type and action with ret
    // 3 yields an ErrorResponse carrying that code. Callers therefore have to check the class
    // before using a reply.
    EXPECT_EQ(test->getRetCode(), 0);
    EXPECT_EQ(test->getMessage(), "pong");

    Json::Value refused = cattest::parse(R"({"type":"Test","action":"test","ret":3,"msg":"no"})");
    auto error = std::dynamic_pointer_cast<Protocol::ErrorResponse>(factory.createFromValue(refused));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getRetCode(), 3);
}

} // namespace
