#pragma once
// The Battle module: the state of a live battle and the player's commands for the next step
// of each soldier group, round by round. Soldier actions: 1 forward, 2 defend, 3 backward.
// No handler takes this type; the replies reach only the listeners of the asking dialog.

#include "Model/BattleRecords.h"
#include "Model/MemHero.h"
#include "Protocol/CatalogueModule.h"

namespace Protocol {
namespace Battle {

// ---- Requests

#define VH_FIELDS_Battle_GetBattleDataRequest(F) F(Int, battleId, "battleId")
class GetBattleDataRequest : public AppMessage {
    VH_REQUEST(GetBattleDataRequest, "Battle", "getBattleData", VH_FIELDS_Battle_GetBattleDataRequest)
};

// The soldier type comes before the round.
#define VH_FIELDS_Battle_SoldierTactics(F) \
    F(Int, battleId, "battleId") \
    F(Int, stype, "stype") \
    F(Int, round, "round") \
    F(Int, soldierAction, "soldierAction") \
    F(Int, target, "target")
class SetSoldierTacticsRequest : public AppMessage {
    VH_REQUEST(SetSoldierTacticsRequest, "Battle", "setSoldierTactics", VH_FIELDS_Battle_SoldierTactics)
};

#define VH_FIELDS_Battle_AllSoldierTactics(F) \
    F(Int, battleId, "battleId") \
    F(Int, round, "round") \
    F(Int, soldierAction, "soldierAction")
class SetAllSoldierNextStepTacticsRequest : public AppMessage {
    VH_REQUEST(SetAllSoldierNextStepTacticsRequest, "Battle", "setAllSoldierNextStepTactics",
               VH_FIELDS_Battle_AllSoldierTactics)
};

// The i-th entries of the three lists belong to the same soldier group.
#define VH_FIELDS_Battle_GroupTactics(F) \
    F(Int, battleId, "battleId") \
    F(Int, round, "round") \
    F(IntCsv, stypes, "stypes") \
    F(IntCsv, actions, "actions") \
    F(IntCsv, targets, "targets")
class SetAllSoldierNextStepDiffrentTacticsRequest : public AppMessage {
    VH_REQUEST(SetAllSoldierNextStepDiffrentTacticsRequest, "Battle", "setAllSoldierNextStepDiffrentTactics",
               VH_FIELDS_Battle_GroupTactics)
};
class EndCurrentRoundCommandRequest : public AppMessage {
    VH_REQUEST(EndCurrentRoundCommandRequest, "Battle", "endCurrentRoundCommand", VH_FIELDS_Battle_GroupTactics)
};

// ---- Responses

// The two times are kept as they arrive, in 64 bits.
#define VH_FIELDS_Battle_GetBattleDataResponse(F) \
    F(Rec<MemBattleMainInfo>, battleMainInfo, "battleMainInfo") \
    F(RecList<MemBattleSoldier>, attackSoldierList, "attackSoldierList") \
    F(RecList<MemBattleSoldier>, resistSoldierList, "resistSoldierList") \
    F(RecList<MemBattleSoldier>, defenceList, "defenceList") \
    F(Int, round, "round") \
    F(Int, wallHp, "wallHp") \
    F(Rec<MemHero>, attackHero, "attackHero") \
    F(Rec<MemHero>, resistHero, "resistHero") \
    F(Int, originAttackSoldier, "originAttackSoldier") \
    F(Int, originResistSoldier, "originResistSoldier") \
    F(Int64, nextRoundTime, "nextRoundTime") \
    F(Int64, roundTime, "roundTime") \
    F(Int, attackUid, "attackUid") \
    F(Int, resistUid, "resistUid") \
    F(Bool, attackEndCurrentRound, "attackEndCurrentRound") \
    F(Bool, resistEndCurrentRound, "resistEndCurrentRound")
class GetBattleDataResponse : public AppMessage {
    VH_RESPONSE(GetBattleDataResponse, "Battle", "getBattleData", VH_FIELDS_Battle_GetBattleDataResponse)
};

class SetSoldierTacticsResponse : public AppMessage {
    VH_RESPONSE(SetSoldierTacticsResponse, "Battle", "setSoldierTactics", VH_FIELDS_Battle_SoldierTactics)
};
class SetAllSoldierNextStepTacticsResponse : public AppMessage {
    VH_RESPONSE(SetAllSoldierNextStepTacticsResponse, "Battle", "setAllSoldierNextStepTactics",
                VH_FIELDS_Battle_AllSoldierTactics)
};

// The lists are kept as they come, also when their lengths differ: the battle dialog then
// applies none of them.
class SetAllSoldierNextStepDiffrentTacticsResponse : public AppMessage {
    VH_RESPONSE(SetAllSoldierNextStepDiffrentTacticsResponse, "Battle", "setAllSoldierNextStepDiffrentTactics",
                VH_FIELDS_Battle_GroupTactics)
};

#define VH_FIELDS_Battle_EndCurrentRoundCommandResponse(F) \
    F(Int, battleId, "battleId") \
    F(Int, round, "round")
class EndCurrentRoundCommandResponse : public AppMessage {
    VH_RESPONSE(EndCurrentRoundCommandResponse, "Battle", "endCurrentRoundCommand",
                VH_FIELDS_Battle_EndCurrentRoundCommandResponse)
};

void registerMessages(MessageRegistry& registry);

} // namespace Battle
} // namespace Protocol
