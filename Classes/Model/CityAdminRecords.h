/*
 * Holds the city administration figures as records generated from field lists of reader, member
 * and JSON key. CityResAdd comes first because ProductInfo embeds it; the other records stand
 * alone. Nothing is calculated here: bases, rates and totals are kept as separate values.
 */
#pragma once
// City administration: the production sheet and where growth comes from, the warehouse,
// the player's city list, and the pacify and levy figures.

#include "Model/RecordReadB.h"

// The resources run food, iron, rock, wood here but food, wood, rock, iron in ProductInfo. Match
// them by name, since copying by position would swap iron and wood.
#define VH_FIELDS_CityResAdd(F) \
    F(Int, chiefAdd, "chiefAdd") \
    F(Int, cid, "cid") \
    F(Int, fieldFoodAdd, "fieldFoodAdd") \
    F(Int, fieldIronAdd, "fieldIronAdd") \
    F(Int, fieldRockAdd, "fieldRockAdd") \
    F(Int, fieldWoodAdd, "fieldWoodAdd") \
    F(Int, foodRate, "foodRate") \
    F(Int, foodStore, "foodStore") \
    F(Int, ironRate, "ironRate") \
    F(Int, ironStore, "ironStore") \
    F(Int, rockRate, "rockRate") \
    F(Int, rockStore, "rockStore") \
    F(Int, woodRate, "woodRate") \
    F(Int, woodStore, "woodStore") \
    F(Int, resourceChanging, "resourceChanging") \
    F(Int, goodsFoodAdd, "goodsFoodAdd") \
    F(Int, goodsIronAdd, "goodsIronAdd") \
    F(Int, goodsRockAdd, "goodsRockAdd") \
    F(Int, goodsWoodAdd, "goodsWoodAdd")
struct CityResAdd {
    VH_MODEL_RECORD(CityResAdd, VH_FIELDS_CityResAdd)
};

// Per resource in the order food, wood, rock, iron.
#define VH_FIELDS_ProductInfo(F) \
    F(Nested<CityResAdd>, cityResAdd, "cityResAdd") \
    F(Int, foodAllPeople, "foodAllPeople") \
    F(Int, woodAllPeople, "woodAllPeople") \
    F(Int, rockAllPeople, "rockAllPeople") \
    F(Int, ironAllPeople, "ironAllPeople") \
    F(Int, foodAddBase, "foodAddBase") \
    F(Int, woodAddBase, "woodAddBase") \
    F(Int, rockAddBase, "rockAddBase") \
    F(Int, ironAddBase, "ironAddBase") \
    F(Int, foodAddRateTechnic, "foodAddRateTechnic") \
    F(Int, woodAddRateTechnic, "woodAddRateTechnic") \
    F(Int, rockAddRateTechnic, "rockAddRateTechnic") \
    F(Int, ironAddRateTechnic, "ironAddRateTechnic") \
    F(Int, foodAddFinal, "foodAddFinal") \
    F(Int, woodAddFinal, "woodAddFinal") \
    F(Int, rockAddFinal, "rockAddFinal") \
    F(Int, ironAddFinal, "ironAddFinal") \
    F(Int, foodArmyUse, "foodArmyUse") \
    F(Int, foodUseInUnionMemberTroops, "foodUseInUnionMemberTroops") \
    F(Int, goldRate, "goldRate") \
    F(Int, chiefAdd, "chiefAdd") \
    F(Int, people, "people") \
    F(Int, peopleBuilding, "peopleBuilding") \
    F(Float, chiefLeadPeopleRate, "chiefLeadPeopleRate") \
    F(Float, produceEffect, "produceEffect") \
    F(Int, chiefLevel, "chiefLevel")
// The only record here declared with the fieldwise macro. It has a chiefAdd of its own beside the
// one inside cityResAdd; they are read from different levels of the JSON and are separate values.
// The army and union troop usage exists for food alone.
struct ProductInfo {
    VH_MODEL_RECORD_FIELDWISE(ProductInfo, VH_FIELDS_ProductInfo)
};

// The bases and the total capacity are read as Int64, the rates and storageCount as Int. Keep sums
// in 64 bits: a base of 3000000000 does not fit a 32-bit int.
#define VH_FIELDS_MemStoreInfo(F) \
    F(Int64, foodBase, "foodBase") \
    F(Int64, ironBase, "ironBase") \
    F(Int64, rockBase, "rockBase") \
    F(Int64, woodBase, "woodBase") \
    F(Int, foodRate, "foodRate") \
    F(Int, ironRate, "ironRate") \
    F(Int, rockRate, "rockRate") \
    F(Int, woodRate, "woodRate") \
    F(Int, storageCount, "storageCount") \
    F(Float, storageTechFactor, "storageTechFactor") \
    F(Int64, totalCapacity, "totalCapacity")
struct MemStoreInfo {
    VH_MODEL_RECORD(MemStoreInfo, VH_FIELDS_MemStoreInfo)
};

// The keys "govermentLevel" and "chiefname" must stay exactly as written to match the JSON. The
// end time of a city move is Int64, while lastTime in the two records below is Int.
#define VH_FIELDS_MemCityShortInfo(F) \
    F(Int, cid, "cid") \
    F(Str, name, "name") \
    F(Int, type, "type") \
    F(Int, state, "state") \
    F(Int, province, "province") \
    F(Str, chiefname, "chiefname") \
    F(Int, people, "people") \
    F(Int, peopleMax, "peopleMax") \
    F(Int, morale, "morale") \
    F(Int64, moveCityEndTime, "moveCityEndTime") \
    F(Int, complaint, "complaint") \
    F(Int, govermentLevel, "govermentLevel")
struct MemCityShortInfo {
    VH_MODEL_RECORD(MemCityShortInfo, VH_FIELDS_MemCityShortInfo)
};

// The prefixes do not all carry the same resources: jt has food and gold, qf only gold, zd food
// and people, zz only food. A loop over prefixes cannot assume a full set.
#define VH_FIELDS_MemPacifyPeopleInfo(F) \
    F(Int, jtFood, "jtFood") \
    F(Int, jtGold, "jtGold") \
    F(Int, lastTime, "lastTime") \
    F(Int, qfGold, "qfGold") \
    F(Int, zdFood, "zdFood") \
    F(Int, zdPeople, "zdPeople") \
    F(Int, zzFood, "zzFood")
struct MemPacifyPeopleInfo {
    VH_MODEL_RECORD(MemPacifyPeopleInfo, VH_FIELDS_MemPacifyPeopleInfo)
};

// Four resources and gold, with morale beside them. The key is "rock" here, whereas
// MemBattleResult reads "stone".
#define VH_FIELDS_MemLevyInfo(F) \
    F(Int, food, "food") \
    F(Int, gold, "gold") \
    F(Int, iron, "iron") \
    F(Int, lastTime, "lastTime") \
    F(Int, morale, "morale") \
    F(Int, rock, "rock") \
    F(Int, wood, "wood")
struct MemLevyInfo {
    VH_MODEL_RECORD(MemLevyInfo, VH_FIELDS_MemLevyInfo)
};
