/*
 * Declares the battle, report and mail records as field lists that a record macro turns into
 * structs. Each row gives a reader, a member and the JSON key it is read from, so a new field is
 * one new row. Element records stand above the records that hold them in lists, because the
 * element type must be known there. The member name and the key may differ, as with hasAttackHero,
 * which looks at "attackHero".
 */
#pragma once
// Battles and what is written about them: the battle header, the rounds of a live battle,
// the outcome, the report list and report rounds, and mails.

#include "Model/GoodsRecords.h"
#include "Model/MemHero.h"
#include "Model/RecordReadB.h"

// Each attack field has a resist twin, so a field added for one side usually needs its partner.
// The defences and the two wall values exist for the resisting side only. Soldiers and positions
// use IntHashCsv but resistdefence uses IntHashTriples, so their readers are not interchangeable.
#define VH_FIELDS_MemBattleMainInfo(F) \
    F(Int, battleid, "battleid") \
    F(Int, type, "type") \
    F(Int, attackcid, "attackcid") \
    F(Str, attackcity, "attackcity") \
    F(Str, attackhero, "attackhero") \
    F(Int, attackheroStar, "attackheroStar") \
    F(Int, attackheroLevel, "attackheroLevel") \
    F(Str, attackuser, "attackuser") \
    F(Int, attackuserFace, "attackuserFace") \
    F(IntHashCsv, attacksoldiers, "attacksoldiers") \
    F(IntHashCsv, attackpos, "attackpos") \
    F(Int, attackheroFace, "attackheroFace") \
    F(Int, attackuid, "attackuid") \
    F(Int, resistuid, "resistuid") \
    F(Int, resistheroFace, "resistheroFace") \
    F(Int, resistcid, "resistcid") \
    F(Str, resistcity, "resistcity") \
    F(Str, resisthero, "resisthero") \
    F(Int, resistheroStar, "resistheroStar") \
    F(Int, resistheroLevel, "resistheroLevel") \
    F(Str, resistuser, "resistuser") \
    F(Int, resistuserFace, "resistuserFace") \
    F(IntHashCsv, resistsoldiers, "resistsoldiers") \
    F(IntHashCsv, resistpos, "resistpos") \
    F(IntHashTriples, resistdefence, "resistdefence") \
    F(Int, wallhp, "wallhp") \
    F(Int, walllevel, "walllevel") \
    F(Int, fieldrange, "fieldrange") \
    F(Int64From32, originalTotalAttackHp, "originalTotalAttackHp") \
    F(Int64From32, originalTotalResistHp, "originalTotalResistHp")
struct MemBattleMainInfo {
    // The macro takes the struct's own name and its list; both must change together when a record
    // is copied as a pattern.
    VH_MODEL_RECORD(MemBattleMainInfo, VH_FIELDS_MemBattleMainInfo)
};

// One shape serves the soldiers of both sides and the defences. No field names the side, which
// shows only in the list that holds the entry.
#define VH_FIELDS_MemBattleSoldier(F) \
    F(Int, position, "position") \
    F(Int, action, "action") \
    F(Int, target, "target") \
    F(Int, sid, "sid") \
    F(Int, type, "type") \
    F(Int, count, "count") \
    F(Int, hp, "hp")
struct MemBattleSoldier {
    VH_MODEL_RECORD(MemBattleSoldier, VH_FIELDS_MemBattleSoldier)
};

// The three lists use the List reader, while MemBattleResult uses Vector for its lists of the same
// names, with another element type.
#define VH_FIELDS_MemBattleNewRoundInfo(F) \
    F(Int, round, "round") \
    F(Str, oneRoundPlay, "oneRoundPlay") \
    F(Int64, nextRoundTime, "nextRoundTime") \
    F(List<MemBattleSoldier>, attackSoldierList, "attackSoldierList") \
    F(List<MemBattleSoldier>, resistSoldierList, "resistSoldierList") \
    F(List<MemBattleSoldier>, defenceList, "defenceList")
struct MemBattleNewRoundInfo {
    VH_MODEL_RECORD(MemBattleNewRoundInfo, VH_FIELDS_MemBattleNewRoundInfo)
};

// The keys are "battleId", "attackUid" and "resistUid", while MemBattleMainInfo reads "battleid",
// "attackuid" and "resistuid". JSON keys are case-sensitive, so neither list can decode the
// other's object.
#define VH_FIELDS_MemBattleStartInfo(F) \
    F(Int, battleId, "battleId") \
    F(Int, attackUid, "attackUid") \
    F(Int, resistUid, "resistUid")
struct MemBattleStartInfo {
    VH_MODEL_RECORD(MemBattleStartInfo, VH_FIELDS_MemBattleStartInfo)
};

