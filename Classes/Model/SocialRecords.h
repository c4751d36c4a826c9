/*
 * The field lists here become records through the record macros, which add the members, decode,
 * refresh and encode. None of the records has an afterDecode, so decode ends once the listed keys
 * are read. Refresh is a whole assignment except in MemRankUnionItem, which copies field by field
 * so that one member can be left out.
 */
#pragma once
// Leaderboard rows, the player card, friends and blocked players, game news and the
// scrolling system announcements. A key that is a C++ keyword ("union") is held in a
// member with a trailing underscore.

#include "Model/RecordReadB.h"

// Only the member union_ carries the underscore; its key stays "union", so encode writes the same
// key that decode reads.
#define VH_FIELDS_MemRankUserItem(F) \
    F(Int, city, "city") \
    F(Int, hero, "hero") \
    F(Str, name, "name") \
    F(Int, people, "people") \
    F(Int, prestige, "prestige") \
    F(Int, rank, "rank") \
    F(Int, uid, "uid") \
    F(Str, unionTag, "unionTag") \
    F(Str, nobilityName, "nobilityName") \
    F(Str, union_, "union") \
    F(Int, face, "face")
struct MemRankUserItem {
    VH_MODEL_RECORD(MemRankUserItem, VH_FIELDS_MemRankUserItem)
};

// Creator and leader are names. A refresh keeps the row's own member limit.
#define VH_FIELDS_MemRankUnionItem(F) \
    F(Str, creator, "creator") \
    F(Str, leader, "leader") \
    F(Int, member, "member") \
    F(NoRefresh<Field::Int>, maxMember, "maxMember") \
    F(Str, name, "name") \
    F(Str, unionTag, "unionTag") \
    F(Str, language, "language") \
    F(Int, prestige, "prestige") \
    F(Int, rank, "rank") \
    F(Int, relationType, "relationType") \
    F(Int, uid, "uid") \
    F(Int, unionFlag, "unionFlag")
struct MemRankUnionItem {
    // NoRefresh passes reads and writes on to its inner kind, so decode still fills maxMember and
    // encode still writes it; only refresh skips it. A row with maxMember 50 refreshed from one
    // with 80 keeps 50 and takes over the other fields. The plain VH_MODEL_RECORD would lose this,
    // as it assigns the whole record.
    VH_MODEL_RECORD_FIELDWISE(MemRankUnionItem, VH_FIELDS_MemRankUnionItem)
};

#define VH_FIELDS_MemRankHeroItem(F) \
    F(Int, affairs, "affairs") \
    F(Int, bravery, "bravery") \
    F(Int, hid, "hid") \
    F(Int, level, "level") \
    F(Int, command, "command") \
    F(Int, face, "face") \
    F(Int, star, "star") \
    F(Str, name, "name") \
    F(Str, userName, "userName") \
    F(Int, rank, "rank") \
    F(Int, wisdom, "wisdom")
struct MemRankHeroItem {
    VH_MODEL_RECORD(MemRankHeroItem, VH_FIELDS_MemRankHeroItem)
};

#define VH_FIELDS_MemRankCityItem(F) \
    F(Int, cid, "cid") \
    F(Str, name, "name") \
    F(Int, people, "people") \
    F(Int, rank, "rank") \
    F(Str, union_, "union") \
    F(Str, unionTag, "unionTag") \
    F(Str, user, "user") \
    F(Int, type, "type") \
    F(Int, level, "level")
struct MemRankCityItem {
    VH_MODEL_RECORD(MemRankCityItem, VH_FIELDS_MemRankCityItem)
};

// No field is of an Opt kind, the kind that keeps the held value when its key is missing, so do
// not count on a partial reply leaving the rest of a filled card alone.
#define VH_FIELDS_MemUserDetail(F) \
    F(Int, cityCount, "cityCount") \
    F(Int, heroCount, "heroCount") \
    F(Str, name, "name") \
    F(Str, nobilityName, "nobilityName") \
    F(Int, people, "people") \
    F(Int, prestige, "prestige") \
    F(Int, rank, "rank") \
    F(Int, face, "face") \
    F(Int, nobilityId, "nobilityId") \
    F(Str, unionTag, "unionTag") \
    F(Str, unionName, "unionName") \
    F(Int, unionPos, "unionPos") \
    F(Int, unionRank, "unionRank") \
    F(Int, unionId, "unionId") \
    F(Int, uid, "uid")
struct MemUserDetail {
    VH_MODEL_RECORD(MemUserDetail, VH_FIELDS_MemUserDetail)
};

// "nobility" is the rank's name here.
#define VH_FIELDS_MemFriendInfo(F) \
    F(Str, nobility, "nobility") \
    F(Int, relationId, "relationId") \
    F(Str, tname, "tname") \
    F(Str, unionName, "unionName") \
    F(Str, unionTag, "unionTag") \
    F(Int, type, "type") \
    F(Int, face, "face")
struct MemFriendInfo {
    // MemUser reads an integer under the same key "nobility", so one JSON object does not suit
    // both records.
    VH_MODEL_RECORD(MemFriendInfo, VH_FIELDS_MemFriendInfo)
};

// time is a 32-bit member, unlike the Int64 times of records such as MemTroop, so assigning one of
// those to it narrows the value.
#define VH_FIELDS_MemGameNews(F) \
    F(Int, id, "id") \
    F(Str, content, "content") \
    F(Str, title, "title") \
    F(Int, time, "time") \
    F(Int, type, "type")
struct MemGameNews {
    VH_MODEL_RECORD(MemGameNews, VH_FIELDS_MemGameNews)
};

#define VH_FIELDS_MemAnnounceContent(F) \
    F(Str, content, "content") \
    F(Int, round, "round")
struct MemAnnounceContent {
    // round changes only through decode, refresh or a direct write; the record itself does not
    // count it down.
    VH_MODEL_RECORD(MemAnnounceContent, VH_FIELDS_MemAnnounceContent)
};
