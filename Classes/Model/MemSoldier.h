#pragma once
// Soldiers and wall defences: the kinds of the configuration tables, what a city owns, has
// away, keeps for union members or has locked, and wounded or escaped soldiers.

#include "Model/RecordFields.h"

#define VH_FIELDS_MemSoldierInfo(F) \
    F(Int, ap, "ap") \
    F(Int, carry, "carry") \
    F(Str, description, "description") \
    F(Int, dp, "dp") \
    F(Int, foodNeed, "foodNeed") \
    F(Int, foodUse, "foodUse") \
    F(Int, fromcity, "fromcity") \
    F(Int, goldNeed, "goldNeed") \
    F(Int, hp, "hp") \
    F(Int, ironNeed, "ironNeed") \
    F(Str, name, "name") \
    F(Int, peopleNeed, "peopleNeed") \
    F(Int, range, "range") \
    F(Int, rockNeed, "rockNeed") \
    F(Int, sid, "sid") \
    F(Int, speed, "speed") \
    F(Int, timeNeed, "timeNeed") \
    F(Int, type, "type") \
    F(Int, woodNeed, "woodNeed")
struct MemSoldierInfo {
    VH_MODEL_RECORD(MemSoldierInfo, VH_FIELDS_MemSoldierInfo)
};

// Soldiers of one kind at a city: owned, away with troops, or kept there by union members.
#define VH_FIELDS_SoldierCountAtCity(F) \
    F(Int, cid, "cid") \
    F(Int, count, "count") \
    F(Int, id, "id") \
    F(Int, sid, "sid")
struct MemSoldierOwned {
    VH_MODEL_RECORD(MemSoldierOwned, VH_FIELDS_SoldierCountAtCity)
};
struct MemOutTroopOwned {
    VH_MODEL_RECORD(MemOutTroopOwned, VH_FIELDS_SoldierCountAtCity)
};
struct MemUnionStayTroop {
    VH_MODEL_RECORD(MemUnionStayTroop, VH_FIELDS_SoldierCountAtCity)
};

#define VH_FIELDS_MemWoundedSoldier(F) \
    F(Int, sid, "sid") \
    F(Int, count, "count")
struct MemWoundedSoldier {
    VH_MODEL_RECORD(MemWoundedSoldier, VH_FIELDS_MemWoundedSoldier)
};

// The lock flag of a soldier or a wall-defence kind; both use the key "sid".
#define VH_FIELDS_LockTroop(F) \
    F(Int, sid, "sid") \
    F(Bool, lock, "lock")
struct MemSoldierLockTroop {
    VH_MODEL_RECORD(MemSoldierLockTroop, VH_FIELDS_LockTroop)
};
struct MemDefenceLockTroop {
    VH_MODEL_RECORD(MemDefenceLockTroop, VH_FIELDS_LockTroop)
};

#define VH_FIELDS_MemDefenceInfo(F) \
    F(Int, ap, "ap") \
    F(Int, areaNeed, "areaNeed") \
    F(Int, carry, "carry") \
    F(Str, description, "description") \
    F(Int, did, "did") \
    F(Int, dp, "dp") \
    F(Int, foodNeed, "foodNeed") \
    F(Int, goldNeed, "goldNeed") \
    F(Int, hp, "hp") \
    F(Int, ironNeed, "ironNeed") \
    F(Str, name, "name") \
    F(Int, range, "range") \
    F(Int, rockNeed, "rockNeed") \
    F(Int, speed, "speed") \
    F(Int, timeNeed, "timeNeed") \
    F(Int, type, "type") \
    F(Int, woodNeed, "woodNeed")
struct MemDefenceInfo {
    VH_MODEL_RECORD(MemDefenceInfo, VH_FIELDS_MemDefenceInfo)
};

#define VH_FIELDS_MemDefenceOwned(F) \
    F(Int, cid, "cid") \
    F(Int, count, "count") \
    F(Int, id, "id") \
    F(Int, did, "did")
struct MemDefenceOwned {
    VH_MODEL_RECORD(MemDefenceOwned, VH_FIELDS_MemDefenceOwned)
};
