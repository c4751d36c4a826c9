#pragma once
// The city shown, the player's city list, a city's resources and the union summary.

#include "Model/RecordFields.h"

struct MemWorldCityInfo;
struct MemLoadUnionInfo;

// Decoded in place on every city change; it has no refresh.
#define VH_FIELDS_MemCity(F) \
    F(Int, cid, "cid") \
    F(Int, chiefhid, "chiefhid") \
    F(Str, name, "name") \
    F(Int, province, "province") \
    F(Int, state, "state") \
    F(Int, type, "type") \
    F(Int, uid, "uid") \
    F(Int, currentCityHeroCount, "currentCityHeroCount") \
    F(Int, currentCityCaptiveHeroCount, "currentCityCaptiveHeroCount")
struct MemCity {
    VH_MODEL_FIELDS(MemCity, VH_FIELDS_MemCity)
};

#define VH_FIELDS_CityListInfo(F) \
    F(Int, chiefhid, "chiefhid") \
    F(Int, cid, "cid") \
    F(Str, name, "name") \
    F(Int, province, "province") \
    F(Int, state, "state") \
    F(Int, type, "type") \
    F(Int, uid, "uid")
struct CityListInfo {
    VH_MODEL_RECORD(CityListInfo, VH_FIELDS_CityListInfo)
    // A city met on the world map: no chief, province or state is known there.
    void decode(const MemWorldCityInfo& city);
};

#define VH_FIELDS_MemCityResource(F) \
    F(Int, changing, "changing") \
    F(Int, chiefLoyalty, "chiefLoyalty") \
    F(Int, cid, "cid") \
    F(Int, complaint, "complaint") \
    F(Float, food, "food") \
    F(Float, foodAdd, "foodAdd") \
    F(Float, foodArmyUse, "foodArmyUse") \
    F(Float, foodMax, "foodMax") \
    F(Float, gold, "gold") \
    F(Float, goldMax, "goldMax") \
    F(Int, goldRate, "goldRate") \
    F(Float, heroFee, "heroFee") \
    F(Float, iron, "iron") \
    F(Float, ironAdd, "ironAdd") \
    F(Float, ironMax, "ironMax") \
    F(Int64, lastupdate, "lastupdate") \
    F(Int, morale, "morale") \
    F(Int, moraleStable, "moraleStable") \
    F(Int, people, "people") \
    F(Int, peopleBuilding, "peopleBuilding") \
    F(Int, peopleMax, "peopleMax") \
    F(Int, peopleStable, "peopleStable") \
    F(Int, peopleWorking, "peopleWorking") \
    F(Float, rock, "rock") \
    F(Float, rockAdd, "rockAdd") \
    F(Float, rockMax, "rockMax") \
    F(Int, tax, "tax") \
    F(Float, wood, "wood") \
    F(Float, woodAdd, "woodAdd") \
    F(Float, woodMax, "woodMax")
struct MemCityResource {
    VH_MODEL_RECORD(MemCityResource, VH_FIELDS_MemCityResource)
};

#define VH_FIELDS_MemUnionIntro(F) \
    F(Str, announcement, "announcement") \
    F(Int, chieforder, "chieforder") \
    F(Str, condition, "condition") \
    F(Int, creator, "creator") \
    F(Int, flag, "flag") \
    F(Int, id, "id") \
    F(Str, intro, "intro") \
    F(Int, leader, "leader") \
    F(Int, leastprestige, "leastprestige") \
    F(Int, leastprestigesetting, "leastprestigesetting") \
    F(Int, member, "member") \
    F(Str, name, "name") \
    F(Int, prestige, "prestige") \
    F(Int, rank, "rank") \
    F(Str, tag, "tag")
struct MemUnionIntro {
    VH_MODEL_RECORD(MemUnionIntro, VH_FIELDS_MemUnionIntro)
    // The fields both records share; creator and leader stay, since there they are names
    // and here user ids.
    void refresh(const MemLoadUnionInfo& info);
};
