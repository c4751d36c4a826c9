/*
 * Describes what can be drafted, built on the wall or researched, as field lists that the record
 * macros turn into structs. The three offers share one condition record for their requirements and
 * hold it in a FreshList, so a refresh drops conditions that no longer apply. Wall and barrack
 * offers have different field names, and a conversion method bridges them so that both can be
 * shown as barrack rows.
 */
#pragma once
// What the barrack, the wall and the college offer: soldier kinds to draft, wall defences to
// build and technics to research, each with the requirements of its next step.

#include "Model/RecordFields.h"

// collegeBuilding has its own kind, OptBool, where canUpgrade is a plain Bool; don't swap the two.
// Changing a row here affects soldiers, wall defences and technics alike.
#define VH_FIELDS_MemBarrackArmyCondition(F) \
    F(Bool, canUpgrade, "canUpgrade") \
    F(Int, currentOwn, "currentOwn") \
    F(Int, type, "type") \
    F(Int, upgradeNeedLevel, "upgradeNeedLevel") \
    F(Str, upgradeNeedName, "upgradeNeedName") \
    F(OptBool, collegeBuilding, "collegeBuilding")
struct MemBarrackArmyCondition {
    VH_MODEL_RECORD(MemBarrackArmyCondition, VH_FIELDS_MemBarrackArmyCondition)
};

// Several names differ from their barrack counterparts: canReinforce is canDraft there, areaNeed
// is peopleNeed, reinforceTime is draftTime, and did and dname are sid and sname. A field renamed
// here must be renamed in the conversion too.
#define VH_FIELDS_MemWallArmy(F) \
    F(Int, ap, "ap") \
    F(Int, areaNeed, "areaNeed") \
    F(Bool, canReinforce, "canReinforce") \
    F(Int, carry, "carry") \
    F(FreshList<MemBarrackArmyCondition>, conditions, "conditions") \
    F(Int, count, "count") \
    F(Str, description, "description") \
    F(Int, did, "did") \
    F(Str, dname, "dname") \
    F(Int, dp, "dp") \
    F(Int, foodNeed, "foodNeed") \
    F(Int, goldNeed, "goldNeed") \
    F(Int, hp, "hp") \
    F(Int, ironNeed, "ironNeed") \
    F(Int, range, "range") \
    F(Int, reinforceTime, "reinforceTime") \
    F(Int, rockNeed, "rockNeed") \
    F(Int, speed, "speed") \
    F(Int, woodNeed, "woodNeed")
struct MemWallArmy {
    VH_MODEL_RECORD(MemWallArmy, VH_FIELDS_MemWallArmy)
};

// draftTime is a Float while the wall's reinforceTime is an Int, hence the cast in the conversion.
// foodUse has no wall counterpart.
#define VH_FIELDS_MemBarrackArmy(F) \
    F(Int, ap, "ap") \
    F(Bool, canDraft, "canDraft") \
    F(Int, carry, "carry") \
    F(FreshList<MemBarrackArmyCondition>, conditions, "conditions") \
    F(Int, count, "count") \
    F(Str, description, "description") \
    F(Int, dp, "dp") \
    F(Float, draftTime, "draftTime") \
    F(Int, foodNeed, "foodNeed") \
    F(Int, foodUse, "foodUse") \
    F(Int, goldNeed, "goldNeed") \
    F(Int, hp, "hp") \
    F(Int, ironNeed, "ironNeed") \
    F(Int, peopleNeed, "peopleNeed") \
    F(Int, range, "range") \
    F(Int, rockNeed, "rockNeed") \
    F(Int, sid, "sid") \
    F(Str, sname, "sname") \
    F(Int, speed, "speed") \
    F(Int, woodNeed, "woodNeed")
struct MemBarrackArmy {
    VH_MODEL_RECORD(MemBarrackArmy, VH_FIELDS_MemBarrackArmy)
    // A wall defence as a draft row, so one list of rows shows both.
    void refreshByMemWallArmy(const MemWallArmy& wall);
};

// needCollegeLevel is a Bool, not the level that is needed. The time keys vary in case:
// "stateEndtime" has a small t, "stateStartTime" and "originalEndTime" a capital one. Copy them
// exactly, since a key in the wrong case won't match.
#define VH_FIELDS_MemCollegeTech(F) \
    F(Bool, canUpgrade, "canUpgrade") \
    F(Int, cid, "cid") \
    F(Str, cityName, "cityName") \
    F(FreshList<MemBarrackArmyCondition>, conditions, "conditions") \
    F(Str, description, "description") \
    F(Int, foodNeed, "foodNeed") \
    F(Int, goldNeed, "goldNeed") \
    F(Int, ironNeed, "ironNeed") \
    F(Int, level, "level") \
    F(Bool, needCollegeLevel, "needCollegeLevel") \
    F(Str, nextlevelDescription, "nextlevelDescription") \
    F(Int, rockNeed, "rockNeed") \
    F(Int, sharelevel, "sharelevel") \
    F(Int, state, "state") \
    F(Int, stateEndtime, "stateEndtime") \
    F(Int, originalEndTime, "originalEndTime") \
    F(Int, stateStartTime, "stateStartTime") \
    F(Int, stateTimeleft, "stateTimeleft") \
    F(Int, tid, "tid") \
    F(Str, tname, "tname") \
    F(Int, upgradeTime, "upgradeTime") \
    F(Int, woodNeed, "woodNeed")
struct MemCollegeTech {
    VH_MODEL_RECORD(MemCollegeTech, VH_FIELDS_MemCollegeTech)
};
