#pragma once
// What summoning or calling back a hero needs: nobility, gold and treasures, against what
// the player has.

#include "Model/GoodsRecords.h"
#include "Model/MemUser.h"
#include "Model/RecordFields.h"

// "currentTreasure" is "count,goods,number,..." text, added to what the map holds.
#define VH_FIELDS_MemSummonHeroCondition(F) \
    F(Nested<MemNobilityInfo>, currentNobility, "currentNobility") \
    F(Nested<MemNobilityInfo>, needNobility, "needNobility") \
    F(Int, needGold, "needGold") \
    F(Int, currentGold, "currentGold") \
    F(Vector<MemGood>, needTreasureList, "needTreasureList") \
    F(IntHashCsv, currentTreasure, "currentTreasure") \
    F(IntFlag, matchCondition, "matchCondition")
struct MemSummonHeroCondition {
    VH_MODEL_RECORD(MemSummonHeroCondition, VH_FIELDS_MemSummonHeroCondition)
};
