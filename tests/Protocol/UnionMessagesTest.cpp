/*
 * Checks the union messages, the largest group here: two tables of requests, the full list of
 * reply pairs, and the decoding rules that a plain field table does not show. Requests are
 * compared with the JSON they send. Replies go the other way, from JSON through the shared
 * registry, which picks a class by type and action, to an object whose fields are read. The
 * special rules are the strict test for allowTroops, lists that may be absent, counters that
 * default to zero, and values taken from an outer or inner object.
 */
#include "CatalogueCases.h"
#include "LocalReplyTables.h"
#include "Protocol/UnionMessages.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace Protocol::Union;
using catalogue::request;

// The registry is created once at start-up and then only read through, so the order in which the
// tests run does not matter. Being in the unnamed namespace, it does not clash with the registries
// of the same name in the other test files.
const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

// The fixture is created anew for each test, so each one starts from freshly loaded replies.
class UnionMessages : public ::testing::Test {
protected:
    // A reply of the given pair made from a body shared by several pairs.
    Json::Value replyAs(const char* body, const char* action) const
    {
        // This is a full copy, so setting type and action below leaves the loaded replies as they
        // were and the same body can be used again. A body name that the file does not have gives
        // a null value, which the first assignment turns into an object; the result then holds
        // nothing but the pair.
        Json::Value reply = replies[body];
        reply["type"] = "Union";
        reply["action"] = action;
        return reply;
    }

    const Json::Value replies = catalogue::loadReplies("union_replies.json");
};

TEST_F(UnionMessages, MembershipRequestsTravelWithTheirFields)
{
    // Stands for a text the user left empty. In the table below, announce and keyword still travel
    // as keys with an empty text instead of being left out.
    const std::string none;
    // The action and key texts are the contract here, not the class names, and the two do not
    // always match: ApplyJionRequest sends "applyJoin", and ChangePrestigeSettingRequest sends
    // "changePresitigeSetting". The spelling "leastPresitige" is likewise part of the message, so
    // tidying it on one side only would break the exchange. Where a request takes two numbers they
    // differ, so an exchange shows: AcceptApplyRequest(2, 91) is page 2 and applicant 91, and
    // SetUnionProvicyRequest(44, 3) is user 44 and position 3.
    cattest::checkRequests({
        {request<CreateUnionRequest>(std::string("North"), std::string("NTH"), 1203, std::string("de")),
         R"({"action":"createUnion","language":"de","type":"Union","unionFlag":1203,"unionName":"North","unionTag":"NTH"})"},
        {request<ApplyJionRequest>(77), R"({"action":"applyJoin","type":"Union","unionId":77})"},
        {request<CancelApplyRequest>(77), R"({"action":"cancelApply","type":"Union","unionId":77})"},
        {request<GetUnionApplyInviteRequest>(),
         R"({"action":"getUnionApplyInvite","type":"Union"})"},
        {request<AcceptInviteRequest>(5), R"({"action":"acceptInvite","type":"Union","unionId":5})"},
        {request<RejectInviteRequest>(5), R"({"action":"rejectInvite","type":"Union","unionId":5})"},
        {request<GetApplyListRequest>(2), R"({"action":"getApplyList","page":2,"type":"Union"})"},
        {request<AcceptApplyRequest>(2, 91),
         R"({"action":"acceptApply","applyUId":91,"page":2,"type":"Union"})"},
        {request<RejectApplyRequest>(2, 92),
         R"({"action":"rejectApply","applyUId":92,"page":2,"type":"Union"})"},
        {request<ChangePrestigeSettingRequest>(),
         R"({"action":"changePresitigeSetting","type":"Union"})"},
        {request<SetLeastPrestigeRequest>(3000),
         R"({"action":"setLeastPresitige","leastPresitige":3000,"type":"Union"})"},
        {request<GetInviteListRequest>(), R"({"action":"getInviteList","type":"Union"})"},
        {request<InviteUserRequest>(std::string("Bo")),
         R"({"action":"inviteUser","type":"Union","username":"Bo"})"},
        {request<CancelInviteRequest>(44),
         R"({"action":"cancelInvite","targetUid":44,"type":"Union"})"},
        {request<SearchUserRequest>(std::string("B")),
         R"({"action":"searchUser","searchName":"B","type":"Union"})"},
        {request<LoadUnionMemberListRequest>(), R"({"action":"loadUnionMemberList","type":"Union"})"},
        {request<KickMemberRequest>(std::string("Cy")),
         R"({"action":"kickMember","type":"Union","username":"Cy"})"},
        {request<SetUnionProvicyRequest>(44, 3),
         R"({"action":"setUnionProvicy","position":3,"targetUid":44,"type":"Union"})"},
        {request<ChangeLeaderRequest>(std::string("Dag")),
         R"({"action":"changeLeader","type":"Union","username":"Dag"})"},
        {request<DemissionUnionRequest>(), R"({"action":"demissionUnion","type":"Union"})"},
        {request<LeaveUnionRequest>(), R"({"action":"leaveUnion","type":"Union"})"},
        {request<LoadUnionInfoRequest>(), R"({"action":"loadUnionInfo","type":"Union"})"},
        {request<LoadUnionDetailResquest>(77), R"({"action":"loadUnionDetail","type":"Union","unionId":77})"},
        {request<ModifyIntroRequest>(std::string("North"), std::string("new"), none),
         R"({"action":"modifyIntro","announce":"","intro":"new","name":"North","type":"Union"})"},
        {request<ModifyFlagRequest>(1204), R"({"action":"modifyFlag","type":"Union","unionFlag":1204})"},
        {request<SearchUnionRequest>(1, none),
         R"({"action":"searchUnion","keyword":"","page":1,"type":"Union"})"},
    });
}

