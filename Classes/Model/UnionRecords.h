#pragma once
// Unions: the player's union, other unions, members, applications and invitations both
// ways, help requests, the union shop and its log, events, reports, relations and pending
// relation changes, and union gifts.
//
// The blocks of union keys differ between records: "maxMember"/"shareTime" in some,
// "max_member"/"share_time" in others; "creator" and "leader" are names in some and user
// ids in others. Each list has its record's own.

#include "Model/GoodsRecords.h"
#include "Model/RecordReadB.h"
#include "Model/SocialRecords.h"

// Creator and leader are names here.
#define VH_FIELDS_MemLoadUnionInfo(F) \
    F(Str, announcement, "announcement") \
    F(Int, applyCount, "applyCount") \
    F(Int, chieforder, "chieforder") \
    F(Str, condition, "condition") \
    F(Str, creator, "creator") \
    F(Int, flag, "flag") \
    F(Int, id, "id") \
    F(Str, intro, "intro") \
    F(Str, language, "language") \
    F(Str, leader, "leader") \
    F(Int, leastprestige, "leastprestige") \
    F(Int, leastprestigesetting, "leastprestigesetting") \
    F(Int, maxMember, "maxMember") \
    F(Int, member, "member") \
    F(Str, name, "name") \
    F(Int, prestige, "prestige") \
    F(Int, rank, "rank") \
    F(Int, relationType, "relationType") \
    F(Int, shareTime, "shareTime") \
    F(Str, tag, "tag")
struct MemLoadUnionInfo {
    VH_MODEL_RECORD(MemLoadUnionInfo, VH_FIELDS_MemLoadUnionInfo)
};

#define VH_FIELDS_MemUnionDetail(F) \
    F(Str, announcement, "announcement") \
    F(Int, chieforder, "chieforder") \
    F(Str, condition, "condition") \
    F(Str, creator, "creator") \
    F(Int, flag, "flag") \
    F(Int, id, "id") \
    F(Str, intro, "intro") \
    F(Str, leader, "leader") \
    F(Str, language, "language") \
    F(Int, leastprestige, "leastprestige") \
    F(Int, leastprestigesetting, "leastprestigesetting") \
    F(Int, maxMember, "maxMember") \
    F(Int, member, "member") \
    F(Str, name, "name") \
    F(Int, prestige, "prestige") \
    F(Int, rank, "rank") \
    F(Int, relationType, "relationType") \
    F(Str, tag, "tag")
struct MemUnionDetail {
    VH_MODEL_RECORD(MemUnionDetail, VH_FIELDS_MemUnionDetail)
};

// Other players' login credentials are never declared or read, even when a server sends
// them with the member.
#define VH_FIELDS_MemUnionMemberInfo(F) \
    F(Int, cityCount, "cityCount") \
    F(Int, face, "face") \
    F(Str, flagchar, "flagchar") \
    F(Int, group, "group") \
    F(Int, lastcid, "lastcid") \
    F(Int, lastupdate, "lastupdate") \
    F(Int, money, "money") \
    F(Str, name, "name") \
    F(Int, nobility, "nobility") \
    F(Int, officepos, "officepos") \
    F(Int, peopleCount, "peopleCount") \
    F(Int, prestige, "prestige") \
    F(Int, rank, "rank") \
    F(Int, regtime, "regtime") \
    F(Int, sex, "sex") \
    F(Int, state, "state") \
    F(Int, uid, "uid") \
    F(Int, union_id, "union_id") \
    F(Int, union_pos, "union_pos") \
    F(Int, warprestige, "warprestige")
struct MemUnionMemberInfo {
    VH_MODEL_RECORD(MemUnionMemberInfo, VH_FIELDS_MemUnionMemberInfo)
};

// `spare` is filled by no reply and kept by refresh; copies carry it.
#define VH_FIELDS_MemUnionApplyListItem(F) \
    F(NoRefresh<Field::Calc<int32_t>>, spare, "") \
    F(Str, name, "name") \
    F(Int, prestige, "prestige") \
    F(Int, rank, "rank") \
    F(Int, time, "time") \
    F(Int, uid, "uid") \
    F(Int, cityCount, "cityCount") \
    F(Int, face, "face") \
    F(Str, nobilityName, "nobilityName")
struct MemUnionApplyListItem {
    VH_MODEL_RECORD_FIELDWISE(MemUnionApplyListItem, VH_FIELDS_MemUnionApplyListItem)
};

#define VH_FIELDS_MemUnionInviteListItem(F) \
    F(Str, inviter, "inviter") \
    F(Str, name, "name") \
    F(Int, prestige, "prestige") \
    F(Int, rank, "rank") \
    F(Int, time, "time") \
    F(Int, uid, "uid") \
    F(Int, cityCount, "cityCount") \
    F(Int, face, "face") \
    F(Str, nobilityName, "nobilityName")