// Used for both armies and the defences of a finished battle. It has counts but no position or hp,
// unlike the live MemBattleSoldier.
#define VH_FIELDS_MemBattleResultSoldier(F) \
    F(Int, sid, "sid") \
    F(Int, originalCount, "originalCount") \
    F(Int, leftCount, "leftCount") \
    F(Int, woundedCount, "woundedCount")
struct MemBattleResultSoldier {
    VH_MODEL_RECORD(MemBattleResultSoldier, VH_FIELDS_MemBattleResultSoldier)
};

// A missing hero still decodes, from nothing, to zeros and empty strings. The plunder key
// for stone is "stone".
#define VH_FIELDS_MemBattleResult(F) \
    F(Int, result, "result") \
    F(Str, attackName, "attackName") \
    F(Int, attackPrestige, "attackPrestige") \
    F(Str, resistName, "resistName") \
    F(Int, resistPrestige, "resistPrestige") \
    F(Int, attackUid, "attackUid") \
    F(Int, resistUid, "resistUid") \
    F(Has, hasAttackHero, "attackHero") \
    F(Nested<MemHero>, attackHero, "attackHero") \
    F(Int, attackHeroExpAdd, "attackHeroExpAdd") \
    F(Has, hasResistHero, "resistHero") \
    F(Nested<MemHero>, resistHero, "resistHero") \
    F(Int, resistHeroExpAdd, "resistHeroExpAdd") \
    F(Vector<MemHero>, captiveHeroList, "captiveHeroList") \
    F(Int, food, "food") \
    F(Int, wood, "wood") \
    F(Int, stone, "stone") \
    F(Int, iron, "iron") \
    F(Int, gold, "gold") \
    F(Vector<MemBattleResultSoldier>, attackSoldierList, "attackSoldierList") \
    F(Vector<MemBattleResultSoldier>, resistSoldierList, "resistSoldierList") \
    F(Vector<MemBattleResultSoldier>, defenceList, "defenceList") \
    F(Vector<MemGood>, attackDropGoodsList, "attackDropGoodsList") \
    F(Vector<MemGood>, resistDropGoodsList, "resistDropGoodsList") \
    F(Vector<MemThing>, attackTaskDropThingsList, "attackTaskDropThingsList") \
    F(Vector<MemThing>, resistTaskDropThingsList, "resistTaskDropThingsList")
// Check hasAttackHero or hasResistHero before using the hero: without "attackHero" in the reply
// the flag is false, yet attackHero is still there, filled with zeros. Ordinary drops are MemGood
// and task drops are MemThing, so the two kinds of list cannot be merged as they stand.
struct MemBattleResult {
    VH_MODEL_RECORD(MemBattleResult, VH_FIELDS_MemBattleResult)
};

// "type" comes as decimal text.
#define VH_FIELDS_MemReport(F) \
    F(Int, id, "id") \
    F(Int, uid, "uid") \
    F(Int, origincid, "origincid") \
    F(Str, origincity, "origincity") \
    F(Int, happencid, "happencid") \
    F(Str, happencity, "happencity") \
    F(Int, title, "title") \
    F(Int, actionResult, "actionResult") \
    F(IntFromText, type, "type") \
    F(IntFrom64, time, "time") \
    F(Int, read, "read") \
    F(Int, battleid, "battleid") \
    F(Str, content, "content") \
    F(IntOneFlag, favourite, "favourite")
// A chat message can share one of these, decoded through this same list, so a change here also
// changes what chat reads. The time goes through IntFrom64, while MemMail reads posttime as Int64.
struct MemReport {
    VH_MODEL_RECORD(MemReport, VH_FIELDS_MemReport)
};

#define VH_FIELDS_MemBattleReport(F) \
    F(Int, id, "id") \
    F(Int, battleid, "battleid") \
    F(Int, round, "round") \
    F(Str, report, "report")
// The battleid ties the entry to its battle, and round tells the entries of one battle apart.
struct MemBattleReport {
    VH_MODEL_RECORD(MemBattleReport, VH_FIELDS_MemBattleReport)
};

// The flags do not share one reader: read and favourite use IntOneFlag, goodsGet uses IntFlag, and
// in MemReport read is a plain Int. Keep the reader when moving a row between the lists.
#define VH_FIELDS_MemMail(F) \
    F(Int, mid, "mid") \
    F(Str, fromname, "fromname") \
    F(Str, toname, "toname") \
    F(Str, title, "title") \
    F(IntOneFlag, read, "read") \
    F(Int64, posttime, "posttime") \
    F(Int, type, "type") \
    F(Str, content, "content") \
    F(List<MemGood>, goodsList, "goodsList") \
    F(IntFlag, goodsGet, "goodsGet") \
    F(IntOneFlag, favourite, "favourite") \
    F(Int, inOrOut, "inOrOut") \
    F(Int, fromUid, "fromUid")
struct MemMail {
    VH_MODEL_RECORD(MemMail, VH_FIELDS_MemMail)
};