TEST_F(UnionMessages, RelationGiftShopAndHelpRequestsTravelWithTheirFields)
{
    // Arguments and keys come in different orders: GetUnionGiftListRequest(0, 9, 1) means start 0,
    // end 9 and isNeedSort 1, and AskUnionHelpRequest(3, 600, 1002) means helpType 3, queueId 600
    // and cityId 1002. A vector of gift ids is joined with commas, so {3, 4} becomes "3,4" and an
    // empty vector an empty text, while DoUnionAllHelpRequest takes a text that is already joined.
    // AllowTroopsRequest turns its bool into the number 1 or 0, not into a JSON true or false; the
    // reply side depends on the same form.
    cattest::checkRequests({
        {request<AddUnionRelationRequest>(2, std::string("West")),
         R"({"action":"addUnionRelation","name":"West","relationType":2,"type":"Union"})"},
        {request<RemoveUnionRelationRequest>(0, 55),
         R"({"action":"removeUnionRelation","relationType":0,"targetId":55,"type":"Union"})"},
        {request<GetUnionRelationRequest>(1),
         R"({"action":"getUnionRelation","relationType":1,"type":"Union"})"},
        {request<GetUnionRelationQueueListRequest>(),
         R"({"action":"getUnionRelationQueueList","type":"Union"})"},
        {request<AllowUnionRelationRequest>(8),
         R"({"action":"allowUnionRelation","relationId":8,"type":"Union"})"},
        {request<RejectUnionRelationRequest>(8),
         R"({"action":"rejectUnionRelation","relationId":8,"type":"Union"})"},
        {request<CancelUnionRelationQueueRequest>(8),
         R"({"action":"cancelUnionRelationQueue","relationId":8,"type":"Union"})"},
        {request<GetUnionGiftListRequest>(0, 9, 1),
         R"({"action":"getUnionGiftList","endIndex":9,"isNeedSort":1,"startIndex":0,"type":"Union"})"},
        {request<OpenUnionGiftRequest>(3), R"({"action":"openUnionGift","giftId":3,"type":"Union"})"},
        {request<OpenAllUnionGiftRequest>(std::vector<int>{3, 4}),
         R"({"action":"openAllUnionGift","giftIds":"3,4","type":"Union"})"},
        {request<OpenAllUnionGiftRequest>(std::vector<int>{}),
         R"({"action":"openAllUnionGift","giftIds":"","type":"Union"})"},
        {request<DeleteUnionGiftRequest>(3),
         R"({"action":"deleteUnionExpireGift","giftId":3,"type":"Union"})"},
        {request<DeleteAllExpireGiftRequest>(std::vector<int>{}),
         R"({"action":"deleteAllUnionExpireGift","giftIds":"","type":"Union"})"},
        {request<GetUnionShopRequest>(2), R"({"action":"getUnionShop","goodsType":2,"type":"Union"})"},
        {request<ReserveUnionShopGoodsRequest>(4),
         R"({"action":"reserveUnionShopGoods","gid":4,"type":"Union"})"},
        {request<StockUnionShopGoodsRequest>(4, 10),
         R"({"action":"stockUnionShopGoods","count":10,"gid":4,"type":"Union"})"},
        {request<BuyUnionShopGoodsRequest>(4, 1),
         R"({"action":"buyUnionShopGoods","count":1,"gid":4,"type":"Union"})"},
        {request<ClearAllUnionShopReserveRequest>(),
         R"({"action":"clearAllUnionShopReserve","type":"Union"})"},
        {request<ClearOneUnionShopReserveRequest>(4),
         R"({"action":"clearOneUnionShopReserve","gid":4,"type":"Union"})"},
        {request<GetUnionShopLogListRequest>(10, 19),
         R"({"action":"getUnionShopLogList","endIndex":19,"startIndex":10,"type":"Union"})"},
        {request<AskUnionHelpRequest>(3, 600, 1002),
         R"({"action":"askUnionHelp","cityId":1002,"helpType":3,"queueId":600,"type":"Union"})"},
        {request<DoUnionAllHelpRequest>(std::string("1,2,3")),
         R"({"action":"doUnionAllHelp","helpIds":"1,2,3","type":"Union"})"},
        {request<GetUnionHelpListRequest>(), R"({"action":"getUnionHelpList","type":"Union"})"},
        {request<AllowTroopsRequest>(true),
         R"({"action":"allowTroops","allowTroops":1,"type":"Union"})"},
        {request<AllowTroopsRequest>(false),
         R"({"action":"allowTroops","allowTroops":0,"type":"Union"})"},
        {request<GetUnionEventRequest>(2), R"({"action":"getUnionEvent","page":2,"type":"Union"})"},
        {request<GetUnionReportRequest>(2), R"({"action":"getUnionReport","page":2,"type":"Union"})"},
        {request<GetUnionReportDetailRequest>(17),
         R"({"action":"getUnionReportDetail","id":17,"type":"Union"})"},
    });
}

