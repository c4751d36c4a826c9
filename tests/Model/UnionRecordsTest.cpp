/*
 * Checks the union records, most of them through the shared record table and the special cases by
 * hand. A found union carries a leaderboard card that decode and refresh fill in different ways,
 * and it can in turn refresh a relation entry. The remaining tests cover the markers for missing
 * gift parts, the member credentials that are not read, and a field that a refresh leaves alone
 * but a copy takes.
 */
#include "Model/UnionRecords.h"
#include "RecordCaseTable.h"

#include <gtest/gtest.h>

namespace {

using recordtable::parse;
using recordtable::recordCase;

// A gift without resources or goods marks the missing part with -1.
void giftAbsentParts(Json::Value& expected, const Json::Value& input)
{
    // isObject comes first so that an array or a number never reaches the key lookup, which
    // JsonCpp allows only on objects and null.
    if (!input.isObject() || !input.isMember("res"))
        expected["res"]["type"] = -1;
    if (!input.isObject() || !input.isMember("goods"))
        expected["goods"]["gid"] = -1;
}

// The names given to keeps, drops and whenAbsent are exceptions for single records. Those of the
// found union, the member and the gift match the separate tests below, so a changed rule has to be
// changed in both places.
const recordtable::RecordCase kUnionRecords[] = {
    recordCase<MemLoadUnionInfo>("union", "MemLoadUnionInfo"),
    recordCase<MemUnionDetail>("union", "MemUnionDetail"),
    recordCase<MemUnionMemberInfo>("union", "MemUnionMemberInfo").drops({"passport", "passtype"}),
    recordCase<MemUnionApplyListItem>("union", "MemUnionApplyListItem"),
    recordCase<MemUnionInviteListItem>("union", "MemUnionInviteListItem"),
    recordCase<MemNoUnionApplyItem>("union", "MemNoUnionApplyItem"),
    recordCase<MemNoUnionInviteItem>("union", "MemNoUnionInviteItem"),
    recordCase<MemUnionHelpListItem>("union", "MemUnionHelpListItem"),
    recordCase<MemUnionShopGoodsItem>("union", "MemUnionShopGoodsItem"),
    recordCase<MemUnionShopLogItem>("union", "MemUnionShopLogItem"),
    recordCase<MemUnionEventListItem>("union", "MemUnionEventListItem"),
    recordCase<MemUnionReportListItem>("union", "MemUnionReportListItem").keeps({"memberName", "memberPos"}),
    recordCase<MemUnionReportItemDetail>("union", "MemUnionReportItemDetail"),
    recordCase<MemUnionRelationItem>("union", "MemUnionRelationItem"),
    recordCase<MemUnionRelationApplyItem>("union", "MemUnionRelationApplyItem"),
    recordCase<MemSearchUnionListItem>("union", "MemSearchUnionListItem").keeps({"creatorName", "leaderName"}),
    recordCase<MemUnionGift>("union", "MemUnionGift").whenAbsent(giftAbsentParts),
};
VH_RECORD_TABLE(UnionRecords, kUnionRecords);

// relationType is -1 here, the value that decode turns into 3, so tests using this reply expect 3.
const char* const kFound = R"({"id":41,"name":"Iron Crows","creator":7,"creatorName":"Mara","leader":9,
    "leaderName":"Tomas","member":18,"prestige":5200,"rank":3,"relationType":-1,"tag":"IC","share_time":66,
    "max_member":30,"announcement":"hi","flag":4})";

// -1 is replaced by 3 in the record and on its card, while 2 passes through unchanged. Both must
// be set by each decode, or the card would show the relation of an earlier reply.
TEST(UnionRecords, FoundUnionWithoutRelationShowsRelationThree)
{
    MemSearchUnionListItem found;
    found.decode(parse(kFound));
    EXPECT_EQ(found.relationType, 3);
    EXPECT_EQ(found.rankItem.relationType, 3);

    found.decode(parse(R"({"relationType":2})"));
    EXPECT_EQ(found.relationType, 2);
    EXPECT_EQ(found.rankItem.relationType, 2);
}

// The card takes the creator's and leader's names, not their ids, and its uid is the union's id,
// 41. unionFlag stays 0 although the reply has a flag of 4.
TEST(UnionRecords, FoundUnionBuildsItsLeaderboardCard)
{
    MemSearchUnionListItem found;
    // Set before decode to show that the card is updated in place and not replaced by a new one.
    found.rankItem.maxMember = 50;
    found.rankItem.unionTag = "kept";
    found.decode(parse(kFound));
    const MemRankUnionItem& card = found.rankItem;
    EXPECT_EQ(card.creator, "Mara");
    EXPECT_EQ(card.leader, "Tomas");
    EXPECT_EQ(card.member, 18);
    EXPECT_EQ(card.name, "Iron Crows");
    EXPECT_EQ(card.prestige, 5200);
    EXPECT_EQ(card.rank, 3);
    EXPECT_EQ(card.uid, 41);
    // What the card has beyond the found union's fields is not touched.
    EXPECT_EQ(card.maxMember, 50);
    EXPECT_EQ(card.unionTag, "kept");
    EXPECT_EQ(card.unionFlag, 0);
}

