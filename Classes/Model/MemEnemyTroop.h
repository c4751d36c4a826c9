/*
 * Holds the field lists for three separate subjects: enemy troops on the move, occupied cities and
 * declared wars. The troop report is the one composite record: it nests the troop's state and
 * times, and carries a soldier list and a technic map beside the names of both sides. The other
 * two are flat.
 */
#pragma once
// What the watchtower sees of enemy troops, cities the enemy has occupied and declarations
// of war.

#include "Model/RecordFields.h"

#define VH_FIELDS_MemEnemyTroopInfo(F) \
    F(Int, id, "id") \
    F(Int, task, "task") \
    F(Int, state, "state") \
    F(Int64, starttime, "starttime") \
    F(Int64, pathtime, "pathtime") \
    F(Int64, endtime, "endtime")
struct MemEnemyTroopInfo {
    VH_MODEL_RECORD(MemEnemyTroopInfo, VH_FIELDS_MemEnemyTroopInfo)
};

// countDesc is text, unlike the integer counts of a city's own soldiers, so it can be shown but
// not added up.
#define VH_FIELDS_MemEnemySoldier(F) \
    F(Int, sid, "sid") \
    F(Str, countDesc, "countDesc")
struct MemEnemySoldier {
    VH_MODEL_RECORD(MemEnemySoldier, VH_FIELDS_MemEnemySoldier)
};

// technis has the same kind as currentTreasure of MemSummonHeroCondition: comma text with a
// leading count and then pairs, added to what the map already holds.
#define VH_FIELDS_MemEnemyReportTroop(F) \
    F(Int, fromCid, "fromCid") \
    F(Str, fromCityName, "fromCityName") \
    F(Int, targetCid, "targetCid") \
    F(Str, targetCityName, "targetCityName") \
    F(Str, enemyUser, "enemyUser") \
    F(Str, enemyHeroName, "enemyHeroName") \
    F(Int, enemyHeroLevel, "enemyHeroLevel") \
    F(Str, enemyUnionName, "enemyUnionName") \
    F(Str, enemyUnionTag, "enemyUnionTag") \
    F(Int, targetViewLevel, "targetViewLevel") \
    F(Int, targetType, "targetType") \
    F(List<MemEnemySoldier>, soldierList, "soldierList") \
    F(IntHashCsv, technis, "technis") \
    F(Nested<MemEnemyTroopInfo>, enemyTroop, "enemyTroop")
struct MemEnemyReportTroop {
    VH_MODEL_RECORD(MemEnemyReportTroop, VH_FIELDS_MemEnemyReportTroop)
    MemEnemyReportTroop();
};

#define VH_FIELDS_MemInvadeCity(F) \
    F(Int, id, "id") \
    F(Int, uid, "uid") \
    F(Str, name, "name") \
    F(Int, cid, "cid") \
    F(Str, attacker, "attacker") \
    F(Int, attackeruid, "attackeruid") \
    F(Int, time, "time") \
    F(Int, leftCityCount, "leftCityCount")
struct MemInvadeCity {
    VH_MODEL_RECORD(MemInvadeCity, VH_FIELDS_MemInvadeCity)
};

// endtime uses Int64From32 while the enemy troop times use Int64; keep the kind with its key when
// moving entries between lists. iamAttacker is an integer, not a Bool.
#define VH_FIELDS_MemDeclareWar(F) \
    F(Str, anotherName, "anotherName") \
    F(Str, anotherUnion, "anotherUnion") \
    F(Str, anotherUnionTag, "anotherUnionTag") \
    F(Str, myName, "myName") \
    F(Str, myUnion, "myUnion") \
    F(Str, myUnionTag, "myUnionTag") \
    F(Int, iamAttacker, "iamAttacker") \
    F(Int, state, "state") \
    F(Int64From32, endtime, "endtime") \
    F(Int, uid, "uid") \
    F(Int, targetuid, "targetuid")
struct MemDeclareWar {
    VH_MODEL_RECORD(MemDeclareWar, VH_FIELDS_MemDeclareWar)
};