struct MemUnionInviteListItem {
    VH_MODEL_RECORD(MemUnionInviteListItem, VH_FIELDS_MemUnionInviteListItem)
};

// A union the player applied to, or one that invited him: the same keys.
#define VH_FIELDS_MemNoUnionApplyItem(F) \
    F(Str, announcement, "announcement") \
    F(Int, chieforder, "chieforder") \
    F(Str, condition, "condition") \
    F(Int, creator, "creator") \
    F(Int, flag, "flag") \
    F(Int, id, "id") \
    F(Str, intro, "intro") \
    F(Str, language, "language") \
    F(Int, leader, "leader") \
    F(Str, leaderName, "leaderName") \
    F(Int, leastprestige, "leastprestige") \
    F(Int, leastprestigesetting, "leastprestigesetting") \
    F(Int, max_member, "max_member") \
    F(Int, member, "member") \
    F(Str, name, "name") \
    F(Int, prestige, "prestige") \
    F(Int, rank, "rank") \
    F(Int, share_time, "share_time") \
    F(Str, tag, "tag")
struct MemNoUnionApplyItem {
    VH_MODEL_RECORD(MemNoUnionApplyItem, VH_FIELDS_MemNoUnionApplyItem)
};
struct MemNoUnionInviteItem {
    VH_MODEL_RECORD(MemNoUnionInviteItem, VH_FIELDS_MemNoUnionApplyItem)
};

#define VH_FIELDS_MemUnionHelpListItem(F) \
    F(Int, id, "id") \
    F(Int, uid, "uid") \
    F(Int, type, "type") \
    F(Int, helpCount, "helpCount") \
    F(Str, helpName, "helpName") \
    F(Int, level, "level") \
    F(Str, userName, "userName") \
    F(Int, unionPos, "unionPos") \
    F(Int, face, "face") \
    F(Int, maxHelpCount, "maxHelpCount")
struct MemUnionHelpListItem {
    VH_MODEL_RECORD(MemUnionHelpListItem, VH_FIELDS_MemUnionHelpListItem)
};

#define VH_FIELDS_MemUnionShopGoodsItem(F) \
    F(Int, gid, "gid") \
    F(Str, name, "name") \
    F(Str, description, "description") \
    F(Int, score, "score") \
    F(Int, reserveCount, "reserveCount") \
    F(Int, stockCount, "stockCount") \
    F(Int, type, "type")
struct MemUnionShopGoodsItem {
    VH_MODEL_RECORD(MemUnionShopGoodsItem, VH_FIELDS_MemUnionShopGoodsItem)
};

#define VH_FIELDS_MemUnionShopLogItem(F) \
    F(Int, id, "id") \
    F(Int, unionId, "unionId") \
    F(Str, name, "name") \
    F(Str, goodsName, "goodsName") \
    F(Int, type, "type") \
    F(Int, count, "count") \
    F(Int, time, "time")
struct MemUnionShopLogItem {
    VH_MODEL_RECORD(MemUnionShopLogItem, VH_FIELDS_MemUnionShopLogItem)
};

#define VH_FIELDS_MemUnionEventListItem(F) \
    F(Str, content, "content") \
    F(Int, evttime, "evttime") \
    F(Int, id, "id") \
    F(Int, type, "type") \
    F(Int, unionid, "unionid")
struct MemUnionEventListItem {
    VH_MODEL_RECORD(MemUnionEventListItem, VH_FIELDS_MemUnionEventListItem)
};

// A refresh keeps the line's own member name and position.
#define VH_FIELDS_MemUnionReportListItem(F) \
    F(Int, contentId, "contentId") \
    F(Str, description, "description") \
    F(Str, enemy, "enemy") \
    F(Str, enemyTag, "enemyTag") \
    F(Str, enemyUnion, "enemyUnion") \
    F(Int, happencid, "happencid") \
    F(Str, happencity, "happencity") \
    F(Int, id, "id") \
    F(NoRefresh<Field::Str>, memberName, "memberName") \
    F(NoRefresh<Field::Int>, memberPos, "memberPos") \
    F(Int, origincid, "origincid") \
    F(Str, origincity, "origincity") \
    F(Int, time, "time") \
    F(Int, type, "type")
struct MemUnionReportListItem {
    VH_MODEL_RECORD_FIELDWISE(MemUnionReportListItem, VH_FIELDS_MemUnionReportListItem)
};

#define VH_FIELDS_MemUnionReportItemDetail(F) \
    F(Str, content, "content") \
    F(Str, description, "description") \
    F(Str, enemy, "enemy") \
    F(Int, happencid, "happencid") \
    F(Str, happencity, "happencity") \
    F(Int, id, "id") \
    F(Int, origincid, "origincid") \
    F(Str, origincity, "origincity") \
    F(Int, time, "time") \
    F(Int, type, "type") \
    F(Int, unionid, "unionid")
