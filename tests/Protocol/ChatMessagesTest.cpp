/*
 * Checks the chat messages in both directions, using a registry that holds only the chat module.
 * Request tests build messages from constructor arguments and compare the JSON they send exactly.
 * Most reply tests look up an entry of chat_mail_replies.json by its action, decode it through the
 * registry and read the typed fields, while the last one runs inline fixtures through the field
 * lists.
 */
#include "CatalogueCases.h"
#include "LocalReplyTables.h"
#include "Protocol/ChatMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol::Chat;
using catalogue::request;

const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

class ChatMessages : public ::testing::Test {
protected:
    // gtest makes a new fixture object for each test, so the file is loaded anew every time. Being
    // const, replies[...] is a pure lookup: a missing entry gives null and is not inserted.
    const Json::Value replies = catalogue::loadReplies("chat_mail_replies.json");
};

TEST_F(ChatMessages, RequestsTravelUnderTheirCapitalisedActions)
{
    cattest::checkRequests({
        {request<GlobalChatRequest>(std::string("hello")),
         R"({"action":"GlobalChat","message":"hello","type":"Chat"})"},
        {request<UnionChatRequest>(std::string("rally")),
         R"({"action":"UnionChat","message":"rally","type":"Chat"})"},
        {request<PrivateChatRequest>(std::string("Dag"), std::string("psst")),
         R"({"action":"PrivateChat","message":"psst","targetName":"Dag","type":"Chat"})"},
        {request<GetForbidInfoRequest>(), R"({"action":"getForbidInfo","type":"Chat"})"},
    });
}

TEST_F(ChatMessages, ShareWritesTheKeysOfItsShareType)
{
    // Two constructors are covered. The five-argument form sends shareId, inviteContent, channel
    // and targetName; the six-argument form sends helpType, city and needs. In the latter the
    // third argument becomes soldierNeed and the fourth resNeed, an order that only the last row
    // shows, with "1,500" arriving in resNeed. Empty strings are still sent under their keys.
    cattest::checkRequests({
        {request<ShareEthRequest>(3, 77, std::string("join us"), 0, std::string()),
         R"({"action":"ShareSth","channel":0,"inviteContent":"join us","shareId":77,"shareType":3,"targetName":"","type":"Chat"})"},
        {request<ShareEthRequest>(1, 12, std::string(""), 2, std::string("Dag")),
         R"({"action":"ShareSth","channel":2,"inviteContent":"","shareId":12,"shareType":1,"targetName":"Dag","type":"Chat"})"},
        {request<ShareEthRequest>(6, 1, std::string(), std::string(), 1002, std::string("Hollow")),
         R"({"action":"ShareSth","cityId":1002,"cityName":"Hollow","helpType":1,"resNeed":"","shareType":6,"soldierNeed":"","type":"Chat"})"},
        {request<ShareEthRequest>(6, 0, std::string(), std::string("1,500"), 1002, std::string("Hollow")),
         R"({"action":"ShareSth","cityId":1002,"cityName":"Hollow","helpType":0,"resNeed":"1,500","shareType":6,"soldierNeed":"","type":"Chat"})"},
    });
}

TEST_F(ChatMessages, FactoryKnowsEveryReply)
{
    catalogue::expectPairs(*g_registry, {
        {"Chat", "GlobalChat", typeid(GlobalChatResponse)},
        {"Chat", "UnionChat", typeid(UnionChatResponse)},
        {"Chat", "PrivateChat", typeid(PrivateChatResponse)},
        {"Chat", "ShareSth", typeid(ShareEthRespons)},
        {"Chat", "getForbidInfo", typeid(GetForbidInfoRespons)},
        {"Chat", "isUserOnline", typeid(IsUserOnlineRespons)},
    });
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

TEST_F(ChatMessages, ChatItemIsDecodedFromTheWholeReply)
{
    auto world = catalogue::responseOf<GlobalChatResponse>(*g_registry, replies["GlobalChat"]);
    ASSERT_NE(world, nullptr);
    // The same values appear on the message and in its chatItem, because both read the reply's top
    // level; there is no nested chatItem object to look for.
    EXPECT_EQ(world->userName, "Ann");
    EXPECT_EQ(world->chatMessage, "hello all");
    EXPECT_EQ(world->chatItem.userName, "Ann");
    EXPECT_EQ(world->chatItem.chatMessage, "hello all");
    EXPECT_EQ(world->chatItem.uid, 12);
    EXPECT_EQ(world->chatItem.unionTag, "NTH");
    EXPECT_EQ(world->chatItem.decodeMode, 0);

    auto unionLine = catalogue::responseOf<UnionChatResponse>(*g_registry, replies["UnionChat"]);
    ASSERT_NE(unionLine, nullptr);
    EXPECT_EQ(unionLine->chatItem.channel, 1);

    auto priv = catalogue::responseOf<PrivateChatResponse>(*g_registry, replies["PrivateChat"]);
    ASSERT_NE(priv, nullptr);
    EXPECT_EQ(priv->targetName, "Dag");
    EXPECT_EQ(priv->chatItem.targetUid, 14);

    auto shared = catalogue::responseOf<ShareEthRespons>(*g_registry, replies["ShareSth"]);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->chatItem.userName, "Eir");
    EXPECT_EQ(shared->chatItem.shareType, 1);
}

TEST_F(ChatMessages, MuteStateAndOnlineFlagAreRead)
{
    auto forbid = catalogue::responseOf<GetForbidInfoRespons>(*g_registry, replies["getForbidInfo"]);
    ASSERT_NE(forbid, nullptr);
    EXPECT_EQ(forbid->forbidInfo.public1, 1);
    EXPECT_EQ(forbid->forbidInfo.private1, 1);
    auto online = catalogue::responseOf<IsUserOnlineRespons>(*g_registry, replies["isUserOnline"]);
    ASSERT_NE(online, nullptr);
    EXPECT_TRUE(online->isOnline);
}

TEST_F(ChatMessages, RepliesReadEveryFieldFromItsKey)
{
    // The nested forbidInfo may leave out private1: the check wants a field's own key in the
    // fixture, but not each member of the record below it.
    cattest::checkRepliesIn(*g_registry, {
        CT_REPLY(GetForbidInfoRespons, VH_FIELDS_Chat_GetForbidInfoRespons,
                 R"({"type":"Chat","action":"getForbidInfo","ret":0,"forbidInfo":{"uid":12,"public1":1,"union":0}})"),
        CT_REPLY(IsUserOnlineRespons, VH_FIELDS_Chat_IsUserOnlineRespons,
                 R"({"type":"Chat","action":"isUserOnline","ret":0,"isOnline":true})"),
    });
}

} // namespace
