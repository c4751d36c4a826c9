/*
 * Checks the trick messages: two requests against their JSON, and two replies that the registry
 * turns into their classes by type and action.
 */
#include "CatalogueCases.h"
#include "Protocol/TrickMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol::Trick;
using catalogue::request;

const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

TEST(TrickMessages, RequestsTravelWithTheirFields)
{
    // UseTrickRequest takes hid, trickId and trickTarget in that order, so (501, 4, 31) puts 4
    // under trickId.
    cattest::checkRequests({
        {request<GetTrickListRequest>(), R"({"action":"getTrickList","type":"Trick"})"},
        {request<UseTrickRequest>(501, 4, 31),
         R"({"action":"useTrick","hid":501,"trickId":4,"trickTarget":31,"type":"Trick"})"},
    });
}

TEST(TrickMessages, FactoryKnowsEveryReply)
{
    catalogue::expectPairs(*g_registry, {
        {"Trick", "getTrickList", typeid(GetTrickListRespons)},
        {"Trick", "useTrick", typeid(UseTrickRespons)},
    });
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

TEST(TrickMessages, TrickListCarriesTricksAndPoints)
{
    const Json::Value replies = catalogue::loadReplies("trick_replies.json");
    auto r = catalogue::responseOf<GetTrickListRespons>(*g_registry, replies["getTrickList"]);
    ASSERT_NE(r, nullptr);
    // Asserting the size first keeps the two index accesses below within the list.
    ASSERT_EQ(r->trickList.size(), 2u);
    EXPECT_EQ(r->trickList[0].name, "Rumour");
    EXPECT_EQ(r->trickList[1].usetype, 1);
    // trickPoint is a single record beside the list, with a gid and count of its own.
    EXPECT_EQ(r->trickPoint.gid, 13);
    EXPECT_EQ(r->trickPoint.count, 9);
    // For useTrick it is enough that the registry yields an object of the right class; no field is
    // compared.
    EXPECT_NE(catalogue::responseOf<UseTrickRespons>(*g_registry, replies["useTrick"]), nullptr);
}

} // namespace
