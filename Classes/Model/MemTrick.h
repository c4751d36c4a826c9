/*
 * Declares four flat records with no decoding steps of their own: trick descriptions, owned trick
 * points, tricks on a troop and timed buffers. Troop tricks and buffers both carry a trickId and a
 * bufparam, but they are separate types with their own keys.
 */
#pragma once
// Tricks cast with heroes, the trick points the player owns, tricks acting on a troop and
// the timed buffers on cities, users and heroes.

#include "Model/RecordFields.h"

#define VH_FIELDS_MemTrickInfo(F) \
    F(Int, cost, "cost") \
    F(Str, description, "description") \
    F(Int, id, "id") \
    F(Str, manual, "manual") \
    F(Str, name, "name") \
    F(Str, useMsg, "useMsg") \
    F(Int, usetype, "usetype")
struct MemTrickInfo {
    VH_MODEL_RECORD(MemTrickInfo, VH_FIELDS_MemTrickInfo)
};

// endtime is Int here but Int64 in MemBuffer, so code handling both should work in the wider type.
#define VH_FIELDS_MemTrickPointInfo(F) \
    F(Int, count, "count") \
    F(Str, description, "description") \
    F(Int, directUse, "directUse") \
    F(Int, endtime, "endtime") \
    F(Int, gid, "gid") \
    F(Int, id, "id") \
    F(Str, name, "name") \
    F(Int, resourceType, "resourceType") \
    F(Int, type, "type") \
    F(Int, uid, "uid")
struct MemTrickPointInfo {
    VH_MODEL_RECORD(MemTrickPointInfo, VH_FIELDS_MemTrickPointInfo)
};

// The key is "endTime" with a capital, while trick points and buffers use "endtime"; copying an
// entry across would look up the wrong key.
#define VH_FIELDS_MemTroopTrick(F) \
    F(Int, trickId, "trickId") \
    F(Int, bufparam, "bufparam") \
    F(Int64, endTime, "endTime") \
    F(Str, name, "name") \
    F(Int, trickType, "trickType")
struct MemTroopTrick {
    VH_MODEL_RECORD(MemTroopTrick, VH_FIELDS_MemTroopTrick)
};

#define VH_FIELDS_MemBuffer(F) \
    F(Int, bufparam, "bufparam") \
    F(Int, buftype, "buftype") \
    F(Int, cost, "cost") \
    F(Str, description, "description") \
    F(Int64, endtime, "endtime") \
    F(Int, gid, "gid") \
    F(Int, hid, "hid") \
    F(Int, id, "id") \
    F(Str, name, "name") \
    F(Str, useName, "useName") \
    F(Int, trickId, "trickId") \
    F(Int, type, "type")
struct MemBuffer {
    VH_MODEL_RECORD(MemBuffer, VH_FIELDS_MemBuffer)
};
