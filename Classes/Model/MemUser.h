#pragma once
// The player: the user record, the account bindings and the nobility ranks with their
// requirements and rewards.

#include "Model/RecordFields.h"

#define VH_FIELDS_MemUser(F) \
    F(Int, face, "face") \
    F(Str, flagchar, "flagchar") \
    F(Int, group, "group") \
    F(Int, lastcid, "lastcid") \
    F(Str, locale, "locale") \
    F(Int, money, "money") \
    F(Int, paymoney, "paymoney") \
    F(Str, name, "name") \
    F(Int, nobility, "nobility") \
    F(Int, officepos, "officepos") \
    F(Str, passport, "passport") \
    F(Str, passtype, "passtype") \
    F(Int, prestige, "prestige") \
    F(Int, rank, "rank") \
    F(Int64, regtime, "regtime") \
    F(Int, gender, "gender") \
    F(Int, state, "state") \
    F(Int, uid, "uid") \
    F(Int, unionId, "unionId") \
    F(Int, unionPos, "unionPos") \
    F(Int, warprestige, "warprestige")
struct MemUser {
    VH_MODEL_RECORD(MemUser, VH_FIELDS_MemUser)
};

// Which bindings exist and to what. A password the server may send back is deliberately not
// read: the record keeps no credential, and a server change logs in with the cached passport.
#define VH_FIELDS_MemAccountBinding(F) \
    F(Calc<bool>, emailBound, "email") \
    F(Calc<bool>, facebookBound, "facebook") \
    F(Calc<std::string>, email, "email") \
    F(Calc<std::string>, facebook, "facebook")
struct MemAccountBinding {
    VH_MODEL_RECORD(MemAccountBinding, VH_FIELDS_MemAccountBinding)
    // A binding counts only with a non-empty text; an empty one keeps the text held.
    void afterDecode(const Json::Value& obj);
};

#define VH_FIELDS_MemNobilityInfo(F) \
    F(Int, cityCount, "cityCount") \
    F(Int, id, "id") \
    F(Str, name, "name") \
    F(Int, sarary, "sarary") \
    F(Int, tid, "tid")
struct MemNobilityInfo {
    VH_MODEL_RECORD(MemNobilityInfo, VH_FIELDS_MemNobilityInfo)
};

#define VH_FIELDS_MemNobilityRequireInfo(F) \
    F(Str, content, "content") \
    F(Int, goalCount, "goalCount") \
    F(Str, name, "name") \
    F(Int, ownerCount, "ownerCount") \
    F(Int, reduce, "reduce")
struct MemNobilityRequireInfo {
    VH_MODEL_RECORD(MemNobilityRequireInfo, VH_FIELDS_MemNobilityRequireInfo)
};

#define VH_FIELDS_MemNobilityRewardInfo(F) \
    F(Int, type, "type") \
    F(Int, count, "count")
struct MemNobilityRewardInfo {
    VH_MODEL_RECORD(MemNobilityRewardInfo, VH_FIELDS_MemNobilityRewardInfo)
};
