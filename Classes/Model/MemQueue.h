/*
 * Lists the fields of three queue entry types that look alike but differ in kinds and key
 * spelling. The defence and research entries are plain field lists, while the barrack entry needs
 * a further step after decoding to settle its unit.
 */
#pragma once
// Entries of the soldier draft, wall-defence and research queues of the current city.

#include "Model/RecordFields.h"

// The unit comes from "sid", else from "did", else stays (see afterDecode).
#define VH_FIELDS_MemBarrackQueue(F) \
    F(Int, count, "count") \
    F(Int, qid, "qid") \
    F(OptInt, sid, "sid") \
    F(Str, sname, "sname") \
    F(Int, state, "state") \
    F(Int, timeLeft, "timeLeft") \
    F(Int, originalTimeLeft, "originalTimeLeft") \
    F(Int64From32, stateStartTime, "stateStartTime") \
    F(Int64From32, stateEndTime, "stateEndTime") \
    F(Int64From32, originalEndtime, "originalEndtime")
// A reply with "did" 4 and no "sid" gives sid 4; with "sid" 2 and "did" 4 it stays 2.
struct MemBarrackQueue {
    VH_MODEL_RECORD(MemBarrackQueue, VH_FIELDS_MemBarrackQueue)
    void afterDecode(const Json::Value& obj);
};

#define VH_FIELDS_MemDefenceQueue(F) \
    F(Int, count, "count") \
    F(Int, did, "did") \
    F(Str, dname, "dname") \
    F(Int, qid, "qid") \
    F(Int, state, "state") \
    F(Int64, timeLeft, "timeLeft") \
    F(Int64, stateStartTime, "stateStartTime") \
    F(Int64, stateEndTime, "stateEndTime") \
    F(Int64, originalEndtime, "originalEndtime")
struct MemDefenceQueue {
    VH_MODEL_RECORD(MemDefenceQueue, VH_FIELDS_MemDefenceQueue)
};

// These keys have a lower-case "t" in "stateStarttime" and "stateEndtime", unlike the two lists
// above, and JSON keys are case-sensitive.
#define VH_FIELDS_MemTechnicQueue(F) \
    F(Int, cid, "cid") \
    F(Int, helpId, "helpId") \
    F(Int, id, "id") \
    F(Int, level, "level") \
    F(Int64, stateStarttime, "stateStarttime") \
    F(Int64, stateEndtime, "stateEndtime") \
    F(Int64, originalEndtime, "originalEndtime") \
    F(Int, tid, "tid") \
    F(Str, name, "name")
struct MemTechnicQueue {
    VH_MODEL_RECORD(MemTechnicQueue, VH_FIELDS_MemTechnicQueue)
};
