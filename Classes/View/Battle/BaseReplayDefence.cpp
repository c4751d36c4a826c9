/*
 * Builds the defence unit for a kind number and turns its battle orders into plain waits: an
 * attack or a death holds for 0.2 s, a hit for 1.5 s, and then the callback runs. None of them
 * changes the count or draws an effect.
 */
#include "View/Battle/BaseReplayDefence.h"

#include "View/Battle/UnitCountTip.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"

BaseReplayDefence* BaseReplayDefence::create(int kind, ReplayWall* wall) {
    BaseReplayDefence* defence = nullptr;
    switch (kind) {
    case 1: defence = ReplayTrap::create(); break;
    case 2: defence = ReplayBarricade::create(); break;
    case 3: defence = ReplayTower::create(); break;
    case 4: defence = ReplayRollingLog::create(); break;
    case 5: defence = ReplayStone::create(); break;
    default: engine::log("replay defence: no defence of kind %d", kind); return nullptr;
    }
    // Kept as a bare pointer without a retain, so the wall has to outlive its use through the
    // defence.
    if (defence) defence->setHostWall(wall);
    return defence;
}

bool BaseReplayDefence::init() {
    if (!BaseReplayUnit::init()) return false;
    m_countTip->setVisible(false);
    return true;
}

void BaseReplayDefence::setSide(BattleReplaySide side) {
    m_side = side;
    setBulkFlipX(false);
}

void BaseReplayDefence::pauseThen(float seconds, const ReplayCallback& done) {
    // Dropping an unfinished sequence also drops the callback waiting at its end.
    stopActionByTag(kTagSequence);
    stopIdle();
    if (done) runSequence({engine::DelayTime::create(seconds), callback(done)});
}

void BaseReplayDefence::attack(const ReplayCallback& done) { pauseThen(0.2f, done); }

void BaseReplayDefence::hit(int, int, int, int, int, int, const ReplayCallback& done) { pauseThen(1.5f, done); }

void BaseReplayDefence::hitToDeath(int, int, int, int, int, int, const ReplayCallback& done) { pauseThen(0.2f, done); }
