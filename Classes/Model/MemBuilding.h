/*
 * Describes placed buildings, the needs of their next level and the per-kind and per-level data,
 * as field lists that the record macros turn into structs. MemBuilding is the one record here with
 * a step of its own: three members come from a single packed number and are filled after the other
 * fields. The records refer to a building kind by bid.
 */
#pragma once
// Buildings: a building of the city (also a building-queue entry), what its next level needs,
// the building-kind configuration and the per-level descriptions and gains.

#include "Model/RecordFields.h"

// "xy" is ground × 100 + x × 10 + y; afterDecode splits it into inner, x and y.
#define VH_FIELDS_MemBuilding(F) \
    F(Int, bid, "bid") \
    F(Int, cid, "cid") \
    F(Int, helpId, "helpId") \
    F(Int, id, "id") \
    F(Int, level, "level") \
    F(Int, state, "state") \
    F(IntFrom64, stateStarttime, "stateStarttime") \
    F(IntFrom64, stateEndtime, "stateEndtime") \
    F(IntFrom64, originalEndtime, "originalEndtime") \
    F(Calc<int32_t>, inner, "xy") \
    F(Calc<int32_t>, x, "xy") \
    F(Calc<int32_t>, y, "xy")
// The three Calc rows share the key "xy" because no single JSON value fits any one of them. Each
// part is one decimal digit: 107 gives inner 1, x 0, y 7. A coordinate of 10 or more doesn't fit
// this packing.
struct MemBuilding {
    VH_MODEL_RECORD(MemBuilding, VH_FIELDS_MemBuilding)
    void afterDecode(const Json::Value& obj);
};

#define VH_FIELDS_UpgradeCondition(F) \
    F(Bool, canUpgrade, "canUpgrade") \
    F(Int, currentOwn, "currentOwn") \
    F(Int, type, "type") \
    F(Int, upgradeNeedLevel, "upgradeNeedLevel") \
    F(Str, upgradeNeedName, "upgradeNeedName")
struct UpgradeCondition {
    VH_MODEL_RECORD(UpgradeCondition, VH_FIELDS_UpgradeCondition)
};

// Costs and upgradeTime are Real, while peopleNeed is an Int. canUpgrade is an Int here but a Bool
// in UpgradeCondition. conditions is a List, so use a new object for another level's needs if the
// old ones must not stay.
#define VH_FIELDS_BuildingInfo(F) \
    F(Int, bid, "bid") \
    F(Str, name, "name") \
    F(Str, description, "description") \
    F(Str, summary, "summary") \
    F(Int, level, "level") \
    F(Real, woodNeed, "woodNeed") \
    F(Real, rockNeed, "rockNeed") \
    F(Real, ironNeed, "ironNeed") \
    F(Real, foodNeed, "foodNeed") \
    F(Real, goldNeed, "goldNeed") \
    F(Int, peopleNeed, "peopleNeed") \
    F(Real, upgradeTime, "upgradeTime") \
    F(Int, canUpgrade, "canUpgrade") \
    F(List<UpgradeCondition>, conditions, "conditions")
struct BuildingInfo {
    VH_MODEL_RECORD(BuildingInfo, VH_FIELDS_BuildingInfo)
};

// inner is read directly from its own key here, unlike the inner that MemBuilding takes from "xy".
#define VH_FIELDS_CfgBuilding(F) \
    F(Int, bid, "bid") \
    F(Str, description, "description") \
    F(Int, inner, "inner") \
    F(Str, name, "name") \
    F(Str, tableName, "tableName")
struct CfgBuilding {
    VH_MODEL_RECORD(CfgBuilding, VH_FIELDS_CfgBuilding)
};

// There is no bid in this row, so whoever holds it must know which building it belongs to;
// MemBuildingLevelUpInfo carries both bid and level.
#define VH_FIELDS_MemBuildingLevel(F) \
    F(Int, level, "level") \
    F(Str, info, "info")
struct MemBuildingLevel {
    VH_MODEL_RECORD(MemBuildingLevel, VH_FIELDS_MemBuildingLevel)
};

#define VH_FIELDS_MemBuildingLevelUpInfo(F) \
    F(Int, prestigeAdd, "prestigeAdd") \
    F(Int, expAdd2Chief, "expAdd2Chief") \
    F(Int, bid, "bid") \
    F(Int, level, "level") \
    F(Int, baseAdd, "baseAdd") \
    F(Int, maxAdd, "maxAdd")
struct MemBuildingLevelUpInfo {
    VH_MODEL_RECORD(MemBuildingLevelUpInfo, VH_FIELDS_MemBuildingLevelUpInfo)
};