TEST_F(UnionMessages, FactoryKnowsAllFiftyFivePairs)
{
    // There are 55 rows, as the test name says, so a new pair means a new row and a new name.
    // Three of them, getUnionIntro, doUnionHelp and kickUnionTroop, have no request in the two
    // tables above. The delete replies need care when searching: DeleteUnionGiftRespons belongs to
    // "deleteUnionExpireGift" and DeleteAllExpireGiftRespons to "deleteAllUnionExpireGift".
    catalogue::expectPairs(*g_registry, {
        {"Union", "createUnion", typeid(CreateUnionRespons)},
        {"Union", "applyJoin", typeid(ApplyJionRespons)},
        {"Union", "cancelApply", typeid(CancelApplyRespons)},
        {"Union", "getUnionApplyInvite", typeid(GetUnionApplyInviteRespons)},
        {"Union", "acceptInvite", typeid(AcceptInviteRespons)},
        {"Union", "rejectInvite", typeid(RejectInviteRespons)},
        {"Union", "getApplyList", typeid(GetApplyListRespons)},
        {"Union", "acceptApply", typeid(AcceptApplyRespons)},
        {"Union", "rejectApply", typeid(RejectApplyRespons)},
        {"Union", "changePresitigeSetting", typeid(ChangePrestigeSettingRespons)},
        {"Union", "setLeastPresitige", typeid(SetLeastPrestigeRespons)},
        {"Union", "getInviteList", typeid(GetInviteListRespons)},
        {"Union", "inviteUser", typeid(InviteUserRespons)},
        {"Union", "cancelInvite", typeid(CancelInviteRespons)},
        {"Union", "searchUser", typeid(SearchUserRespons)},
        {"Union", "loadUnionMemberList", typeid(LoadUnionMemberListRespons)},
        {"Union", "kickMember", typeid(KickMemberRespons)},
        {"Union", "setUnionProvicy", typeid(SetUnionProvicyRespons)},
        {"Union", "changeLeader", typeid(ChangeLeaderRespons)},
        {"Union", "demissionUnion", typeid(DemissionUnionRespons)},
        {"Union", "leaveUnion", typeid(LeaveUnionRespons)},
        {"Union", "loadUnionInfo", typeid(LoadUnionInfoRespons)},
        {"Union", "loadUnionDetail", typeid(LoadUnionDetailRespons)},
        {"Union", "getUnionIntro", typeid(GetUnionIntroRespons)},
        {"Union", "modifyIntro", typeid(ModifyIntroRespons)},
        {"Union", "modifyFlag", typeid(ModifyFlagRespons)},
        {"Union", "searchUnion", typeid(SearchUnionRespons)},
        {"Union", "addUnionRelation", typeid(AddUnionRelationRespons)},
        {"Union", "removeUnionRelation", typeid(RemoveUnionRelationRespons)},
        {"Union", "getUnionRelation", typeid(GetUnionRelationRespons)},
        {"Union", "getUnionRelationQueueList", typeid(GetUnionRelationQueueListRespons)},
        {"Union", "allowUnionRelation", typeid(AllowUnionRelationRespons)},
        {"Union", "rejectUnionRelation", typeid(RejectUnionRelationRespons)},
        {"Union", "cancelUnionRelationQueue", typeid(CancelUnionRelationQueueRespons)},
        {"Union", "getUnionGiftList", typeid(GetUnionGiftListRespons)},
        {"Union", "openUnionGift", typeid(OpenUnionGiftRespons)},
        {"Union", "openAllUnionGift", typeid(OpenAllUnionGiftRespons)},
        {"Union", "deleteUnionExpireGift", typeid(DeleteUnionGiftRespons)},
        {"Union", "deleteAllUnionExpireGift", typeid(DeleteAllExpireGiftRespons)},
        {"Union", "getUnionShop", typeid(GetUnionShopRespons)},
        {"Union", "reserveUnionShopGoods", typeid(ReserveUnionShopGoodsRespons)},
        {"Union", "stockUnionShopGoods", typeid(StockUnionShopGoodsRespons)},
        {"Union", "buyUnionShopGoods", typeid(BuyUnionShopGoodsRespons)},
        {"Union", "clearAllUnionShopReserve", typeid(ClearAllUnionShopReserveRespons)},
        {"Union", "clearOneUnionShopReserve", typeid(ClearOneUnionShopReserveRespons)},
        {"Union", "getUnionShopLogList", typeid(GetUnionShopLogListRespons)},
        {"Union", "askUnionHelp", typeid(AskUnionHelpRespons)},
        {"Union", "doUnionHelp", typeid(DoUnionHelpRespons)},
        {"Union", "doUnionAllHelp", typeid(DoUnionAllHelpRespons)},
        {"Union", "getUnionHelpList", typeid(GetUnionHelpListRespons)},
        {"Union", "allowTroops", typeid(AllowTroopsResponse)},
        {"Union", "kickUnionTroop", typeid(KickUnionTroopRespons)},
        {"Union", "getUnionEvent", typeid(GetUnionEventRespons)},
        {"Union", "getUnionReport", typeid(GetUnionReportRespons)},
        {"Union", "getUnionReportDetail", typeid(GetUnionReportDetailRespons)},
    });
    // This check is given the registry alone, without the list of pairs above.
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

TEST_F(UnionMessages, TroopsAreAllowedOnlyForTheInteger1)
{
    // One row of the table: the name goes into failure messages, value is what the reply holds
    // under allowTroops, and allowed is the expected result. A null value stands for a reply
    // without the key.
    struct Case {
        const char* name;
        Json::Value value;
        bool allowed;
    };
    // Only a JSON integer equal to 1 may allow troops. A plain asInt() would be too generous,
    // since JsonCpp converts both true and 1.0 to 1, so the kind of the value has to be looked at
    // as well as the number. The text "1" looks right but is not a number. The last two rows lie
    // far outside the range of int, where asInt() reports an error instead of returning a value;
    // they must simply come out as false.
    const Case cases[] = {
        {"integer 1", Json::Value(1), true},
        {"integer 0", Json::Value(0), false},
        {"integer 2", Json::Value(2), false},
        {"boolean true", Json::Value(true), false},
        {"text 1", Json::Value("1"), false},
        {"real 1.0", Json::Value(1.0), false},
        {"missing", Json::Value(), false},
        {"2^64 - 1", Json::Value(Json::UInt64(18446744073709551615ull)), false},
        {"-2^63", Json::Value(Json::Int64(INT64_MIN)), false},
    };
    for (const Case& c : cases) {
        Json::Value reply(Json::objectValue);
        reply["type"] = "Union";
        reply["action"] = "allowTroops";
        // A null row leaves the key out altogether, so the reply tests a missing member and not
        // one that is present with the value null.
        if (!c.value.isNull())
            reply["allowTroops"] = c.value;
        auto r = catalogue::responseOf<AllowTroopsResponse>(*g_registry, reply);
        // An unexpected value must not make the whole reply fail: the object still has to arrive,
        // with allowTroops false. A null result ends the test here, as the next line dereferences
        // it.
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_EQ(r->allowTroops, c.allowed) << c.name;
    }
}

TEST_F(UnionMessages, ApplyInviteListsAreReadOnlyWhenPresentAndTheReplyIsKept)
{
    // The full reply fills both lists with different lengths, one application and two invitations,
    // so lists read from each other's key would be noticed.
    auto full = catalogue::responseOf<GetUnionApplyInviteRespons>(*g_registry, replies["getUnionApplyInvite"]);
    ASSERT_NE(full, nullptr);
    ASSERT_EQ(full->applys.size(), 1u);
    EXPECT_EQ(full->applys[0].name, "North");
    EXPECT_EQ(full->invites.size(), 2u);

    // The bare reply must decode without error and leave both lists empty. The class also keeps
    // the reply itself in data, which is how the note can still be read although it has no field
    // of its own.
    auto bare = catalogue::responseOf<GetUnionApplyInviteRespons>(*g_registry, replies["getUnionApplyInviteBare"]);
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->applys.empty());
    EXPECT_TRUE(bare->invites.empty());
    EXPECT_EQ(bare->data["note"].asString(), "kept");
}

