/*
 * Completes union records once their fields are read: it adjusts a search result's relation,
 * builds its leaderboard card, turns it into a relation entry and marks what a gift lacks. The
 * card holds copies of the record's fields, so it is rebuilt after a decode and after a refresh. A
 * relation entry takes the relation as the search result holds it at that moment.
 */
#include "Model/UnionRecords.h"

namespace {

// The server's "no relation" for a found union, and the relation the client shows for it.
constexpr int32_t kSearchNoRelation = -1;
constexpr int32_t kShownNoRelation = 3;

} // namespace

void MemSearchUnionListItem::afterDecode(const Json::Value&)
{
    // Replaced before the card is built, so a -1 from the server becomes 3 in both the record and
    // `rankItem`.
    if (relationType == kSearchNoRelation)
        relationType = kShownNoRelation;
    fillRankItem(creatorName, leaderName);
}

void MemSearchUnionListItem::refresh(const MemSearchUnionListItem& other)
{
    if (this == &other)
        return;
    // The fields are refreshed first because the card texts use the new ids: creator 12 and leader
    // 34 give "create 12" and "leader 34".
    VH_REFRESH_FIELDS(VH_FIELDS_MemSearchUnionListItem, other);
    // The names stay this record's; the card shows the ids instead.
    fillRankItem("create " + std::to_string(creator), "leader " + std::to_string(leader));
}

void MemSearchUnionListItem::fillRankItem(const std::string& creatorText, const std::string& leaderText)
{
    rankItem.creator = creatorText;
    rankItem.leader = leaderText;
    rankItem.member = member;
    rankItem.name = name;
    rankItem.prestige = prestige;
    rankItem.rank = rank;
    rankItem.relationType = relationType;
    rankItem.uid = id;
}

void MemUnionRelationItem::decode(const Json::Value& obj, int32_t relation)
{
    decode(obj);
    relationType = relation;
}

void MemUnionRelationItem::refresh(const MemSearchUnionListItem& found)
{
    announcement = found.announcement;
    chieforder = found.chieforder;
    condition = found.condition;
    creator = found.creator;
    creatorName = found.creatorName;
    flag = found.flag;
    id = found.id;
    intro = found.intro;
    language = found.language;
    leader = found.leader;
    leaderName = found.leaderName;
    leastprestige = found.leastprestige;
    leastprestigesetting = found.leastprestigesetting;
    max_member = found.max_member;
    member = found.member;
    name = found.name;
    prestige = found.prestige;
    rank = found.rank;
    share_time = found.share_time;
    tag = found.tag;
    unionid = found.id;
    relationType = found.relationType;
}

void MemUnionGift::afterDecode(const Json::Value& obj)
{
    // A gift sent with only "goods" gets -1 as its resource type, so hasResource() answers false.
    if (!JsonRead::has(obj, "res"))
        res.type = kAbsent;
    if (!JsonRead::has(obj, "goods"))
        goods.gid = kAbsent;
}
