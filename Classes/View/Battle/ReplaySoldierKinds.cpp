/*
 * A table of rows drives the drawing and sounds of the soldier kinds. The macros below turn each
 * table line into a function that returns one constant row, and a ReplayTableSoldier keeps a
 * reference to such a row. Its init passes the grid and anchor to the base class, and the create
 * functions build animations from the row's frame lists when asked. Delays and the move sound are
 * shared by all kinds.
 */
#include "View/Battle/ReplaySoldierKinds.h"

#include "Util/GraphicsUtil.h"
#include "Util/ResourceName.h"

namespace {

constexpr const char* kMoveSound = "music/battle_move_cavalry.ogg";
constexpr const char* kCloseCombat = "music/battle_attack_closecombat.ogg";

} // namespace

engine::Animation* ReplayFrameList::animation(float delay) const {
    return GraphicsUtil::createAnimation(count, names, delay);
}

// Pairs a frame name array with its length constant, so each array NAME needs a matching NAME_LEN
// in ResourceName::Frames.
#define VH_FRAMES(NAME) ReplayFrameList{ResourceName::Frames::NAME, ResourceName::Frames::NAME##_LEN}
// The row is a function-local static: it is built on the first call and lives until the program
// ends, so references to it stay valid in every soldier. Anchors are written in units of 1/300 and
// divided here: the worker's 171, 111 becomes 0.57, 0.37. The divisor must stay a float, or
// integer division would turn these anchors into 0.
#define VH_KIND_ROW(fn, type, P, rows, columns, dx, dy, shift, ax, ay, sound)                              \
    const ReplaySoldierKindRow& ReplaySoldierKindTable::fn() {                                              \
        static const ReplaySoldierKindRow row{type, VH_FRAMES(P##_IDLE), VH_FRAMES(P##_WALK),              \
                                              VH_FRAMES(P##_ATTACK), VH_FRAMES(P##_HIT), VH_FRAMES(P##_DIE), \
                                              rows, columns, dx, dy, shift,                                 \
                                              engine::Point(ax / 300.f, ay / 300.f), sound};                \
        return row;                                                                                        \
    }

//          row          type prefix       grid   dx   dy  shift anchor    attack sound
VH_KIND_ROW(worker,      1,   FARMER,      3, 3,  18,  10, 1,    171, 111, kCloseCombat)
VH_KIND_ROW(militia,     2,   MILITIA,     3, 3,  18,  10, 1,    173, 111, kCloseCombat)
VH_KIND_ROW(scout,       3,   SCOUT,       3, 3,  20,  11, 1,    174, 111, kCloseCombat)
VH_KIND_ROW(spearman,    4,   SPEARMEN,    3, 3,  20,  11, 1,    177, 111, kCloseCombat)
VH_KIND_ROW(mauler,      5,   MAULER,      3, 3,  22,  12, 1,    173, 111, kCloseCombat)
VH_KIND_ROW(archer,      6,   ARCHER,      3, 3,  22,  12, 2,    177, 113, "music/battle_attack_archer.ogg")
VH_KIND_ROW(hussar,      7,   HUSSAR,      2, 2,  45,  24, 2,    187, 112, kCloseCombat)
VH_KIND_ROW(ironCavalry, 8,   IRONCAVALRY, 2, 2,  45,  26, 2,    189, 112, kCloseCombat)
VH_KIND_ROW(baggage,     9,   BAGGAGE,     1, 2, 100,  27, 3,    197, 113, kCloseCombat)
VH_KIND_ROW(ballista,    10,  BALLISTA,    2, 2,  53,  27, 3,    195, 113, "music/battle_attack_ballista.ogg")
VH_KIND_ROW(aries,       11,  ARIES,       2, 2,  55,  27, 3,    202, 107, "music/battle_attack_aries.ogg")
VH_KIND_ROW(catapult,    12,  CATAPULT,    2, 2,  70,  30, 3,    198, 107, "music/battle_attack_catapult.ogg")

#undef VH_KIND_ROW
#undef VH_FRAMES

bool ReplayTableSoldier::init() {
    // The base class is set up first; if that fails, the metrics are not applied and the failure
    // is passed on.
    if (!BaseReplaySoldier::init()) return false;
    setBulkMetrics(m_row.rows, m_row.columns, m_row.dx, m_row.dy, m_row.shift, m_row.anchor);
    return true;
}

std::string ReplayTableSoldier::getMoveSound() { return kMoveSound; }

// The first idle frame stands for the resting soldier. The count is tested first, so an empty list
// gives an empty name instead of reading names[0].
std::string ReplayTableSoldier::getNormalFrameName() {
    return m_row.idle.count > 0 ? m_row.idle.names[0] : std::string();
}

using namespace ReplayFrameDelay;
engine::Animation* ReplayTableSoldier::createAttackAnimation() { return m_row.attack.animation(kAttack); }
engine::Animation* ReplayTableSoldier::createHitAnimation() { return m_row.hit.animation(kHit); }
engine::Animation* ReplayTableSoldier::createDieAnimation() { return m_row.die.animation(kDie); }
engine::Animation* ReplayTableSoldier::createWalkAnimation() { return m_row.walk.animation(kWalk); }
engine::Animation* ReplayTableSoldier::createIdleAnimation() { return m_row.idle.animation(kIdle); }
