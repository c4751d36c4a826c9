#pragma once
// The codes of the drill ground's battle tactics: orders, the seven battle kinds of the tactics
// tab, the ten kinds of row the tactic dialog shows and the three choices of the editor.

enum TacticActionType {
    TacticActionForward = 1,
    TacticActionDefend = 2,
    TacticActionBackward = 3,
};

// The tab's seven buttons and the pages of the tactic dialog.
enum TacticType {
    TacticTypeResistPlunder = 0,
    TacticTypeResistInvade = 1,
    TacticTypeResistPatrol = 2,
    TacticTypeAttackPlunder = 3,
    TacticTypeAttackInvade = 4,
    TacticTypeField = 5,
    TacticTypePatrol = 6,
};

// Which entry of the tactic records a row shows.
enum BattleType {
    BattleTypeResistPlunder = 0,
    BattleTypeResistInvadeWall = 1,
    BattleTypeResistInvadeStreet = 2,
    BattleTypeWallDefence = 3,
    BattleTypeResistPatrol = 4,
    BattleTypeAttackPlunder = 5,
    BattleTypeSiegeWall = 6,
    BattleTypeSiegeStreet = 7,
    BattleTypeField = 8,
    BattleTypePatrol = 9,
};

enum TacticChooseType {
    TacticChooseAction = 0,
    TacticChooseTarget = 1,
    TacticChooseJoin = 2,
};

// Targets beyond the soldier kinds: the tower (defence kind 3) and the wall.
constexpr int kTacticTargetTower = 15;
constexpr int kTacticTargetWall = 18;
constexpr int kSoldierKindCount = 12;

inline bool isAttackBattleType(int type) { return type >= BattleTypeAttackPlunder && type <= BattleTypePatrol; }
