#pragma once
// A defence of the resister's city, standing on the wall: it strikes and is struck in the
// replay steps, but draws nothing of its own (the groups it strikes show its effect).

#include "View/Battle/BaseReplayUnit.h"

class ReplayWall;

class BaseReplayDefence : public BaseReplayUnit {
public:
    // Kinds 1 trap, 2 barricade, 3 tower, 4 rolling log, 5 stone; null for any other.
    static BaseReplayDefence* create(int kind, ReplayWall* wall);

    std::string getNormalFrameName() override { return std::string(); }
    // Keeps the bulk unmirrored.
    void setSide(BattleReplaySide side) override;
    void attack(const ReplayCallback& callback) override;
    // The count does not change with hits: the battle dialog keeps the defence counts.
    void hit(int kind, int id, int damage, int countBefore, int killed, int countAfter,
             const ReplayCallback& callback) override;
    void hitToDeath(int kind, int id, int damage, int countBefore, int killed, int countAfter,
                    const ReplayCallback& callback) override;
    engine::Animation* createAttackAnimation() override { return nullptr; }
    engine::Animation* createHitAnimation() override { return nullptr; }
    engine::Animation* createDieAnimation() override { return nullptr; }

    bool init() override;
    void setHostWall(ReplayWall* wall) { m_hostWall = wall; }
    ReplayWall* getHostWall() const { return m_hostWall; }
    virtual int getDefenceKind() const = 0;

private:
    // Stops what plays and, with a callback, calls it after the pause.
    void pauseThen(float seconds, const ReplayCallback& callback);

    ReplayWall* m_hostWall = nullptr;
};

#define VH_REPLAY_DEFENCE_KIND(Class, kind)                    \
    class Class : public BaseReplayDefence {                   \
    public:                                                    \
        ENGINE_CREATE_FUNC(Class)                              \
        int getDefenceKind() const override { return kind; }   \
    };

VH_REPLAY_DEFENCE_KIND(ReplayTrap, 1)
VH_REPLAY_DEFENCE_KIND(ReplayBarricade, 2)
VH_REPLAY_DEFENCE_KIND(ReplayTower, 3)
VH_REPLAY_DEFENCE_KIND(ReplayRollingLog, 4)
VH_REPLAY_DEFENCE_KIND(ReplayStone, 5)

#undef VH_REPLAY_DEFENCE_KIND
