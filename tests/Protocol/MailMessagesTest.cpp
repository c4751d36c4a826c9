/*
 * Checks both directions of the mail protocol: the JSON each request sends, and the object each
 * reply turns into. Id lists travel as comma-separated text and become integer vectors or an
 * id-to-type map, so much of the work here is about joining, splitting and pairing them. Stored
 * replies supply realistic pages, while inline JSON drives the length-mismatch cases and the
 * field-by-field table. Replies are decoded through a registry built from the mail module's
 * registerMessages.
 */
#include "CatalogueCases.h"
#include "LocalReplyTables.h"
#include "Protocol/MailMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol::Mail;
using catalogue::request;

// This registry, not a catalogue-wide one, is passed to each reply check below, which is why the
// field table goes through checkRepliesIn.
const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

class MailMessages : public ::testing::Test {
protected:
    // Loaded again for every test of the class, including those that build their JSON inline and
    // never read it.
    const Json::Value replies = catalogue::loadReplies("chat_mail_replies.json");
};

TEST_F(MailMessages, RequestsTravelWithTheirFields)
{
    using Ids = std::vector<int>;
    // Several constructors take arguments in an order that is easy to swap. DeleteInboxMailRequest
    // takes the sysbox ids first, so Ids{9}, Ids{301, 302} sends sysboxMids "9" and inboxMids
    // "301,302". DelFavouriteMailRequest takes the type before the id, while the batch form takes
    // a map from id to type. That map is sorted by id, so 305, 11, 301 go out as "11,301,305" with
    // the types reordered to match, "2,0,1". An empty list still sends its key, with an empty
    // string.
    cattest::checkRequests({
        {request<GetInboxMailRequest>(0, 9),
         R"({"action":"getInboxMail","endIndex":9,"startIndex":0,"type":"Mail"})"},
        {request<GetOutboxMailRequest>(10, 19),
         R"({"action":"getOutboxMail","endIndex":19,"startIndex":10,"type":"Mail"})"},
        {request<GetFavouritesListRequest>(), R"({"action":"getFavouriteList","type":"Mail"})"},
        {request<ReadInboxMailRequest>(301, 1), R"({"action":"readInboxMail","mailType":1,"mid":301,"type":"Mail"})"},
        {request<ReadInboxMailInBatchRequest>(Ids{301, 305}),
         R"({"action":"readInboxMailInBatch","mids":"301,305","type":"Mail"})"},
        {request<GetMailAttachRequest>(301), R"({"action":"getMailAttach","mid":301,"type":"Mail"})"},
        {request<DeleteInboxMailRequest>(Ids{9}, Ids{301, 302}),
         R"({"action":"deleteInboxMail","inboxMids":"301,302","sysboxMids":"9","type":"Mail"})"},
        {request<DeleteInboxMailRequest>(Ids{}, Ids{}),
         R"({"action":"deleteInboxMail","inboxMids":"","sysboxMids":"","type":"Mail"})"},
        {request<DeleteOutboxMailRequest>(Ids{7}), R"({"action":"deleteOutboxMail","mids":"7","type":"Mail"})"},
        {request<AddFavouriteMailRequest>(301, 0),
         R"({"action":"addFavouriteMail","inOrOut":0,"mid":301,"type":"Mail"})"},
        {request<DelFavouriteMailRequest>(2, 11),
         R"({"action":"delFavouriteMail","favourId":11,"favourType":2,"type":"Mail"})"},
        {request<DelFavouriteMailInBatchRequest>(std::map<int, int>{{305, 1}, {11, 2}, {301, 0}}),
         R"({"action":"delFavouriteMailInBatch","favourIds":"11,301,305","favourTypes":"2,0,1","type":"Mail"})"},
        {request<DelFavouriteMailInBatchRequest>(std::map<int, int>{}),
         R"({"action":"delFavouriteMailInBatch","favourIds":"","favourTypes":"","type":"Mail"})"},
        {request<SendPersonMailRequest>(std::string("Bo"), std::string("t"), std::string("c")),
         R"({"action":"sendPersonMail","content":"c","title":"t","toname":"Bo","type":"Mail"})"},
        {request<SendUnionMailRequest>(std::string("t"), std::string("c")),
         R"({"action":"sendUnionMail","content":"c","title":"t","type":"Mail"})"},
        {request<ShareSth2PersonMailRequest>(std::string("Bo"), std::string("t"), std::string("c"), 2, 12),
         R"({"action":"shareSth2PersonMail","content":"c","shareId":12,"shareType":2,"title":"t","toname":"Bo","type":"Mail"})"},
        {request<ComplainSomeoneRequest>(44, std::string("spam")),
         R"({"action":"complainSomeOne","reason":"spam","toUid":44,"type":"Mail"})"},
        {request<GetUnreadMailCountRequest>(), R"({"action":"getUnreadCount","type":"Mail"})"},
    });
}

