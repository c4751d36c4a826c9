/*
 * Checks the four Friend actions: the JSON of their requests, the class the registry picks for
 * their replies and the values those replies end up with. Samples come from a file shared with
 * other message groups, so they are looked up by name. One test also registers the Union messages,
 * because both groups have an action called searchUser and only the type in the reply separates
 * them.
 */
#include "CatalogueCases.h"
#include "LocalReplyTables.h"
#include "Protocol/FriendMessages.h"
#include "Protocol/UnionMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol::Friend;
using catalogue::request;

// Holds the Friend messages alone; the test that needs a second group builds its own registry and
// leaves this one as it is.
const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

class FriendMessages : public ::testing::Test {
protected:
    const Json::Value replies = catalogue::loadReplies("rank_friend_buffer_shop_replies.json");
};

TEST_F(FriendMessages, RequestsTravelWithTheirFields)
{
    cattest::checkRequests({
        {request<GetUserRelationRequest>(), R"({"action":"getUserRelation","type":"Friend"})"},
        {request<AddUserRelationRequest>(std::string("Bo"), 1),
         R"({"action":"addUserRelation","friendType":1,"tName":"Bo","type":"Friend"})"},
        {request<RemoveRelationRequest>(3), R"({"action":"removeRelation","relationId":3,"type":"Friend"})"},
        {request<SearchUserRequest>(std::string("Da")),
         R"({"action":"searchUser","searchName":"Da","type":"Friend"})"},
    });
}

// A fifth reply class would need its row here; the pairs are matched by typeid, not by name.
TEST_F(FriendMessages, FactoryKnowsEveryReply)
{
    catalogue::expectPairs(*g_registry, {
        {"Friend", "getUserRelation", typeid(GetUserRelationRespons)},
        {"Friend", "addUserRelation", typeid(AddUserRelationRespons)},
        {"Friend", "removeRelation", typeid(RemoveRelationRespons)},
        {"Friend", "searchUser", typeid(SearchUserRespons)},
    });
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

TEST_F(FriendMessages, SearchUserIsToldApartFromTheUnionsByType)
{
    // Registering both groups in one registry is the point: if the lookup went by action alone,
    // one searchUser would hide the other.
    const std::unique_ptr<MessageRegistry> both =
        catalogue::registryOf({&registerMessages, &Protocol::Union::registerMessages});
    auto friendSearch = catalogue::responseOf<SearchUserRespons>(*both, replies["friendSearchUser"]);
    ASSERT_NE(friendSearch, nullptr);
    ASSERT_EQ(friendSearch->candidateList.size(), 1u);
    EXPECT_EQ(friendSearch->candidateList[0].tname, "Dag");

    // The samples are const, so a copy is changed. Only the type differs from the reply used
    // above, and that alone must lead to the other class.
    Json::Value unionReply = replies["friendSearchUser"];
    unionReply["type"] = "Union";
    EXPECT_NE(catalogue::responseOf<Protocol::Union::SearchUserRespons>(*both, unionReply), nullptr);
}

TEST_F(FriendMessages, RelationsAreRead)
{
    auto list = catalogue::responseOf<GetUserRelationRespons>(*g_registry, replies["getUserRelation"]);
    ASSERT_NE(list, nullptr);
    // The misspelt realtionList is also the key on the wire, so member and key have to keep it.
    ASSERT_EQ(list->realtionList.size(), 2u);
    EXPECT_EQ(list->realtionList[1].tname, "Bo");
    EXPECT_EQ(list->realtionList[1].type, 1);
    auto added = catalogue::responseOf<AddUserRelationRespons>(*g_registry, replies["addUserRelation"]);
    ASSERT_NE(added, nullptr);
    // The JSON key is "friend", a reserved word in C++, so the member has a different name.
    EXPECT_EQ(added->friendInfo.relationId, 3);
    auto removed = catalogue::responseOf<RemoveRelationRespons>(*g_registry, replies["removeRelation"]);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->relationId, 3);
}

TEST_F(FriendMessages, RepliesReadEveryFieldFromItsKey)
{
    // The bodies use nonzero ids and non-empty names, which a field left at its default could not
    // match.
    cattest::checkRepliesIn(*g_registry, {
        CT_REPLY(GetUserRelationRespons, VH_FIELDS_Friend_GetUserRelationRespons,
                 R"({"type":"Friend","action":"getUserRelation","ret":0,"realtionList":[{"relationId":1,"tname":"Ann"}]})"),
        CT_REPLY(AddUserRelationRespons, VH_FIELDS_Friend_AddUserRelationRespons,
                 R"({"type":"Friend","action":"addUserRelation","ret":0,"friend":{"relationId":3,"tname":"Cy"}})"),
        CT_REPLY(RemoveRelationRespons, VH_FIELDS_Friend_RelationId,
                 R"({"type":"Friend","action":"removeRelation","ret":0,"relationId":3})"),
        CT_REPLY(SearchUserRespons, VH_FIELDS_Friend_SearchUserRespons,
                 R"({"type":"Friend","action":"searchUser","ret":0,"candidateList":[{"tname":"Dag"}]})"),
    });
}

} // namespace