struct MemUnionReportItemDetail {
    VH_MODEL_RECORD(MemUnionReportItemDetail, VH_FIELDS_MemUnionReportItemDetail)
};

// A found union; `rankItem` is built from its own fields for the leaderboard's union card.
// A "relationType" of -1 is kept as 3. A refresh keeps the record's own creator and leader
// names.
#define VH_FIELDS_MemSearchUnionListItem(F) \
    F(Str, announcement, "announcement") \
    F(Int, chieforder, "chieforder") \
    F(Str, condition, "condition") \
    F(Int, creator, "creator") \
    F(NoRefresh<Field::Str>, creatorName, "creatorName") \
    F(Int, flag, "flag") \
    F(Int, id, "id") \
    F(Str, intro, "intro") \
    F(Str, language, "language") \
    F(Int, leader, "leader") \
    F(NoRefresh<Field::Str>, leaderName, "leaderName") \
    F(Int, leastprestige, "leastprestige") \
    F(Int, leastprestigesetting, "leastprestigesetting") \
    F(Int, max_member, "max_member") \
    F(Int, member, "member") \
    F(Str, name, "name") \
    F(Int, prestige, "prestige") \
    F(Int, rank, "rank") \
    F(Int, relationType, "relationType") \
    F(Int, share_time, "share_time") \
    F(Str, tag, "tag") \
    F(NoRefresh<Field::Calc<MemRankUnionItem>>, rankItem, "")
struct MemSearchUnionListItem {
    VH_MODEL_FIELDS(MemSearchUnionListItem, VH_FIELDS_MemSearchUnionListItem)
    void afterDecode(const Json::Value& obj);
    void refresh(const MemSearchUnionListItem& other);

private:
    void fillRankItem(const std::string& creatorText, const std::string& leaderText);
};

// The union card both relation records carry.
#define VH_FIELDS_UnionRelationCard(F) \
    F(Str, announcement, "announcement") \
    F(Int, chieforder, "chieforder") \
    F(Str, condition, "condition") \
    F(Int, creator, "creator") \
    F(Str, creatorName, "creatorName") \
    F(Int, flag, "flag") \
    F(Int, id, "id") \
    F(Str, intro, "intro") \
    F(Str, language, "language") \
    F(Int, leader, "leader") \
    F(Str, leaderName, "leaderName") \
    F(Int, leastprestige, "leastprestige") \
    F(Int, leastprestigesetting, "leastprestigesetting") \
    F(Int, max_member, "max_member") \
    F(Int, member, "member") \
    F(Str, name, "name") \
    F(Int, prestige, "prestige") \
    F(Int, rank, "rank") \
    F(Int, share_time, "share_time") \
    F(Str, tag, "tag") \
    F(Int, unionid, "unionid")

#define VH_FIELDS_MemUnionRelationItem(F) \
    VH_FIELDS_UnionRelationCard(F) \
    F(Calc<int32_t>, relationType, "")
struct MemUnionRelationItem {
    VH_MODEL_RECORD(MemUnionRelationItem, VH_FIELDS_MemUnionRelationItem)
    // The relation is not in the object: the caller knows which list it came from.
    void decode(const Json::Value& obj, int32_t relation);
    // A search result becomes a relation entry; its id is the union id.
    void refresh(const MemSearchUnionListItem& found);
};

#define VH_FIELDS_MemUnionRelationApplyItem(F) \
    VH_FIELDS_UnionRelationCard(F) \
    F(Int, relation, "relation") \
    F(Int, relationId, "relationId") \
    F(Int, toRelation, "toRelation")
struct MemUnionRelationApplyItem {
    VH_MODEL_RECORD(MemUnionRelationApplyItem, VH_FIELDS_MemUnionRelationApplyItem)
};

// A gift holds resources, goods or both; the part it lacks is marked by -1 in its type or
// goods id.
#define VH_FIELDS_MemUnionGift(F) \
    F(Int, giftType, "giftType") \
    F(Int, expireTime, "expireTime") \
    F(Int, id, "id") \
    F(Opt<Field::Nested<MemResourceGood>>, res, "res") \
    F(Opt<Field::Nested<MemGood>>, goods, "goods")
struct MemUnionGift {
    VH_MODEL_RECORD(MemUnionGift, VH_FIELDS_MemUnionGift)
    static constexpr int32_t kAbsent = -1;
    void afterDecode(const Json::Value& obj);
    bool hasResource() const { return res.type != kAbsent; }
    bool hasGoods() const { return goods.gid != kAbsent; }
};