TEST_F(MailMessages, FactoryKnowsEveryReplyIncludingTheUnionMailConfirmation)
{
    // Action strings do not always follow the class names: GetFavouritesListResponse answers
    // getFavouriteList, ComplainSomeoneRespons answers complainSomeOne with a capital O, and
    // GetUnreadMailCountRespons answers getUnreadCount. The strings are the contract, so renaming
    // a class must leave them alone.
    catalogue::expectPairs(*g_registry, {
        {"Mail", "getInboxMail", typeid(GetInboxMailResponse)},
        {"Mail", "getOutboxMail", typeid(GetOutboxMailResponse)},
        {"Mail", "getFavouriteList", typeid(GetFavouritesListResponse)},
        {"Mail", "readInboxMail", typeid(ReadInboxMailResponse)},
        {"Mail", "readInboxMailInBatch", typeid(ReadInboxMailInBatchResponse)},
        {"Mail", "getMailAttach", typeid(GetMailAttachResponse)},
        {"Mail", "deleteInboxMail", typeid(DeleteInboxMailResponse)},
        {"Mail", "deleteOutboxMail", typeid(DeleteOutboxMailResponse)},
        {"Mail", "addFavouriteMail", typeid(AddFavouriteMailResponse)},
        {"Mail", "delFavouriteMail", typeid(DelFavouriteMailResponse)},
        {"Mail", "delFavouriteMailInBatch", typeid(DelFavouriteMailInBatchResponse)},
        {"Mail", "sendPersonMail", typeid(SendPersonMailResponse)},
        {"Mail", "sendUnionMail", typeid(SendUnionMailRespons)},
        {"Mail", "shareSth2PersonMail", typeid(ShareSth2PersonMailRespons)},
        {"Mail", "complainSomeOne", typeid(ComplainSomeoneRespons)},
        {"Mail", "getUnreadCount", typeid(GetUnreadMailCountRespons)},
    });
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

// The two lists are matched by position, so with unequal lengths some id or type would have no
// partner. The whole reply is then refused and no partly filled message comes out.
TEST_F(MailMessages, BatchUnfavouriteRefusesListsOfUnequalLength)
{
    struct Case {
        const char* name;
        const char* ids;
        const char* types;
        // False means that the factory must yield no message at all, not a message with an empty
        // map.
        bool made;
        // Looked at only when a message was made. The map is unordered, so the comparison covers
        // which type belongs to which id and not the order of entries.
        std::unordered_map<int, int> favourites;
    };
    // Lengths are compared before duplicates collapse: "4,4" with "1,2" has two entries on each
    // side and is accepted, then the second 4 is dropped and the map holds only 4 to 1. An empty
    // string counts as zero entries, so two empty strings match and give an empty map.
    const Case cases[] = {
        {"two ids, one type", "4,5", "1", false, {}},
        {"one id, two types", "4", "1,2", false, {}},
        {"a repeated id keeps its first type", "4,4", "1,2", true, {{4, 1}}},
        {"pairs in order", "11,301", "2,0", true, {{11, 2}, {301, 0}}},
        {"both empty", "", "", true, {}},
    };
    AppMessageFactory factory(*g_registry);
    for (const Case& c : cases) {
        // A new object for each case, so no key from the previous one carries over.
        Json::Value reply(Json::objectValue);
        reply["type"] = "Mail";
        reply["action"] = "delFavouriteMailInBatch";
        reply["favourIds"] = c.ids;
        reply["favourTypes"] = c.types;
        // The cast gives null for a message of another class as well, so the rows that expect a
        // message also check its class.
        auto made = std::dynamic_pointer_cast<DelFavouriteMailInBatchResponse>(factory.createFromValue(reply));
        // EXPECT keeps the remaining rows running after a mismatch, hence the separate null test
        // before the map is read.
        EXPECT_EQ(made != nullptr, c.made) << c.name;
        if (made) {
            EXPECT_EQ(made->favourites, c.favourites) << c.name;
        }
    }
}

TEST_F(MailMessages, PagesOwnTheirMailsAndKeepCountsWithoutAList)
{
    auto page = catalogue::responseOf<GetInboxMailResponse>(*g_registry, replies["getInboxMail"]);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->mailList.size(), 2u);
    EXPECT_EQ(page->mailList[1]->mid, 302);
    EXPECT_EQ(page->totalCount, 21);

    auto bare = catalogue::responseOf<GetInboxMailResponse>(*g_registry, replies["getInboxMailBare"]);
    ASSERT_NE(bare, nullptr);
    // An empty mailList does not mean an empty mailbox: the total of 21 and the last index 9 are
    // still read when no mails come with them.
    EXPECT_TRUE(bare->mailList.empty());
    EXPECT_EQ(bare->totalCount, 21);
    EXPECT_EQ(bare->lastItemIndex, 9);

    auto favourites = catalogue::responseOf<GetFavouritesListResponse>(*g_registry, replies["getFavouriteList"]);
    ASSERT_NE(favourites, nullptr);
    // Reports and mails share this reply but land in separate lists, and the differing sizes, 1
    // and 2, would expose a mix-up.
    ASSERT_EQ(favourites->reportList.size(), 1u);
    EXPECT_EQ(favourites->reportList[0]->id, 11);
    ASSERT_EQ(favourites->mailList.size(), 2u);
    EXPECT_EQ(favourites->mailList[1]->mid, 305);
}

