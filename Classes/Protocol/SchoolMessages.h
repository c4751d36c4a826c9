#pragma once
// The drill-ground module (namespace School, wire type "Ground"): wounded and escaped
// soldiers, the city's defence and attack tactics and battle-operation switches, and the
// dispatch of a troop with the information the dispatch dialog needs first.

#include "Model/GoodsRecords.h"
#include "Model/MemCity.h"
#include "Model/MemHero.h"
#include "Model/MemSoldier.h"
#include "Model/MemTactic.h"
#include "Model/MemTechnic.h"
#include "Model/MemTrick.h"
#include "Model/MemTroop.h"
#include "Model/MemWorld.h"
#include "Protocol/CatalogueModule.h"

// The order of a troop dispatch, sent as "task".
enum StartTroopOrder : int32_t {
    StartTroopOrderTransfer = 0,
    StartTroopOrderDispatch = 1,
    StartTroopOrderScout = 2,
    StartTroopOrderPillage = 3,
    StartTroopOrderOccupy = 4,
};

namespace Field {

// The amounts of the resource types 0 to 4 (gold, food, wood, rock, iron) in this order,
// always five numbers joined by ","; a type missing from the map counts 0.
struct ResourceAmountsCsv {
    using type = std::map<int, int>;
    static constexpr int kTypes = 5;
    static void read(const Json::Value& o, const char* k, type& v);
    static void write(Json::Value& o, const char* k, const type& v);
    static void describe(std::string& out, const type& v);
};

} // namespace Field

namespace Protocol {
namespace School {

// ---- Requests

#define VH_FIELDS_School_CityIdRequest(F) F(Int, cityId, "cityId")
class GetWoundedSoldireRequest : public AppMessage {
    VH_REQUEST(GetWoundedSoldireRequest, "Ground", "getWoundedSoldier", VH_FIELDS_School_CityIdRequest)
};
class CureWoundedSoldierRequest : public AppMessage {
    VH_REQUEST(CureWoundedSoldierRequest, "Ground", "cureWoundedSoldier", VH_FIELDS_School_CityIdRequest)
};
class DismissWoundedSoldierRequest : public AppMessage {
    VH_REQUEST(DismissWoundedSoldierRequest, "Ground", "dismissWoundedSoldier", VH_FIELDS_School_CityIdRequest)
};
class GetEscapeSoldierRequest : public AppMessage {
    VH_REQUEST(GetEscapeSoldierRequest, "Ground", "getEscapeSoldier", VH_FIELDS_School_CityIdRequest)
};
class CallbackEscapeSoldierRequest : public AppMessage {
    VH_REQUEST(CallbackEscapeSoldierRequest, "Ground", "callbackEscapeSoldier", VH_FIELDS_School_CityIdRequest)
};
class DismissEscapeSoldierRequest : public AppMessage {
    VH_REQUEST(DismissEscapeSoldierRequest, "Ground", "dismissEscapeSoldier", VH_FIELDS_School_CityIdRequest)
};
class GetResistTacticsRequest : public AppMessage {
    VH_REQUEST(GetResistTacticsRequest, "Ground", "getResistTactics", VH_FIELDS_School_CityIdRequest)
};
class GetAttackTacticsRequest : public AppMessage {
    VH_REQUEST(GetAttackTacticsRequest, "Ground", "getAttackTactics", VH_FIELDS_School_CityIdRequest)
};

// The city's orders when attacked. A list without rows sends no key. What was written is
// kept in `data` and copied to the debug file "SetResistTactics.txt".
class SetResistTacticsRequest : public AppMessage {
public:
    SetResistTacticsRequest(int32_t cityIdArg, const MemResistTactic& tacticArg);
    bool encode(Json::Value& obj) override;
    bool decode(Json::Value&) override { return true; }
    void dump() override {}
    std::string describe() const override;

    int32_t cityId = 0;
    MemResistTactic tactic;
    Json::Value data;
};

// The orders of troops sent from the city. A list without rows sends no key.
class SetAttackTacticsRequest : public AppMessage {
public:
    SetAttackTacticsRequest(int32_t cityIdArg, const MemAttackTactic& tacticArg);
    bool encode(Json::Value& obj) override;
    bool decode(Json::Value&) override { return true; }
    void dump() override {}
    std::string describe() const override;

    int32_t cityId = 0;
    MemAttackTactic tactic;
};

class GetBattleOperationRequest : public AppMessage {
    VH_REQUEST(GetBattleOperationRequest, "Ground", "getBattleOperation", VH_NO_FIELDS)
};

// The seven battle-operation switches of the record.
class SetBattleOperationRequest : public AppMessage {
public:
    explicit SetBattleOperationRequest(const MemBattleOperation& operationArg);
    bool encode(Json::Value& obj) override;
    bool decode(Json::Value&) override { return true; }
    void dump() override {}
    std::string describe() const override { return "SetBattleOperationRequest" + operation.describe(); }

