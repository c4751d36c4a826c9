/*
 * Describes a city's buildings as field lists, where each entry gives a value's kind, its member
 * name and its JSON key. The struct below each list hands it to VH_MODEL_RECORD, so adding a value
 * means adding one entry. MemBuildingState is the root: it nests the market, embassy and research
 * records and keeps a list of barrack drafts, which is why those types come before it.
 */
#pragma once
// The running state of the current city's buildings: market, barrack drafts, embassy and
// the technic in research.

#include "Model/RecordFields.h"

#define VH_FIELDS_MemBuildingStateMarket(F) \
    F(Int, myCount, "myCount") \
    F(Int64From32, refreshTime, "refreshTime")
struct MemBuildingStateMarket {
    VH_MODEL_RECORD(MemBuildingStateMarket, VH_FIELDS_MemBuildingStateMarket)
};

// "xy" is kept whole here.
#define VH_FIELDS_MemBuilingStateBarrack(F) \
    F(Int, cid, "cid") \
    F(Int, count, "count") \
    F(Float, draft_interval, "draft_interval") \
    F(Int, id, "id") \
    F(Float, original_draft_interval, "original_draft_interval") \
    F(Int, queueCount, "queueCount") \
    F(Int, queueLimit, "queueLimit") \
    F(Int64From32, queuetime, "queuetime") \
    F(Int, reserved, "reserved") \
    F(Int, sid, "sid") \
    F(Str, sname, "sname") \
    F(Int, state, "state") \
    F(Int64From32, state_endtime, "state_endtime") \
    F(Int64From32, state_starttime, "state_starttime") \
    F(Int, xy, "xy") \
    F(Int64From32, original_endtime, "original_endtime")
// Spelled "Builing" here and in the soldierQueue entry below, so a rename has to change both
// places.
struct MemBuilingStateBarrack {
    VH_MODEL_RECORD(MemBuilingStateBarrack, VH_FIELDS_MemBuilingStateBarrack)
};

#define VH_FIELDS_MemBuildingStateCollege(F) \
    F(Int, cid, "cid") \
    F(Int, id, "id") \
    F(Int, level, "level") \
    F(Str, name, "name") \
    F(Int64From32, original_endtime, "original_endtime") \
    F(Int64From32, state_endtime, "state_endtime") \
    F(Int64From32, state_starttime, "state_starttime") \
    F(Int, tid, "tid")
struct MemBuildingStateCollege {
    VH_MODEL_RECORD(MemBuildingStateCollege, VH_FIELDS_MemBuildingStateCollege)
};

#define VH_FIELDS_MemBuildingStateEmbassy(F) \
    F(Int64From32, refreshTime, "refreshTime") \
    F(Int, troopNum, "troopNum")
// Sits under the key "unionTroop" in the root record, not under a key named after the embassy.
struct MemBuildingStateEmbassy {
    VH_MODEL_RECORD(MemBuildingStateEmbassy, VH_FIELDS_MemBuildingStateEmbassy)
};

// A reply without "soldierQueue" leaves the barrack list as it was; one with entries appends.
#define VH_FIELDS_MemBuildingState(F) \
    F(Nested<MemBuildingStateMarket>, market, "market") \
    F(List<MemBuilingStateBarrack>, soldierQueue, "soldierQueue") \
    F(Nested<MemBuildingStateEmbassy>, unionTroop, "unionTroop") \
    F(Nested<MemBuildingStateCollege>, upgradingTechnic, "upgradingTechnic") \
    F(Int, woundedNum, "woundedNum") \
    F(Int, captiveHeroCount, "captiveHeroCount")
// With two drafts held and a reply bringing three, soldierQueue ends up with five. Code that wants
// just the latest reply has to start from an empty list.
struct MemBuildingState {
    VH_MODEL_RECORD(MemBuildingState, VH_FIELDS_MemBuildingState)
};