// Holds the expectations for one decoded page, written as a template because the three replies are
// separate classes with the same members. It has to return void, since the ASSERT macros leave the
// function with a plain return. That return ends only this helper, so when one reply fails the
// caller still goes on to the next. The action is added to the messages to tell the three apart.
template <class T>
void expectApplyPage(const std::shared_ptr<T>& r)
{
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->page, 2) << r->getAction();
    EXPECT_EQ(r->pageCount, 5) << r->getAction();
    // The third applicant is read by index below, so the list must be known to have three entries
    // first.
    ASSERT_EQ(r->applyList.size(), 3u) << r->getAction();
    EXPECT_EQ(r->applyList[2].uid, 93) << r->getAction();
}

TEST_F(UnionMessages, AnsweredApplicationsDecodeLikeTheApplyListPage)
{
    // The same stored body is sent through the registry under three actions, and each time a
    // different class must produce the same page. Accepting or rejecting an application thus
    // brings back a complete list, with page 2 of 5 and three applicants, in the form that
    // getApplyList has.
    expectApplyPage(catalogue::responseOf<GetApplyListRespons>(*g_registry, replyAs("applyPage", "getApplyList")));
    expectApplyPage(catalogue::responseOf<AcceptApplyRespons>(*g_registry, replyAs("applyPage", "acceptApply")));
    expectApplyPage(catalogue::responseOf<RejectApplyRespons>(*g_registry, replyAs("applyPage", "rejectApply")));
}

