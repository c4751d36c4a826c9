/*
 * Describes event, ranking, sign-in and online reward data as field lists, where each row gives a
 * field kind, a member name and a JSON key. The struct after a list hands it to a record macro, so
 * a new field needs one new row and no separate reading code. Goods inside rewards are nested
 * records, which must be complete types before the list that names them. The list kind decides
 * what a refresh does: List adds to the held entries, FreshList replaces them.
 */
#pragma once
// Events and their rewards: the event list, event goods, score stages, the soldier-kill and
// union-kill rankings and stages, daily sign-in, and the online rewards.

#include "Model/GoodsRecords.h"
#include "Model/RecordReadB.h"

// Every row but the last must end in a backslash, or the list stops there. Don't put a // comment
// inside a list: the lines are joined before comments are removed, so it would swallow the
// remaining rows.
#define VH_FIELDS_MemEventItem(F) \
    F(Int, dayOfWeek, "dayOfWeek") \
    F(Str, description, "description") \
    F(Int, endtime, "endtime") \
    F(Str, eventName, "eventName") \
    F(Int, everyDay, "everyDay") \
    F(Int, id, "id") \
    F(Int, starttime, "starttime") \
    F(Int, type, "type") \
    F(Int, valid, "valid") \
    F(Str, rules, "rules")
// everyDay and valid are held as Int, not as the Bool that MemSignTime uses for todayIsSign.
struct MemEventItem {
    VH_MODEL_RECORD(MemEventItem, VH_FIELDS_MemEventItem)
};

#define VH_FIELDS_MemEventGoodInfoItem(F) \
    F(Int, count, "count") \
    F(Str, description, "description") \
    F(Int, directUse, "directUse") \
    F(Int, endtime, "endtime") \
    F(Int, gid, "gid") \
    F(Str, name, "name") \
    F(Int, resourceType, "resourceType") \
    F(Int, subType, "subType") \
    F(Str, subTypeDes, "subTypeDes") \
    F(Int, type, "type")
struct MemEventGoodInfoItem {
    VH_MODEL_RECORD(MemEventGoodInfoItem, VH_FIELDS_MemEventGoodInfoItem)
};

// A score stage adds each reply's goods to those it holds.
#define VH_FIELDS_MemEventExchangeScoreItem(F) \
    F(List<MemEventGoodInfoItem>, goodsList, "goodsList") \
    F(Int, score, "score")
// With List, a stage that holds two goods and is refreshed with a reply of two more ends up with
// four. Use a new object where only the latest goods should count.
struct MemEventExchangeScoreItem {
    VH_MODEL_RECORD(MemEventExchangeScoreItem, VH_FIELDS_MemEventExchangeScoreItem)
};

// rank is read as a field of its own; it is not worked out here from battleScore or from the row's
// place in a list.
#define VH_FIELDS_MemSoliderKillRankItemInfo(F) \
    F(Int, rank, "rank") \
    F(Int, uid, "uid") \
    F(Int, face, "face") \
    F(Str, userName, "userName") \
    F(Str, unionName, "unionName") \
    F(Str, unionTag, "unionTag") \
    F(Int, prestige, "prestige") \
    F(Int, battleScore, "battleScore")
struct MemSoliderKillRankItemInfo {
    VH_MODEL_RECORD(MemSoliderKillRankItemInfo, VH_FIELDS_MemSoliderKillRankItemInfo)
};

#define VH_FIELDS_MemSoliderKillSoldierItemInfo(F) \
    F(Int, id, "id") \
    F(Int, uid, "uid") \
    F(Int, sid, "sid") \
    F(Int, count, "count")
struct MemSoliderKillSoldierItemInfo {
    VH_MODEL_RECORD(MemSoliderKillSoldierItemInfo, VH_FIELDS_MemSoliderKillSoldierItemInfo)
};

// This row has no uid, unlike the ranking row, so it can't be matched to a player by uid.
#define VH_FIELDS_MemSoldierKillUnionMemberItem(F) \
    F(Int, battleScore, "battleScore") \
    F(Str, name, "name") \
    F(Int, unionPos, "unionPos")
struct MemSoldierKillUnionMemberItem {
    VH_MODEL_RECORD(MemSoldierKillUnionMemberItem, VH_FIELDS_MemSoldierKillUnionMemberItem)
};

// The kill events' reward stages hold only the last reply's goods.
#define VH_FIELDS_MemSoldierKillUnionRewardItem(F) \
    F(FreshList<MemEventGoodInfoItem>, goodsList, "goodsList") \
    F(Int, id, "id") \
    F(Int, minScore, "minScore")
// With FreshList, a stage holding two goods and refreshed with three ends up with three, not five.
struct MemSoldierKillUnionRewardItem {
    VH_MODEL_RECORD(MemSoldierKillUnionRewardItem, VH_FIELDS_MemSoldierKillUnionRewardItem)
};

