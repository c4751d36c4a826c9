/*
 * Each list macro gives a record's fields with their kind and JSON key, and VH_MODEL_RECORD
 * expands it into members, decode, refresh and encode. Decode fills the fields in list order and
 * then calls afterDecode, which only MemWildFavour declares here. Refresh assigns the whole
 * record, so a field added to a list is decoded and copied without further code.
 */
#pragma once
// The world map: tiles, cities on the map and the overview map, provinces, favourites, the
// player's fields with their state and gathering.

#include "Model/RecordFields.h"

// updatetime is read as a 32-bit integer and then sign-extended, so -1 in the reply stays -1 in
// the 64-bit member.
#define VH_FIELDS_MemWorldGridInfo(F) \
    F(Int, wid, "wid") \
    F(Int, type, "type") \
    F(Int, ownercid, "ownercid") \
    F(Int, state, "state") \
    F(Int, level, "level") \
    F(Int, maxLevel, "maxLevel") \
    F(Int, province, "province") \
    F(Int64From32, updatetime, "updatetime")
struct MemWorldGridInfo {
    VH_MODEL_RECORD(MemWorldGridInfo, VH_FIELDS_MemWorldGridInfo)
};

#define VH_FIELDS_MemWorldCityInfo(F) \
    F(Str, userName, "userName") \
    F(Str, unionName, "unionName") \
    F(Str, unionTag, "unionTag") \
    F(Int, unionFlag, "unionFlag") \
    F(Int, unionId, "unionId") \
    F(Int, flag, "flag") \
    F(Int, cid, "cid") \
    F(Int, uid, "uid") \
    F(Str, cityName, "cityName") \
    F(Str, flagchar, "flagchar") \
    F(Int, prestige, "prestige") \
    F(Int, type, "type") \
    F(Int, cityLevel, "cityLevel") \
    F(Int, state, "state") \
    F(Int64, attackedShowEndTime, "attackedShowEndTime") \
    F(Int, userFace, "userFace")
struct MemWorldCityInfo {
    VH_MODEL_RECORD(MemWorldCityInfo, VH_FIELDS_MemWorldCityInfo)
};

// Shares many keys with MemWorldCityInfo, but the two are separate types and refresh takes only
// its own, so moving data between them is done member by member.
#define VH_FIELDS_MemMapOverviewCityInfo(F) \
    F(Int, cid, "cid") \
    F(Int, uid, "uid") \
    F(Str, cityName, "cityName") \
    F(Str, userName, "userName") \
    F(Str, unionTag, "unionTag") \
    F(Int, unionId, "unionId") \
    F(Int, unionFlag, "unionFlag") \
    F(Int, unionRelation, "unionRelation") \
    F(Int, province, "province")
struct MemMapOverviewCityInfo {
    VH_MODEL_RECORD(MemMapOverviewCityInfo, VH_FIELDS_MemMapOverviewCityInfo)
};

#define VH_FIELDS_MemProvinceInfo(F) \
    F(Int, province, "province") \
    F(Str, name, "name")
struct MemProvinceInfo {
    VH_MODEL_RECORD(MemProvinceInfo, VH_FIELDS_MemProvinceInfo)
};

#define VH_FIELDS_MemMyCityFavour(F) \
    F(Int, cid, "cid") \
    F(Str, name, "name") \
    F(Int, cityType, "cityType") \
    F(Int, level, "level")
struct MemMyCityFavour {
    VH_MODEL_RECORD(MemMyCityFavour, VH_FIELDS_MemMyCityFavour)
};

// "comments" is a text of which only "1", "2" and "3" mean anything.
#define VH_FIELDS_MemWildFavour(F) \
    F(Int, id, "id") \
    F(Int, uid, "uid") \
    F(Int, cid, "cid") \
    F(Str, name, "name") \
    F(Calc<int32_t>, comments, "comments") \
    F(Int, type, "type") \
    F(Int, level, "level") \
    F(Int, cityType, "cityType")
struct MemWildFavour {
    // encode writes no "comments" key, since a Calc field has no output; refresh still copies the
    // member.
    VH_MODEL_RECORD(MemWildFavour, VH_FIELDS_MemWildFavour)
    void afterDecode(const Json::Value& obj);
};

// A wild tile that no reply fills: decode reads nothing.
#define VH_FIELDS_MemWild(F) \
    F(Calc<std::string>, name, "") \
    F(Calc<int32_t>, wid, "") \
    F(Calc<int32_t>, type, "") \
    F(Calc<int32_t>, level, "") \
    F(Calc<int32_t>, state, "")
struct MemWild {
    // Decode and encode both pass over Calc fields, so the code that holds a MemWild sets its
    // members itself; refresh copies them all the same.
    VH_MODEL_RECORD(MemWild, VH_FIELDS_MemWild)
};

// updatetime is a 32-bit member here and a 64-bit one in MemWorldGridInfo, so copying it from that
// record narrows the value.
#define VH_FIELDS_MemCityField(F) \
    F(Int, level, "level") \
    F(Int, maxlevel, "maxlevel") \
    F(Int, ownercid, "ownercid") \
    F(Int, province, "province") \
    F(Int, state, "state") \
    F(Int, type, "type") \
    F(Int, updatetime, "updatetime") \
    F(Int, wid, "wid") \
    F(Int, gatherStarttime, "gatherStarttime")
struct MemCityField {
    VH_MODEL_RECORD(MemCityField, VH_FIELDS_MemCityField)
};

// An "isGather" of 2 reads as true and is written back as 1, so encode does not keep the number
// sent.
#define VH_FIELDS_MemFieldState(F) \
    F(Int, wid, "wid") \
    F(Int, battleState, "battleState") \
    F(IntFlag, isGather, "isGather") \
    F(Int, stayTroop, "stayTroop") \
    F(Int, ownerState, "ownerState") \
    F(Int, ownerCid, "ownerCid")
struct MemFieldState {
    VH_MODEL_RECORD(MemFieldState, VH_FIELDS_MemFieldState)
};

// starttime has 64 bits, while gatherStarttime in MemCityField has 32.
#define VH_FIELDS_MemGatherInfo(F) \
    F(Int, fooduse, "fooduse") \
    F(Int, level, "level") \
    F(Int64, starttime, "starttime") \
    F(Int, troopid, "troopid") \
    F(Int, wid, "wid")
struct MemGatherInfo {
    VH_MODEL_RECORD(MemGatherInfo, VH_FIELDS_MemGatherInfo)
};