    MemBattleOperation operation;
};

class GetStartTroopInfoRequest : public AppMessage {
    VH_REQUEST(GetStartTroopInfoRequest, "Ground", "getStartTroopInfo", VH_FIELDS_School_CityIdRequest)
};

// The target tile: the target city id modulo 1000 and divided by 1000.
#define VH_FIELDS_School_GetStartTroopIndoByXYRequest(F) \
    F(Int, posx, "posx") \
    F(Int, posy, "posy")
class GetStartTroopIndoByXYRequest : public AppMessage {
    VH_REQUEST(GetStartTroopIndoByXYRequest, "Ground", "getStartTroopInfoByXY",
               VH_FIELDS_School_GetStartTroopIndoByXYRequest)
};

// Soldiers by kind (ascending kind on the wire) and resources by type 0 to 4; hid 0 sends
// no hero; the dispatch dialog passes secondAdd 0.
#define VH_FIELDS_School_StartTroopRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, targetCid, "targetCid") \
    F(Int, hid, "hid") \
    F(Int, task, "task") \
    F(IntMapCsv, takeSoldiers, "takeSoldiers") \
    F(ResourceAmountsCsv, takeResouces, "takeResouces") \
    F(Int, secondAdd, "secondAdd")
class StartTroopRequest : public AppMessage {
    VH_REQUEST(StartTroopRequest, "Ground", "startTroop", VH_FIELDS_School_StartTroopRequest)
};

// ---- Responses (the replies to "setResistTactics" and "setAttackTactics" make none)

#define VH_FIELDS_School_SoldierCountReply(F) \
    F(Int, goldNeed, "goldNeed") \
    F(RecList<MemWoundedSoldier>, soldiers, "soldiers")
class GetWoundedSoldireResponse : public AppMessage {
    VH_RESPONSE(GetWoundedSoldireResponse, "Ground", "getWoundedSoldier", VH_FIELDS_School_SoldierCountReply)
};
class CureWoundedSoldierRespons : public AppMessage {
    VH_RESPONSE(CureWoundedSoldierRespons, "Ground", "cureWoundedSoldier", VH_NO_FIELDS)
};
class DismissWoundedSoldierRespons : public AppMessage {
    VH_RESPONSE(DismissWoundedSoldierRespons, "Ground", "dismissWoundedSoldier", VH_NO_FIELDS)
};
class GetEscapeSoldierRespons : public AppMessage {
    VH_RESPONSE(GetEscapeSoldierRespons, "Ground", "getEscapeSoldier", VH_FIELDS_School_SoldierCountReply)
};
class CallbackEscapeSoldierRespons : public AppMessage {
    VH_RESPONSE(CallbackEscapeSoldierRespons, "Ground", "callbackEscapeSoldier", VH_NO_FIELDS)
};
class DismissEscapeSoldierRespons : public AppMessage {
    VH_RESPONSE(DismissEscapeSoldierRespons, "Ground", "dismissEscapeSoldier", VH_NO_FIELDS)
};

// The tactic panel decodes the kept reply into its own record.
#define VH_FIELDS_School_KeptReply(F) F(Keep, data, "")
class GetResistTacticsRespons : public AppMessage {
    VH_RESPONSE(GetResistTacticsRespons, "Ground", "getResistTactics", VH_FIELDS_School_KeptReply)
    void dumpHook() { DebugDump::write("GetResistTactics.txt", data); }
};
class GetAttackTacticsRespons : public AppMessage {
    VH_RESPONSE(GetAttackTacticsRespons, "Ground", "getAttackTactics", VH_FIELDS_School_KeptReply)
    void dumpHook() { DebugDump::write("GetAttackTactics.txt", data); }
};

#define VH_FIELDS_School_BattleOperationReply(F) F(Rec<MemBattleOperation>, battleOpration, "battleOpration")
class GetBattleOperationRespons : public AppMessage {
    VH_RESPONSE(GetBattleOperationRespons, "Ground", "getBattleOperation", VH_FIELDS_School_BattleOperationReply)
};
class SetBattleOperationRespons : public AppMessage {
    VH_RESPONSE(SetBattleOperationRespons, "Ground", "setBattleOperation", VH_FIELDS_School_BattleOperationReply)
};

#define VH_FIELDS_School_GetStartTroopInfoRespons(F) \
    F(RecList<MemSoldierOwned>, soldierList, "soldierList") \
    F(RecList<MemHero>, heroList, "heroList") \
    F(RecList<MemGood>, goodsList, "goodsList") \
    F(Rec<MemCityResource>, cityRes, "cityRes") \
    F(RecList<MemStartTroopTechnic>, technics, "technics") \
    F(RecList<MemBuffer>, bufferList, "bufferList") \
    F(Int, groundBuildLevel, "groundBuildLevel") \
    F(Int, dakBuildLevel, "dakBuildLevel")
class GetStartTroopInfoRespons : public AppMessage {
    VH_RESPONSE(GetStartTroopInfoRespons, "Ground", "getStartTroopInfo", VH_FIELDS_School_GetStartTroopInfoRespons)
};

// noGridInfo is true when the reply has no "gridInfo"; the city record then stays empty.
#define VH_FIELDS_School_GetStartTroopIndoByXYRespons(F) \
    F(Rec<MemWorldCityInfo>, gridInfo, "gridInfo") \
    F(Int, gridType, "gridType") \
    F(Int, gridLevel, "gridLevel")
class GetStartTroopIndoByXYRespons : public AppMessage {
    VH_RESPONSE(GetStartTroopIndoByXYRespons, "Ground", "getStartTroopInfoByXY",
                VH_FIELDS_School_GetStartTroopIndoByXYRespons)
    bool afterDecode(const Json::Value& reply)
    {
        noGridInfo = !JsonRead::has(reply, "gridInfo");
        return true;
    }
    bool noGridInfo = false;
};

// The troop that set out.
#define VH_FIELDS_School_StartTroopRespons(F) F(Rec<MemReportTroop>, troop, "troop")
class StartTroopRespons : public AppMessage {
    VH_RESPONSE(StartTroopRespons, "Ground", "startTroop", VH_FIELDS_School_StartTroopRespons)
};

void registerMessages(MessageRegistry& registry);

} // namespace School
} // namespace Protocol
