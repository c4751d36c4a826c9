/*
 * Turns the drill-ground orders into JSON and registers the reply types of the module. Each of the
 * three hand-written requests takes its record in the constructor through refresh, and encode
 * later writes that record into the object it is given. The two tactic requests share appendRows
 * for their lists and tacticText for their log text. ResourceAmountsCsv carries a map of amounts
 * as one comma text whose position gives the resource type.
 */
#include "Protocol/SchoolMessages.h"

#include "Net/CommaText.h"
#include "Util/SaturatingMath.h"

#include <vector>

namespace Field {

void ResourceAmountsCsv::read(const Json::Value& o, const char* k, type& v)
{
    v.clear();
    const std::vector<int> amounts = CommaText::splitInts(JsonRead::toString(detail::source(o, k)));
    // Both bounds matter: a short text leaves the later types out of the map, and numbers past the
    // fifth are ignored. "5,6" gives {0:5, 1:6}.
    for (int t = 0; t < kTypes && t < static_cast<int>(amounts.size()); ++t)
        v[t] = amounts[static_cast<size_t>(t)];
}

void ResourceAmountsCsv::write(Json::Value& o, const char* k, const type& v)
{
    // Starting from five zeros keeps every amount at its own position: {1:200, 3:50} becomes
    // 0,200,0,50,0. Keys outside 0 to 4 are not sent.
    std::vector<int> amounts(kTypes, 0);
    for (int t = 0; t < kTypes; ++t) {
        auto it = v.find(t);
        if (it != v.end())
            amounts[static_cast<size_t>(t)] = it->second;
    }
    detail::target(o, k) = CommaText::joinInts(amounts);
}

void ResourceAmountsCsv::describe(std::string& out, const type& v)
{
    Json::Value text;
    // Going through write makes the log show the same five numbers as the wire, filled-in zeros
    // included.
    write(text, "", v);
    detail::appendQuoted(out, text.asString());
}

} // namespace Field

namespace Protocol {
namespace School {

namespace {

// Appends one object per row under key; a list without rows leaves the key out.
template <class Rows, class Adjust>
void appendRows(Json::Value& obj, const char* key, const Rows& rows, Adjust adjust)
{
    for (const auto& row : rows) {
        // Indexing obj by key creates the member, so this must stay inside the loop for an empty
        // list to send no key. Rows are added to an array already there, so encoding twice into
        // one object doubles them.
        Json::Value& item = obj[key].append(Json::Value(Json::objectValue));
        row.encode(item);
        // Runs after encode, so adjust can read and overwrite what the row has just written.
        adjust(item);
    }
}

template <class Rows>
void appendRows(Json::Value& obj, const char* key, const Rows& rows)
{
    appendRows(obj, key, rows, [](Json::Value&) {});
}

std::string tacticText(const char* cls, int32_t cityId, const std::string& tactic)
{
    return std::string(cls) + "{cityId=" + std::to_string(cityId) + ",tactic=" + tactic + "}";
}

} // namespace

SetResistTacticsRequest::SetResistTacticsRequest(int32_t cityIdArg, const MemResistTactic& tacticArg)
    : AppMessage("Ground", "setResistTactics"), cityId(cityIdArg)
{
    tactic.refresh(tacticArg);
}

bool SetResistTacticsRequest::encode(Json::Value& obj)
{
    obj["cityId"] = Json::Int(cityId);
    appendRows(obj, "deplunders", tactic.deplunders);
    appendRows(obj, "deinvades", tactic.deinvades);
    appendRows(obj, "defences", tactic.defences, [](Json::Value& item) {
        // The offset goes onto the encoded item only; the row in tactic keeps its own stype, so a
        // later encode into a fresh object does not shift it twice.
        item["stype"] = Json::Int(SaturatingMath::add32(JsonRead::getInt(item, "stype"), kDefenceStypeOffset));
    });
    obj["depatrolJoin"] = Json::Int(tactic.depatrolJoin);
    obj["depatrolAction"] = Json::Int(tactic.depatrolAction);
    // Copied once all keys are set, so the kept value and the debug file hold the complete
    // request.
    data = obj;
    DebugDump::write("SetResistTactics.txt", data);
    return true;
}

std::string SetResistTacticsRequest::describe() const
{
    return tacticText("SetResistTacticsRequest", cityId, tactic.describe());
}

SetAttackTacticsRequest::SetAttackTacticsRequest(int32_t cityIdArg, const MemAttackTactic& tacticArg)
    : AppMessage("Ground", "setAttackTactics"), cityId(cityIdArg)
{
    tactic.refresh(tacticArg);
}

bool SetAttackTacticsRequest::encode(Json::Value& obj)
{
    obj["cityId"] = Json::Int(cityId);
    appendRows(obj, "plunders", tactic.plunders);
    appendRows(obj, "invades", tactic.invades);
    appendRows(obj, "field", tactic.field);
    // Of the patrol record only the action is sent, as a plain number beside the lists.
    obj["patrolAction"] = Json::Int(tactic.patrol.action);
    return true;
}

std::string SetAttackTacticsRequest::describe() const
{
    return tacticText("SetAttackTacticsRequest", cityId, tactic.describe());
}

SetBattleOperationRequest::SetBattleOperationRequest(const MemBattleOperation& operationArg)
    : AppMessage("Ground", "setBattleOperation")
{
    operation.refresh(operationArg);
}

bool SetBattleOperationRequest::encode(Json::Value& obj)
{
    operation.encode(obj);
    return true;
}

void registerMessages(MessageRegistry& registry)
{
    addResponses<GetWoundedSoldireResponse, CureWoundedSoldierRespons, DismissWoundedSoldierRespons,
                 GetEscapeSoldierRespons, CallbackEscapeSoldierRespons, DismissEscapeSoldierRespons,
                 GetResistTacticsRespons, GetAttackTacticsRespons, GetBattleOperationRespons,
                 SetBattleOperationRespons, GetStartTroopInfoRespons, GetStartTroopIndoByXYRespons,
                 StartTroopRespons>(registry);
}

} // namespace School
} // namespace Protocol
