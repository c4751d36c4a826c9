#pragma once
// Battle tactics of a city: how its defenders and its attackers act per soldier kind and
// kind of fight, and the player's battle operation setting.

#include "Model/RecordFields.h"

// The patrol rows are no lists in the replies: kind and target are always this value.
constexpr int32_t kPatrolRowValue = 3;
// A defence row's "stype" on the wire is its defence kind plus this.
constexpr int32_t kDefenceStypeOffset = 12;

#define VH_FIELDS_MemResistDeplunder(F) \
    F(Int, stype, "stype") \
    F(Int, join, "join") \
    F(Int, action, "action") \
    F(Int, target, "target")
struct MemResistDeplunder {
    VH_MODEL_RECORD(MemResistDeplunder, VH_FIELDS_MemResistDeplunder)
};

#define VH_FIELDS_MemResistDeinvade(F) \
    F(Int, stype, "stype") \
    F(Int, join, "join") \
    F(Int, action, "action") \
    F(Int, target, "target") \
    F(Int, action2, "action2") \
    F(Int, target2, "target2")
struct MemResistDeinvade {
    VH_MODEL_RECORD(MemResistDeinvade, VH_FIELDS_MemResistDeinvade)
};

#define VH_FIELDS_MemResistDefence(F) \
    F(Int, stype, "stype") \
    F(Int, action, "action") \
    F(Int, target, "target")
struct MemResistDefence {
    VH_MODEL_RECORD(MemResistDefence, VH_FIELDS_MemResistDefence)
};

// Built from two integers of the resist tactic, never read from JSON.
struct MemResistDepatrol {
    int32_t stype = 0;
    int32_t join = 0;
    int32_t action = 0;
    int32_t target = 0;

    void decode(int32_t actionValue, int32_t joinValue);
    void refresh(const MemResistDepatrol& other) { *this = other; }
    std::string describe() const;
};

#define VH_FIELDS_MemResistTactic(F) \
    F(Int, cityId, "cityId") \
    F(FreshList<MemResistDeplunder>, deplunders, "deplunders") \
    F(FreshList<MemResistDeinvade>, deinvades, "deinvades") \
    F(FreshList<MemResistDefence>, defences, "defences") \
    F(Calc<MemResistDepatrol>, depatrol, "") \
    F(Int, depatrolJoin, "depatrolJoin") \
    F(Int, depatrolAction, "depatrolAction")
struct MemResistTactic {
    VH_MODEL_RECORD(MemResistTactic, VH_FIELDS_MemResistTactic)
    void afterDecode(const Json::Value& obj);

    // The first row of the kind, or null; valid until the list changes.
    MemResistDeplunder* getMemResistDeplunderBySid(int32_t sid);
    MemResistDeinvade* getMemResistDeinvadeBySid(int32_t sid);
    MemResistDefence* getMemResistDefenceBySid(int32_t sid);
    MemResistDepatrol* getMemResistDepatrol() { return &depatrol; }
};

#define VH_FIELDS_MemAttackInvade(F) \
    F(Int, action, "action") \
    F(Int, action2, "action2") \
    F(Int, stype, "stype") \
    F(Int, target, "target") \
    F(Int, target2, "target2")
struct MemAttackInvade {
    VH_MODEL_RECORD(MemAttackInvade, VH_FIELDS_MemAttackInvade)
};

#define VH_FIELDS_MemAttackBase(F) \
    F(Int, action, "action") \
    F(Int, stype, "stype") \
    F(Int, target, "target")
struct MemAttackBase {
    VH_MODEL_RECORD(MemAttackBase, VH_FIELDS_MemAttackBase)
};

// The rows of a second reply are added to those of the first.
#define VH_FIELDS_MemAttackTactic(F) \
    F(Int, cityId, "cityId") \
    F(Calc<MemAttackBase>, patrol, "patrolAction") \
    F(List<MemAttackInvade>, invades, "invades") \
    F(List<MemAttackBase>, plunders, "plunders") \
    F(List<MemAttackBase>, field, "field")
struct MemAttackTactic {
    VH_MODEL_RECORD(MemAttackTactic, VH_FIELDS_MemAttackTactic)
    void afterDecode(const Json::Value& obj);

    MemAttackInvade* getMemAttackInvadeBySid(int32_t sid);
    MemAttackBase* getMemAttackPlunderBySid(int32_t sid);
    MemAttackBase* getMemAttackFieldBySid(int32_t sid);
    MemAttackBase* getMemAttackPatrol() { return &patrol; }
};

#define VH_FIELDS_MemBattleOperation(F) \
    F(Int, plunderNpcCity, "plunderNpcCity") \
    F(Int, plunderPlayerCity, "plunderPlayerCity") \
    F(Int, antiPlunder, "antiPlunder") \
    F(Int, invadeNpcCity, "invadeNpcCity") \
    F(Int, invadePlayerCity, "invadePlayerCity") \
    F(Int, antiInvade, "antiInvade") \
    F(Int, field, "field")
struct MemBattleOperation {
    VH_MODEL_RECORD(MemBattleOperation, VH_FIELDS_MemBattleOperation)
};