TEST_F(UnionMessages, UnionInfoCountersDefaultToZero)
{
    // The expected counters are 30, 1, 2, 3 and 4. As no two are equal, a counter filled from a
    // neighbour's key gives a wrong number here instead of passing by chance.
    auto full = catalogue::responseOf<LoadUnionInfoRespons>(*g_registry, replies["loadUnionInfo"]);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->unionPos, 2);
    EXPECT_EQ(full->unionInfo.id, 77);
    EXPECT_EQ(full->minGiftTime, 30);
    EXPECT_EQ(full->relationApplyListCount, 1);
    EXPECT_EQ(full->relationQueueListCount, 2);
    EXPECT_EQ(full->helpQueueCount, 3);
    EXPECT_EQ(full->giftCount, 4);

    // The bare reply still names its union, 78, which shows that the record is read even when the
    // counters are not filled.
    auto bare = catalogue::responseOf<LoadUnionInfoRespons>(*g_registry, replies["loadUnionInfoBare"]);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->unionInfo.id, 78);
    // Each of the five counters is expected to be zero, so their sum is compared once instead of
    // writing five checks.
    EXPECT_EQ(bare->minGiftTime + bare->relationApplyListCount + bare->relationQueueListCount +
                  bare->helpQueueCount + bare->giftCount,
              0);
}