// This stage carries two rank bounds, where the union stage above carries the single minScore.
#define VH_FIELDS_MemSoldierKillRewardItem(F) \
    F(FreshList<MemEventGoodInfoItem>, goodsList, "goodsList") \
    F(Int, id, "id") \
    F(Int, maxRank, "maxRank") \
    F(Int, minRank, "minRank")
struct MemSoldierKillRewardItem {
    VH_MODEL_RECORD(MemSoldierKillRewardItem, VH_FIELDS_MemSoldierKillRewardItem)
};

#define VH_FIELDS_MemKingdomRoalEvent(F) \
    F(Str, description, "description") \
    F(Int, score, "score")
struct MemKingdomRoalEvent {
    VH_MODEL_RECORD(MemKingdomRoalEvent, VH_FIELDS_MemKingdomRoalEvent)
};

#define VH_FIELDS_MemMainEventStartEndInfo(F) \
    F(Int, starttime, "starttime") \
    F(Int, endtime, "endtime")
struct MemMainEventStartEndInfo {
    VH_MODEL_RECORD(MemMainEventStartEndInfo, VH_FIELDS_MemMainEventStartEndInfo)
};

// Nearly the fields of MemGood: it lacks special and ownCount and adds signCount. The two are
// unrelated types, so code written for a MemGood needs the fields copied over.
#define VH_FIELDS_MemSignGood(F) \
    F(Str, name, "name") \
    F(Str, description, "description") \
    F(Int, endtime, "endtime") \
    F(Int, uid, "uid") \
    F(Int, gid, "gid") \
    F(Int, count, "count") \
    F(Int, id, "id") \
    F(Int, resourceType, "resourceType") \
    F(Int, directUse, "directUse") \
    F(Int, subType, "subType") \
    F(Str, subTypeDes, "subTypeDes") \
    F(Int, type, "type") \
    F(Int, signCount, "signCount")
struct MemSignGood {
    VH_MODEL_RECORD(MemSignGood, VH_FIELDS_MemSignGood)
};

#define VH_FIELDS_MemSignTime(F) \
    F(Int, uid, "uid") \
    F(Int, signCount, "signCount") \
    F(Bool, todayIsSign, "todayIsSign")
struct MemSignTime {
    VH_MODEL_RECORD(MemSignTime, VH_FIELDS_MemSignTime)
};

#define VH_FIELDS_MemUserSignReward(F) \
    F(Int, id, "id") \
    F(Int, uid, "uid") \
    F(Int, month, "month") \
    F(Int, gettime, "gettime") \
    F(Int, days, "days")
struct MemUserSignReward {
    VH_MODEL_RECORD(MemUserSignReward, VH_FIELDS_MemUserSignReward)
};

#define VH_FIELDS_MemOnlineTimeInfo(F) F(Int, timeLeft, "timeLeft")
struct MemOnlineTimeInfo {
    VH_MODEL_RECORD(MemOnlineTimeInfo, VH_FIELDS_MemOnlineTimeInfo)
};

// goods is a single nested MemGood, despite the plural name, so there is nothing to loop over.
#define VH_FIELDS_MemGetOnlineReward(F) \
    F(Int, step, "step") \
    F(Int, timeLeft, "timeLeft") \
    F(Nested<MemGood>, goods, "goods")
struct MemGetOnlineReward {
    VH_MODEL_RECORD(MemGetOnlineReward, VH_FIELDS_MemGetOnlineReward)
};

// A reward is spread over three members: one nested packageGoods, resource amounts in resList and
// items in goodsList. Code that shows or grants the whole reward has to go through all three.
#define VH_FIELDS_MemOnlineReward(F) \
    F(Int, needOnlineTime, "needOnlineTime") \
    F(Nested<MemGood>, packageGoods, "packageGoods") \
    F(List<MemResourceGood>, resList, "resList") \
    F(List<MemGood>, goodsList, "goodsList")
struct MemOnlineReward {
    VH_MODEL_RECORD(MemOnlineReward, VH_FIELDS_MemOnlineReward)
};

// Decoded once per reply; it has no refresh.
#define VH_FIELDS_MemOnlineRewardInfo(F) \
    F(Int, step, "step") \
    F(Int, timeLeft, "timeLeft") \
    F(List<MemOnlineReward>, onlineRewardInfoList, "onlineRewardInfoList")
// VH_MODEL_FIELDS, in place of VH_MODEL_RECORD, is what leaves the refresh out, so take a new
// object for each reply. With a refresh, the List would add: three steps held and three more
// received would make six.
struct MemOnlineRewardInfo {
    VH_MODEL_FIELDS(MemOnlineRewardInfo, VH_FIELDS_MemOnlineRewardInfo)
};
