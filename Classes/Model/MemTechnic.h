/*
 * Keeps technic levels apart from technic texts: the owned, scouted and dispatch records hold a
 * level with a tid, while MemTechnicInfo holds the name and description for a tid.
 */
#pragma once
// Technics: the levels the player owns, their names, and the levels that scouting reports
// and troop dispatch show.

#include "Model/RecordFields.h"

// The two state times are Int here, while MemTechnicQueue reads its own as Int64.
#define VH_FIELDS_MemSysTechnic(F) \
    F(Int, cid, "cid") \
    F(Int, id, "id") \
    F(Int, level, "level") \
    F(Int, state, "state") \
    F(Int, stateEndtime, "stateEndtime") \
    F(Int, stateStarttime, "stateStarttime") \
    F(Int, tid, "tid") \
    F(Int, uid, "uid")
struct MemSysTechnic {
    VH_MODEL_RECORD(MemSysTechnic, VH_FIELDS_MemSysTechnic)
};

#define VH_FIELDS_MemTechnicInfo(F) \
    F(Int, tid, "tid") \
    F(Str, name, "name") \
    F(Str, description, "description")
struct MemTechnicInfo {
    VH_MODEL_RECORD(MemTechnicInfo, VH_FIELDS_MemTechnicInfo)
};

#define VH_FIELDS_MemScoutTechinic(F) \
    F(Int, cid, "cid") \
    F(Int, tid, "tid") \
    F(Int, level, "level") \
    F(Int, id, "id") \
    F(Str, name, "name")
struct MemScoutTechinic {
    VH_MODEL_RECORD(MemScoutTechinic, VH_FIELDS_MemScoutTechinic)
};

// Has no name, unlike the scouting record, so showing one means matching tid with MemTechnicInfo.
#define VH_FIELDS_MemStartTroopTechnic(F) \
    F(Int, cid, "cid") \
    F(Int, tid, "tid") \
    F(Int, level, "level") \
    F(Int, id, "id")
struct MemStartTroopTechnic {
    VH_MODEL_RECORD(MemStartTroopTechnic, VH_FIELDS_MemStartTroopTechnic)
};