TEST_F(UnionMessages, RelationRowsCarryTheRepliesOwnRelationType)
{
    // The type of relation is wanted both on the reply and on every row, so code that receives a
    // single row can tell its type without the reply it came from. Here the reply says 2, and each
    // row has to say 2 as well; the row's id is printed if one does not.
    auto r = catalogue::responseOf<GetUnionRelationRespons>(*g_registry, replies["getUnionRelation"]);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->relationType, 2);
    ASSERT_EQ(r->relationList.size(), 2u);
    for (const MemUnionRelationItem& row : r->relationList)
        EXPECT_EQ(row.relationType, 2) << row.id;
    EXPECT_EQ(r->relationList[1].id, 32);

    auto added = catalogue::responseOf<AddUnionRelationRespons>(*g_registry, replies["addUnionRelation"]);
    ASSERT_NE(added, nullptr);
    // relation and toRelation are two separate fields with different expected values, 1 and 2, so
    // a mix-up between them would show.
    EXPECT_EQ(added->relation, 1);
    EXPECT_EQ(added->toRelation, 2);
    EXPECT_EQ(added->targetUnionId, 55);
    EXPECT_TRUE(added->needTargetUnionAllow);
}

TEST_F(UnionMessages, ConditionalListsStayEmptyWhenAbsentOrNoArray)
{
    // The stored reply is named for a giftList that is not an array. Such a value must give an
    // empty list and must not stop the decode: the index, level and experience fields beside it
    // are still expected with their own values, 9, 3, 400 and 120.
    auto gifts = catalogue::responseOf<GetUnionGiftListRespons>(*g_registry, replies["giftListNotArray"]);
    ASSERT_NE(gifts, nullptr);
    EXPECT_TRUE(gifts->giftList.empty());
    EXPECT_EQ(gifts->lastItemIndex, 9);
    EXPECT_EQ(gifts->currentLevel, 3);
    EXPECT_EQ(gifts->upgradeExp, 400);
    EXPECT_EQ(gifts->currentLeftExp, 120);
    // The counterpart with a proper list proves that the emptiness above comes from the reply and
    // not from a list that is never filled.
    auto someGifts = catalogue::responseOf<GetUnionGiftListRespons>(*g_registry, replies["giftList"]);
    ASSERT_NE(someGifts, nullptr);
    EXPECT_EQ(someGifts->giftList.size(), 2u);

    // The shop follows the same pattern: the goods list stays empty, while both help scores and
    // the reserve limit are still read.
    auto shop = catalogue::responseOf<GetUnionShopRespons>(*g_registry, replies["getUnionShopBare"]);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->goodsList.empty());
    EXPECT_EQ(shop->myHelpScore, 15);
    EXPECT_EQ(shop->totalHelpScore, 200);
    EXPECT_EQ(shop->maxReserve, 3);
    // With goods in the reply the list is filled. Its elements are records held by value, unlike
    // the troops further down, which are reached through pointers.
    auto stocked = catalogue::responseOf<GetUnionShopRespons>(*g_registry, replies["getUnionShop"]);
    ASSERT_NE(stocked, nullptr);
    ASSERT_EQ(stocked->goodsList.size(), 1u);
    EXPECT_EQ(stocked->goodsList[0].gid, 4);

    auto help = catalogue::responseOf<GetUnionHelpListRespons>(*g_registry, replies["getUnionHelpList"]);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->maxScore, 50);
    // The size is asserted before the first entry is read, so an empty list fails with a clear
    // message instead of an access beyond its end.
    ASSERT_EQ(help->helpList.size(), 1u);
    EXPECT_EQ(help->helpList[0].helpName, "Jo");
}

TEST_F(UnionMessages, KickedTroopsComeFromInsideTheUnionObject)
{
    // The troops are not at the top level of this reply but one level down, inside its union
    // object, so the decoder has to step into that object first. The order of the array is kept:
    // Hal comes before Ivo.
    auto r = catalogue::responseOf<KickUnionTroopRespons>(*g_registry, replies["kickUnionTroop"]);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->unionTroops.size(), 2u);
    EXPECT_EQ(r->unionTroops[0]->username, "Hal");
    EXPECT_EQ(r->unionTroops[1]->username, "Ivo");
}

