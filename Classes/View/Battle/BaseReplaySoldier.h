#pragma once
// A soldier group on the battle field: a replay unit that also walks forward or backward, holds
// its place, idles and plays a move sound. create(sid) picks the kind that draws the sid.

#include "View/Battle/BaseReplayUnit.h"
#include "math/Geometry.h"

class BaseReplaySoldier : public BaseReplayUnit {
public:
    // Kind by sid (unknown sids draw maulers); the group keeps sid as its soldier id.
    static BaseReplaySoldier* create(int sid);

    ~BaseReplaySoldier() override;
    bool init() override;

    void startIdle() override;
    void stopIdle() override;

    virtual int getSoldierType() { return 0; }
    virtual int getSoldierId() { return m_soldierId; }
    virtual void forward(float duration, float dx, const ReplayCallback& callback);
    virtual void backward(float duration, float dx, const ReplayCallback& callback);
    virtual void defend(const ReplayCallback& callback);
    virtual engine::Animation* createWalkAnimation();
    virtual engine::Animation* createIdleAnimation();
    // Field positions per second.
    virtual float getSpeed() { return 2000.f; }
    virtual std::string getMoveSound() { return std::string(); }

    int getViewLayoutIndex() const { return m_viewLayoutIndex; }
    void setViewLayoutIndex(int index) { m_viewLayoutIndex = index; }
    // In the group's own coordinates.
    engine::Rect getTouchRect() const;
    // The engine's frame interval × the walk's frame count; 0 without a walk.
    float getMinWalkDuration() const;
    void playMoveSound();
    void stopMoveSound();

    engine::Animation* getWalkAnimation() const { return m_walkAnimation; }
    engine::Animation* getIdleAnimation() const { return m_idleAnimation; }

protected:
    void setBulkMetrics(int rows, int columns, float dx, float dy, float shift, const engine::Point& anchor);

private:
    void walk(float duration, const engine::Point& offset, const ReplayCallback& callback);

    engine::Animation* m_walkAnimation = nullptr;
    engine::Animation* m_idleAnimation = nullptr;
    int m_soldierId = 0;
    int m_viewLayoutIndex = 0;
    int m_moveAudioId = -1;
};

// Orders groups by kind type, the row order of the field.
struct BaseReplaySoldierComparator {
    bool operator()(BaseReplaySoldier* a, BaseReplaySoldier* b) const { return a->getSoldierType() < b->getSoldierType(); }
};