TEST_F(MailMessages, DeletesAndReadsSplitTheirIdLists)
{
    auto inbox = catalogue::responseOf<DeleteInboxMailResponse>(*g_registry, replies["deleteInboxMail"]);
    ASSERT_NE(inbox, nullptr);
    // The two id lists hold different ids, so reading one key into both vectors, or swapping them,
    // would fail here.
    EXPECT_EQ(inbox->inboxMids, (std::vector<int>{301, 302}));
    EXPECT_EQ(inbox->sysboxMids, (std::vector<int>{9}));
    EXPECT_EQ(inbox->totalCount, 19);
    auto outbox = catalogue::responseOf<DeleteOutboxMailResponse>(*g_registry, replies["deleteOutboxMail"]);
    ASSERT_NE(outbox, nullptr);
    // No ids is a valid outcome, and the count beside them must still be read.
    EXPECT_TRUE(outbox->mids.empty());
    EXPECT_EQ(outbox->totalCount, 4);
    auto read = catalogue::responseOf<ReadInboxMailInBatchResponse>(*g_registry, replies["readInboxMailInBatch"]);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->mids, (std::vector<int>{301, 305}));
}

TEST_F(MailMessages, SentMailCountersAndUnfavouriteAreRead)
{
    auto sent = catalogue::responseOf<SendPersonMailResponse>(*g_registry, replies["sendPersonMail"]);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->mail.mid, 400);
    EXPECT_EQ(sent->mail.toname, "Bo");
    auto unread = catalogue::responseOf<GetUnreadMailCountRespons>(*g_registry, replies["getUnreadCount"]);
    ASSERT_NE(unread, nullptr);
    // The counters are given different values, 3 and 5, so that swapping their keys cannot pass
    // unnoticed.
    EXPECT_EQ(unread->unReadMailCount, 3);
    EXPECT_EQ(unread->unReadReportCount, 5);
    auto unfavoured = catalogue::responseOf<DelFavouriteMailResponse>(*g_registry, replies["delFavouriteMail"]);
    ASSERT_NE(unfavoured, nullptr);
    EXPECT_EQ(unfavoured->favourId, 11);
    EXPECT_EQ(unfavoured->favourType, 2);
}