TEST_F(UnionMessages, RepliesReadEveryFieldFromItsKey)
{
    // Each row gives a response class, the field list it is checked with and a sample reply.
    // Classes that carry the same data share a list: InviteList and RelationId serve three replies
    // each, MemberList two. The key of the union record depends on the action: loadUnionInfo and
    // getUnionIntro have it under "union", loadUnionDetail under "unionInfo". Lists are given with
    // one or two entries, except that cancelInvite has an empty one, the state after the last
    // invitation is gone. createUnion has no fields of its own and uses VH_NO_FIELDS.
    cattest::checkRepliesIn(*g_registry, {
        CT_REPLY(CreateUnionRespons, VH_NO_FIELDS, R"({"type":"Union","action":"createUnion","ret":0})"),
        CT_REPLY(GetUnionApplyInviteRespons, VH_FIELDS_Union_GetUnionApplyInviteRespons,
                 R"({"type":"Union","action":"getUnionApplyInvite","ret":0,"applys":[{"id":5,"name":"North"}],
                     "invites":[{"id":6}]})"),
        CT_REPLY(GetApplyListRespons, VH_FIELDS_Union_ApplyPage,
                 R"({"type":"Union","action":"getApplyList","ret":0,"page":1,"pageCount":2,
                     "applyList":[{"uid":91,"name":"Ann","prestige":30}]})"),
        CT_REPLY(ChangePrestigeSettingRespons, VH_FIELDS_Union_ChangePrestigeSettingRespons,
                 R"({"type":"Union","action":"changePresitigeSetting","ret":0,"presitigeSetting":1})"),
        CT_REPLY(GetInviteListRespons, VH_FIELDS_Union_InviteList,
                 R"({"type":"Union","action":"getInviteList","ret":0,"inviteList":[{"uid":44},{"uid":45}]})"),
        CT_REPLY(InviteUserRespons, VH_FIELDS_Union_InviteList,
                 R"({"type":"Union","action":"inviteUser","ret":0,"inviteList":[{"uid":46}]})"),
        CT_REPLY(CancelInviteRespons, VH_FIELDS_Union_InviteList,
                 R"({"type":"Union","action":"cancelInvite","ret":0,"inviteList":[]})"),
        CT_REPLY(SearchUserRespons, VH_FIELDS_Union_SearchUserRespons,
                 R"({"type":"Union","action":"searchUser","ret":0,"searchList":[{"uid":47}]})"),
        CT_REPLY(LoadUnionMemberListRespons, VH_FIELDS_Union_MemberList,
                 R"({"type":"Union","action":"loadUnionMemberList","ret":0,"memberList":[{"uid":1},{"uid":2}]})"),
        CT_REPLY(KickMemberRespons, VH_FIELDS_Union_MemberList,
                 R"({"type":"Union","action":"kickMember","ret":0,"memberList":[{"uid":1}]})"),
        CT_REPLY(LoadUnionInfoRespons, VH_FIELDS_Union_LoadUnionInfoRespons,
                 R"({"type":"Union","action":"loadUnionInfo","ret":0,"unionPos":2,"union":{"id":77},
                     "minGiftTime":30,"relationApplyListCount":1,"relationQueueListCount":2,"helpQueueCount":3,
                     "giftCount":4})"),
        CT_REPLY(LoadUnionDetailRespons, VH_FIELDS_Union_LoadUnionDetailRespons,
                 R"({"type":"Union","action":"loadUnionDetail","ret":0,"unionInfo":{"id":77}})"),
        CT_REPLY(GetUnionIntroRespons, VH_FIELDS_Union_GetUnionIntroRespons,
                 R"({"type":"Union","action":"getUnionIntro","ret":0,"union":{"id":77,"intro":"we hold"}})"),
        CT_REPLY(ModifyFlagRespons, VH_FIELDS_Union_ModifyFlagRespons,
                 R"({"type":"Union","action":"modifyFlag","ret":0,"userMoney":950,"unionId":77,"unionFlag":1204})"),
        CT_REPLY(SearchUnionRespons, VH_FIELDS_Union_SearchUnionRespons,
                 R"({"type":"Union","action":"searchUnion","ret":0,"unionList":[{"id":77}],"page":1,"pageCount":4})"),
        CT_REPLY(AddUnionRelationRespons, VH_FIELDS_Union_AddUnionRelationRespons,
                 R"({"type":"Union","action":"addUnionRelation","ret":0,"relation":1,"toRelation":2,
                     "needTargetUnionAllow":true})"),
        CT_REPLY(GetUnionRelationQueueListRespons, VH_FIELDS_Union_GetUnionRelationQueueListRespons,
                 R"({"type":"Union","action":"getUnionRelationQueueList","ret":0,"relationApplyList":[{"id":8}],
                     "relationQueueList":[{"id":9},{"id":10}]})"),
        CT_REPLY(AllowUnionRelationRespons, VH_FIELDS_Union_RelationId,
                 R"({"type":"Union","action":"allowUnionRelation","ret":0,"relationId":8})"),
        CT_REPLY(RejectUnionRelationRespons, VH_FIELDS_Union_RelationId,
                 R"({"type":"Union","action":"rejectUnionRelation","ret":0,"relationId":8})"),
        CT_REPLY(CancelUnionRelationQueueRespons, VH_FIELDS_Union_RelationId,
                 R"({"type":"Union","action":"cancelUnionRelationQueue","ret":0,"relationId":9})"),
        CT_REPLY(GetUnionGiftListRespons, VH_FIELDS_Union_GetUnionGiftListRespons,
                 R"({"type":"Union","action":"getUnionGiftList","ret":0,"lastItemIndex":9,"currentLevel":3,
                     "upgradeExp":400,"currentLeftExp":120,"giftList":[{"id":1},{"id":2}]})"),
        CT_REPLY(OpenUnionGiftRespons, VH_FIELDS_Union_OpenUnionGiftRespons,
                 R"({"type":"Union","action":"openUnionGift","ret":0,"openedGift":{"id":1},"currentLevel":3,
                     "upgradeExp":400,"currentLeftExp":130})",
                 true), // the gift record fills its own defaults
        CT_REPLY(OpenAllUnionGiftRespons, VH_FIELDS_Union_OpenAllUnionGiftRespons,
                 R"({"type":"Union","action":"openAllUnionGift","ret":0,"currentLevel":4,"upgradeExp":500,
                     "currentLeftExp":10,"openedGiftList":[{"id":1},{"id":2}]})"),
        CT_REPLY(DeleteUnionGiftRespons, VH_FIELDS_Union_GiftId,
                 R"({"type":"Union","action":"deleteUnionExpireGift","ret":0,"giftId":3})"),
        CT_REPLY(GetUnionShopRespons, VH_FIELDS_Union_GetUnionShopRespons,
                 R"({"type":"Union","action":"getUnionShop","ret":0,"goodsList":[{"gid":4,"score":10}],
                     "myHelpScore":15,"totalHelpScore":200,"maxReserve":3})"),
        CT_REPLY(GetUnionShopLogListRespons, VH_FIELDS_Union_GetUnionShopLogListRespons,
                 R"({"type":"Union","action":"getUnionShopLogList","ret":0,"lastItemIndex":19,
                     "logList":[{"name":"Ann"}]})"),
        CT_REPLY(AskUnionHelpRespons, VH_FIELDS_Union_AskUnionHelpRespons,
                 R"({"type":"Union","action":"askUnionHelp","ret":0,"helpId":12,"helpType":3,"queueId":600})"),
        CT_REPLY(DoUnionAllHelpRespons, VH_FIELDS_Union_DoUnionAllHelpRespons,
                 R"({"type":"Union","action":"doUnionAllHelp","ret":0,"addScore":6,"helpList":[{"id":3}]})"),
        CT_REPLY(GetUnionHelpListRespons, VH_FIELDS_Union_GetUnionHelpListRespons,
                 R"({"type":"Union","action":"getUnionHelpList","ret":0,"myTodayScore":4,"maxScore":50,
                     "myTotalScore":400,"helpList":[{"id":3,"helpName":"Jo"}]})"),
        CT_REPLY(AllowTroopsResponse, VH_FIELDS_Union_AllowTroopsResponse,
                 R"({"type":"Union","action":"allowTroops","ret":0,"allowTroops":1})"),
        CT_REPLY(GetUnionEventRespons, VH_FIELDS_Union_GetUnionEventRespons,
                 R"({"type":"Union","action":"getUnionEvent","ret":0,"eventList":[{}],"page":1,"pageCount":3})"),
        CT_REPLY(GetUnionReportRespons, VH_FIELDS_Union_GetUnionReportRespons,
                 R"({"type":"Union","action":"getUnionReport","ret":0,"reportList":[{"id":17}],"page":2,
                     "pageCount":3})"),
        CT_REPLY(GetUnionReportDetailRespons, VH_FIELDS_Union_GetUnionReportDetailRespons,
                 R"({"type":"Union","action":"getUnionReportDetail","ret":0,"report":{"id":17}})"),
    });
}

} // namespace
