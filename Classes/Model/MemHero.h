#pragma once
// Heroes: the hero record nested in many replies, the city chief, hero details and
// cool-downs, the hero level table and the goods that can be given to a hero.

#include "Model/RecordFields.h"

#define VH_FIELDS_MemHero(F) \
    F(Int, commandAdd, "commandAdd") \
    F(Int, commandBase, "commandBase") \
    F(Int, affairsAdd, "affairsAdd") \
    F(Int, affairsBase, "affairsBase") \
    F(Int, braveryAdd, "braveryAdd") \
    F(Int, braveryBase, "braveryBase") \
    F(Int, cid, "cid") \
    F(Int, exp, "exp") \
    F(Int, face, "face") \
    F(IntFrom64, hid, "hid") \
    F(Int, lastTricked, "lastTricked") \
    F(Int, level, "level") \
    F(Int, loyalty, "loyalty") \
    F(Str, name, "name") \
    F(Int, npcid, "npcid") \
    F(Int, sex, "sex") \
    F(Int, star, "star") \
    F(Int, state, "state") \
    F(Int, uid, "uid") \
    F(Int, wisdomAdd, "wisdomAdd") \
    F(Int, wisdomBase, "wisdomBase") \
    F(Str, introduce, "introduce") \
    F(Int, wisdomGoodsAddPercent, "wisdomGoodsAddPercent") \
    F(Int, affairsGoodsAddPercent, "affairsGoodsAddPercent") \
    F(Int, braveryGoodsAddPercent, "braveryGoodsAddPercent") \
    F(Int, leadGoodsAddPercent, "leadGoodsAddPercent") \
    F(Int, time, "time")
struct MemHero {
    VH_MODEL_RECORD(MemHero, VH_FIELDS_MemHero)
};

// The chief's hero is read from the chief's own object; the four percents are read again
// into the chief's fields.
#define VH_FIELDS_MemChiefHero(F) \
    F(Nested<MemHero>, hero, "") \
    F(Int, affairsGoodsAddPercent, "affairsGoodsAddPercent") \
    F(Int, braveryGoodsAddPercent, "braveryGoodsAddPercent") \
    F(Int, leadGoodsAddPercent, "leadGoodsAddPercent") \
    F(Int, wisdomGoodsAddPercent, "wisdomGoodsAddPercent")
struct MemChiefHero {
    VH_MODEL_RECORD(MemChiefHero, VH_FIELDS_MemChiefHero)
};

#define VH_FIELDS_MemHeroDetail(F) \
    F(Nested<MemHero>, hero, "hero") \
    F(Str, userName, "userName")
struct MemHeroDetail {
    VH_MODEL_RECORD(MemHeroDetail, VH_FIELDS_MemHeroDetail)
};

#define VH_FIELDS_MemHeroOtherInfo(F) \
    F(Int, hid, "hid") \
    F(IntFrom64, largessCdTime, "largessCdTime") \
    F(IntFrom64, escapeCdTime, "escapeCdTime")
struct MemHeroOtherInfo {
    VH_MODEL_RECORD(MemHeroOtherInfo, VH_FIELDS_MemHeroOtherInfo)
};

#define VH_FIELDS_CfgHeroLevel(F) \
    F(Int, level, "level") \
    F(Int, totalExp, "totalExp") \
    F(Int, upgradeExp, "upgradeExp")
struct CfgHeroLevel {
    VH_MODEL_RECORD(CfgHeroLevel, VH_FIELDS_CfgHeroLevel)
};

#define VH_FIELDS_MemLargessInfo(F) \
    F(Str, name, "name") \
    F(Str, description, "description") \
    F(Int, index, "index") \
    F(Int, gid, "gid") \
    F(Int, ownCount, "ownCount")
struct MemLargessInfo {
    VH_MODEL_RECORD(MemLargessInfo, VH_FIELDS_MemLargessInfo)
};