TEST_F(MailMessages, RepliesReadEveryFieldFromItsKey)
{
    // Each row ties a class to its field list and a fixture. The check fails if a listed top-level
    // key is absent from the fixture, so a new field in a list needs a value in every row using
    // that list; MailPageResponse serves two rows and OneMailResponse three. Nested records may be
    // partial, as in a mail with only a mid, because the fixture only has to be contained in what
    // was decoded. Unless a case sets ownDefaults, its type and action are also sent alone and
    // must give the values of a fresh message.
    cattest::checkRepliesIn(*g_registry, {
        CT_REPLY(GetInboxMailResponse, VH_FIELDS_Mail_MailPageResponse,
                 R"({"type":"Mail","action":"getInboxMail","ret":0,"totalCount":21,"lastItemIndex":9,
                     "mailList":[{"mid":301,"title":"hi"}]})"),
        CT_REPLY(GetOutboxMailResponse, VH_FIELDS_Mail_MailPageResponse,
                 R"({"type":"Mail","action":"getOutboxMail","ret":0,"totalCount":2,"lastItemIndex":1,
                     "mailList":[{"mid":7},{"mid":8}]})"),
        CT_REPLY(GetFavouritesListResponse, VH_FIELDS_Mail_GetFavouritesListResponse,
                 R"({"type":"Mail","action":"getFavouriteList","ret":0,"reportList":[{"id":11}],"mailList":[{"mid":301}]})"),
        CT_REPLY(ReadInboxMailResponse, VH_FIELDS_Mail_OneMailResponse,
                 R"({"type":"Mail","action":"readInboxMail","ret":0,"mail":{"mid":301,"content":"text"}})"),
        CT_REPLY(ReadInboxMailInBatchResponse, VH_FIELDS_Mail_MidsRequest,
                 R"({"type":"Mail","action":"readInboxMailInBatch","ret":0,"mids":"301,305"})"),
        CT_REPLY(GetMailAttachResponse, VH_FIELDS_Mail_OneMailResponse,
                 R"({"type":"Mail","action":"getMailAttach","ret":0,"mail":{"mid":301,"goodsList":[{"gid":5,"count":1}]}})"),
        CT_REPLY(DeleteInboxMailResponse, VH_FIELDS_Mail_DeleteInboxMailResponse,
                 R"({"type":"Mail","action":"deleteInboxMail","ret":0,"inboxMids":"301","sysboxMids":"9","totalCount":19})"),
        CT_REPLY(DeleteOutboxMailResponse, VH_FIELDS_Mail_DeleteOutboxMailResponse,
                 R"({"type":"Mail","action":"deleteOutboxMail","ret":0,"mids":"7,8","totalCount":4})"),
        CT_REPLY(DelFavouriteMailResponse, VH_FIELDS_Mail_DelFavouriteMailResponse,
                 R"({"type":"Mail","action":"delFavouriteMail","ret":0,"favourId":11,"favourType":2})"),
        CT_REPLY(SendPersonMailResponse, VH_FIELDS_Mail_OneMailResponse,
                 R"({"type":"Mail","action":"sendPersonMail","ret":0,"mail":{"mid":400,"toname":"Bo"}})"),
        CT_REPLY(SendUnionMailRespons, VH_NO_FIELDS, R"({"type":"Mail","action":"sendUnionMail","ret":0})"),
        CT_REPLY(GetUnreadMailCountRespons, VH_FIELDS_Mail_GetUnreadMailCountRespons,
                 R"({"type":"Mail","action":"getUnreadCount","ret":0,"unReadMailCount":3,"unReadReportCount":5})"),
    });
}

} // namespace
