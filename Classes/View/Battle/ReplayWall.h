#pragma once
// The resister's wall on the battle field: its base and body, its damage and its fall, and the
// defences standing on it. Its count is the wall's hit points.

#include <vector>

#include "View/Battle/BaseReplayUnit.h"

class BaseReplayDefence;

class ReplayWall : public BaseReplayUnit {
public:
    ENGINE_CREATE_FUNC(ReplayWall)
    bool init() override;

    std::string getNormalFrameName() override;
    // The fallen look below 1 hit point, else the standing one.
    void prepareShow(int hitPoints, BattleReplaySide side) override;
    void setSide(BattleReplaySide side) override;
    void hit(int kind, int id, int damage, int countBefore, int killed, int countAfter,
             const ReplayCallback& callback) override;
    void hitToDeath(int kind, int id, int damage, int countBefore, int killed, int countAfter,
                    const ReplayCallback& callback) override;
    void startSpillBlood() override;
    void stopSpillBlood() override;
    engine::Animation* createAttackAnimation() override { return nullptr; }
    engine::Animation* createHitAnimation() override { return nullptr; }
    engine::Animation* createDieAnimation() override { return nullptr; }
    engine::Animation* createBloodSpillAnimation() override { return nullptr; }
    // At 0 every defence on the wall is at 0 too.
    void setCount(int count) override;

    // The defence becomes a child at the wall's centre; a null one is not added.
    void addDefence(BaseReplayDefence* defence);
    void changeToDestroyState();
    void changeToNormalState();

    const std::vector<BaseReplayDefence*>& getDefences() const { return m_defences; }
    engine::Sprite* getBody() const { return m_body; }
    engine::Sprite* getBase() const { return m_base; }

private:
    // A frame missing from the frame cache leaves the body as it is.
    void showBody(const char* frameName, float x);

    engine::Sprite* m_body = nullptr;
    engine::Sprite* m_base = nullptr;
    std::vector<BaseReplayDefence*> m_defences;
};
