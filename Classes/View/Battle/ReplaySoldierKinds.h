/*
 * Soldier classes here differ just in the table row they are built with. The macro at the end
 * makes a small class for each kind, whose constructor hands its row to ReplayTableSoldier, and
 * the overrides there answer from that row. A new kind therefore needs a row function declared
 * here, its table line in the source file and a macro line below.
 */
#pragma once
// The twelve soldier kinds of the battle field, one row of a table each: frames, bulk grid,
// anchor and sounds.

#include "View/Battle/BaseReplaySoldier.h"

// Points at a name array owned elsewhere; count must not exceed that array's length, since the
// pointer carries no size.
struct ReplayFrameList {
    const char* const* names;
    int count;
    // The frames from the frame cache (missing ones left out) at the delay per frame.
    engine::Animation* animation(float delay) const;
};

// Delays per frame of every kind's animations.
namespace ReplayFrameDelay {
inline constexpr float kIdle = 0.3f;
inline constexpr float kWalk = 0.065f;
inline constexpr float kAttack = 0.065f;
inline constexpr float kHit = 0.05f;
inline constexpr float kDie = 0.065f;
} // namespace ReplayFrameDelay

// Rows are filled by position, so the field order must match the braces of the table macro. The
// five frame lists share one type: swapping two of them would still compile but play the wrong
// animation.
struct ReplaySoldierKindRow {
    int type;
    ReplayFrameList idle, walk, attack, hit, die;
    int rows, columns;
    // Grid values, passed with rows, columns and anchor straight to setBulkMetrics by init.
    float dx, dy, shift;
    engine::Point anchor;
    // Must not be null, because getAttackSound builds a std::string from it.
    const char* attackSound;
};

// A kind drawn from its row of the table.
class ReplayTableSoldier : public BaseReplaySoldier {
public:
    bool init() override;
    int getSoldierType() override { return m_row.type; }
    std::string getAttackSound() override { return m_row.attackSound; }
    std::string getMoveSound() override;
    std::string getNormalFrameName() override;
    engine::Animation* createAttackAnimation() override;
    engine::Animation* createHitAnimation() override;
    engine::Animation* createDieAnimation() override;
    engine::Animation* createWalkAnimation() override;
    engine::Animation* createIdleAnimation() override;

protected:
    explicit ReplayTableSoldier(const ReplaySoldierKindRow& row) : m_row(row) {}

private:
    // A reference, not a copy: the row must outlive the soldier, which the static rows of the
    // table do.
    const ReplaySoldierKindRow& m_row;
};

namespace ReplaySoldierKindTable {
const ReplaySoldierKindRow& worker();
const ReplaySoldierKindRow& militia();
const ReplaySoldierKindRow& scout();
const ReplaySoldierKindRow& spearman();
const ReplaySoldierKindRow& mauler();
const ReplaySoldierKindRow& archer();
const ReplaySoldierKindRow& hussar();
const ReplaySoldierKindRow& ironCavalry();
const ReplaySoldierKindRow& baggage();
const ReplaySoldierKindRow& ballista();
const ReplaySoldierKindRow& aries();
const ReplaySoldierKindRow& catapult();
} // namespace ReplaySoldierKindTable

// The second argument is the name of a row function, not a row. The constructor binds the row, so
// it is already there when init reads it.
#define VH_REPLAY_SOLDIER_KIND(Class, row)                                 \
    class Class : public ReplayTableSoldier {                              \
    public:                                                                \
        ENGINE_CREATE_FUNC(Class)                                          \
        Class() : ReplayTableSoldier(ReplaySoldierKindTable::row()) {}    \
    };

VH_REPLAY_SOLDIER_KIND(ReplayWorker, worker)
VH_REPLAY_SOLDIER_KIND(ReplayMilitia, militia)
VH_REPLAY_SOLDIER_KIND(ReplayScout, scout)
VH_REPLAY_SOLDIER_KIND(ReplaySpearman, spearman)
VH_REPLAY_SOLDIER_KIND(ReplayMauler, mauler)
VH_REPLAY_SOLDIER_KIND(ReplayArcher, archer)
VH_REPLAY_SOLDIER_KIND(ReplayHussar, hussar)
VH_REPLAY_SOLDIER_KIND(ReplayIronCavalry, ironCavalry)
VH_REPLAY_SOLDIER_KIND(ReplayBaggage, baggage)
VH_REPLAY_SOLDIER_KIND(ReplayBallista, ballista)
VH_REPLAY_SOLDIER_KIND(ReplayAries, aries)
VH_REPLAY_SOLDIER_KIND(ReplayCatapult, catapult)

#undef VH_REPLAY_SOLDIER_KIND