// refresh copies the ids but not the names, and then fills the card from the ids: creator 7
// becomes the text "create 7". The card therefore shows neither the old names nor those of the
// source, so code that needs names must copy the record instead.
TEST(UnionRecords, RefreshedFoundUnionKeepsNamesAndShowsIdsOnItsCard)
{
    MemSearchUnionListItem source;
    source.decode(parse(kFound));
    MemSearchUnionListItem target;
    target.decode(parse(R"({"creatorName":"Old","leaderName":"Older","rank":99})"));
    target.refresh(source);
    EXPECT_EQ(target.creatorName, "Old");
    EXPECT_EQ(target.leaderName, "Older");
    EXPECT_EQ(target.creator, 7);
    EXPECT_EQ(target.rank, 3);
    EXPECT_EQ(target.rankItem.creator, "create 7");
    EXPECT_EQ(target.rankItem.leader, "leader 9");
    EXPECT_EQ(target.rankItem.prestige, 5200);
    EXPECT_EQ(target.rankItem.rank, 3);
    EXPECT_EQ(target.rankItem.relationType, 3);
    EXPECT_EQ(target.rankItem.uid, 41);

    MemSearchUnionListItem copy = source; // a copy takes everything
    EXPECT_EQ(copy.creatorName, "Mara");
    EXPECT_EQ(copy.rankItem.creator, "Mara");
}

// The second argument wins over the key in the reply: 9 is ignored and 2 is stored. refresh then
// copies the stored type, so it needs no argument.
TEST(UnionRecords, RelationTakesItsTypeFromTheCaller)
{
    MemUnionRelationItem relation;
    relation.decode(parse(R"({"unionid":12,"creator":70,"leader":71,"name":"Ash","relationType":9})"), 2);
    EXPECT_EQ(relation.relationType, 2);
    EXPECT_EQ(relation.unionid, 12);
    EXPECT_EQ(relation.creator, 70);
    EXPECT_EQ(relation.leader, 71);

    MemUnionRelationItem copy;
    copy.refresh(relation);
    EXPECT_EQ(copy.relationType, 2);
}

// The found union has a single id, which must fill both unionid and id. The relation type given to
// decode is replaced as well, from 1 to 3.
TEST(UnionRecords, FoundUnionBecomesRelationEntry)
{
    MemSearchUnionListItem found;
    found.decode(parse(kFound));
    MemUnionRelationItem relation;
    relation.decode(parse(R"({"unionid":1,"id":1,"intro":"old"})"), 1);
    relation.refresh(found);
    EXPECT_EQ(relation.unionid, 41);
    EXPECT_EQ(relation.id, 41);
    EXPECT_EQ(relation.relationType, 3);
    EXPECT_EQ(relation.share_time, 66);
    EXPECT_EQ(relation.max_member, 30);
    EXPECT_EQ(relation.tag, "IC");
    EXPECT_EQ(relation.creatorName, "Mara");
    EXPECT_EQ(relation.leader, 9);
    EXPECT_EQ(relation.intro, ""); // every shared field is taken, empty ones too
}

// The marker is -1 because 0 is a real resource type, as the second gift shows.
TEST(UnionRecords, GiftMarksWhatItLacks)
{
    MemUnionGift bare;
    bare.decode(parse(R"({"giftType":2,"id":5,"expireTime":900})"));
    EXPECT_EQ(bare.res.type, -1);
    EXPECT_EQ(bare.goods.gid, -1);
    EXPECT_FALSE(bare.hasResource());
    EXPECT_FALSE(bare.hasGoods());

    // This gift is decoded twice. The second reply has no res, so type becomes -1 while count
    // stays at 500; the count means something only when hasResource is true.
    MemUnionGift both;
    both.decode(parse(R"({"res":{"type":0,"count":500},"goods":{"gid":117,"count":2,"name":"Seal"}})"));
    EXPECT_TRUE(both.hasResource());
    EXPECT_EQ(both.res.type, 0);
    EXPECT_EQ(both.res.count, 500);
    EXPECT_EQ(both.goods.gid, 117);
    EXPECT_EQ(both.goods.name, "Seal");

    // Decoded again in place, a part the new reply lacks keeps its other values.
    both.decode(parse(R"({"goods":{"gid":118}})"));
    EXPECT_EQ(both.res.type, -1);
    EXPECT_EQ(both.res.count, 500);
    EXPECT_EQ(both.goods.gid, 118);
}

// Searching for "pass" also catches the key names, so the debug text must not even mention the two
// fields.
TEST(UnionRecords, MemberCredentialsAreNeverRead)
{
    MemUnionMemberInfo member;
    member.decode(parse(R"({"uid":3,"name":"Vel","passport":"pp-secret-1","passtype":"pt-secret-2",
        "union_id":8,"union_pos":2})"));
    EXPECT_EQ(member.union_id, 8);
    EXPECT_EQ(member.union_pos, 2);
    const std::string text = member.describe();
    EXPECT_EQ(text.find("secret"), std::string::npos) << text;
    EXPECT_EQ(text.find("pass"), std::string::npos) << text;
}

// spare belongs to the program and not to the reply: the 11 in the JSON is ignored, and a refresh
// leaves the held 4 alone. Copy construction and assignment take it along.
TEST(UnionRecords, SpareOfApplicationSurvivesRefreshAndTravelsWithCopies)
{
    MemUnionApplyListItem held;
    held.spare = 4;
    MemUnionApplyListItem reply;
    reply.decode(parse(R"({"uid":9,"name":"Ida","spare":11})"));
    EXPECT_EQ(reply.spare, 0); // no key fills it
    reply.spare = 6;
    held.refresh(reply);
    EXPECT_EQ(held.spare, 4);
    EXPECT_EQ(held.name, "Ida");
    MemUnionApplyListItem copy(reply);
    EXPECT_EQ(copy.spare, 6);
    copy = held;
    EXPECT_EQ(copy.spare, 4);
}

} // namespace
