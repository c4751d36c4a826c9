/*
 * Completes decoded tactics and looks up their rows by soldier or defence kind. The afterDecode
 * steps build the patrol rows from loose integers and turn defence rows back to plain kinds, so
 * lookups expect them to have run.
 */
#include "Model/MemTactic.h"

#include "Util/SaturatingMath.h"

#include <list>

namespace {

// Scans from the front, so with duplicate kinds the later rows are never returned. The pointer
// leads into the list itself, and edits through it change the tactic.
template <class Row>
Row* firstOfKind(std::list<Row>& rows, int32_t sid)
{
    for (Row& row : rows)
        if (row.stype == sid)
            return &row;
    return nullptr;
}

} // namespace

// The action comes first and join second, the reverse of the field order; both are integers, so a
// swap would compile.
void MemResistDepatrol::decode(int32_t actionValue, int32_t joinValue)
{
    stype = kPatrolRowValue;
    join = joinValue;
    action = actionValue;
    target = kPatrolRowValue;
}

std::string MemResistDepatrol::describe() const
{
    return "MemResistDepatrol{stype=" + std::to_string(stype) + ",join=" + std::to_string(join) +
           ",action=" + std::to_string(action) + ",target=" + std::to_string(target) + "}";
}

// A wire value of 14 becomes kind 2. The step must meet each row once, as a second pass would turn
// 2 into -10.
void MemResistTactic::afterDecode(const Json::Value&)
{
    // Defences travel as their kind + 12 (the battle's target ids); the set request adds it again.
    for (MemResistDefence& defence : defences)
        defence.stype = SaturatingMath::subtract32(defence.stype, kDefenceStypeOffset);
    depatrol.decode(depatrolAction, depatrolJoin);
}

MemResistDeplunder* MemResistTactic::getMemResistDeplunderBySid(int32_t sid)
{
    return firstOfKind(deplunders, sid);
}

MemResistDeinvade* MemResistTactic::getMemResistDeinvadeBySid(int32_t sid)
{
    return firstOfKind(deinvades, sid);
}

MemResistDefence* MemResistTactic::getMemResistDefenceBySid(int32_t sid)
{
    return firstOfKind(defences, sid);
}

void MemAttackTactic::afterDecode(const Json::Value& obj)
{
    // "patrolAction" is a bare number, not a row object, so the row is put together here.
    patrol.action = JsonRead::getInt(obj, "patrolAction");
    patrol.stype = kPatrolRowValue;
    patrol.target = kPatrolRowValue;
}

MemAttackInvade* MemAttackTactic::getMemAttackInvadeBySid(int32_t sid)
{
    return firstOfKind(invades, sid);
}

MemAttackBase* MemAttackTactic::getMemAttackPlunderBySid(int32_t sid)
{
    return firstOfKind(plunders, sid);
}

MemAttackBase* MemAttackTactic::getMemAttackFieldBySid(int32_t sid)
{
    return firstOfKind(field, sid);
}
