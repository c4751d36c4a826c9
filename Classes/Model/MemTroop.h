#pragma once
// Troops: a troop on the march, the same troop as the troop queue and reports show it, a
// troop staying on a field and a troop moving on the world map.

#include "Model/MemTrick.h"
#include "Model/RecordFields.h"

// "soldiers" is "count,kind,number,..."; "resource" is five numbers, gold, food, wood, stone
// and iron, which afterDecode spreads over the res* fields.
#define VH_FIELDS_MemTroop(F) \
    F(Int, id, "id") \
    F(Int, uid, "uid") \
    F(Int, cid, "cid") \
    F(Int, hid, "hid") \
    F(Str, heroname, "heroname") \
    F(Int, targetcid, "targetcid") \
    F(Int, task, "task") \
    F(Int, state, "state") \
    F(Int64, starttime, "starttime") \
    F(Int64, pathtime, "pathtime") \
    F(Int64, endtime, "endtime") \
    F(Int64, originalEndtime, "originalEndtime") \
    F(Int, noback, "noback") \
    F(IntHashCsv, soldiers, "soldiers") \
    F(Calc<int32_t>, resGold, "resource") \
    F(Calc<int32_t>, resFood, "resource") \
    F(Calc<int32_t>, resWood, "resource") \
    F(Calc<int32_t>, resStone, "resource") \
    F(Calc<int32_t>, resIron, "resource") \
    F(Int, battleid, "battleid") \
    F(Int, people, "people") \
    F(Int, fooduse, "fooduse") \
    F(Int64, lastrun, "lastrun") \
    F(Int64, lastlock, "lastlock")
struct MemTroop {
    VH_MODEL_RECORD(MemTroop, VH_FIELDS_MemTroop)
    void afterDecode(const Json::Value& obj);
    // A troop that turns back: ids, target, task, state and the four times only.
    void refreshBackQueue(const MemTroop& other);
};

#define VH_FIELDS_MemReportTroop(F) \
    F(Nested<MemTroop>, troop, "") \
    F(Str, fromcity, "fromcity") \
    F(Str, targetcity, "targetcity") \
    F(Str, username, "username") \
    F(Str, unionname, "unionname") \
    F(Int, cityType, "cityType") \
    F(Int, isGather, "isGather") \
    F(IntFrom64, gatherStartTime, "gatherStartTime") \
    F(IntFrom64, gatherSecondTime, "gatherSecondTime") \
    F(Int, gatherFoodStore, "gatherFoodStore") \
    F(Int, heroface, "heroface") \
    F(Int, targetLevel, "targetLevel") \
    F(Int, gatherLevel, "gatherLevel") \
    F(Int, heroStar, "heroStar") \
    F(Int, heroLevel, "heroLevel") \
    F(Bool, battleOperation, "battleOperation") \
    F(List<MemTroopTrick>, trickList, "trickList")
struct MemReportTroop {
    VH_MODEL_FIELDS(MemReportTroop, VH_FIELDS_MemReportTroop)
    MemReportTroop();
    // Names are taken only when the source has them, so a reply that leaves one out does
    // not blank the name shown; everything else is copied.
    void refresh(const MemReportTroop& other);
    // The troop in full and its gathering state, flag and tricks; names, hero and target stay.
    void refreshBackQueue(const MemReportTroop& other);
};

#define VH_FIELDS_MemFieldTroopInfo(F) \
    F(Str, heroName, "heroName") \
    F(Str, userName, "userName") \
    F(Int, heroFace, "heroFace") \
    F(Int, heroStar, "heroStar") \
    F(Nested<MemTroop>, troop, "troop")
struct MemFieldTroopInfo {
    VH_MODEL_RECORD(MemFieldTroopInfo, VH_FIELDS_MemFieldTroopInfo)
};

#define VH_FIELDS_MemTroopInWorld(F) \
    F(Int, id, "id") \
    F(Int, uid, "uid") \
    F(Int, cid, "cid") \
    F(Int, targetcid, "targetcid") \
    F(Int, task, "task") \
    F(Int, state, "state") \
    F(Int64, starttime, "starttime") \
    F(Int64, pathtime, "pathtime") \
    F(Int64, endtime, "endtime") \
    F(Int64, originalEndtime, "originalEndtime") \
    F(Real, speed, "speed")
struct MemTroopInWorld {
    VH_MODEL_RECORD(MemTroopInWorld, VH_FIELDS_MemTroopInWorld)
};
