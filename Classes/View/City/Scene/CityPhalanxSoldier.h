#pragma once
// One soldier of the inner city's marching patrol: a mauler or a spearman whose walk or
// standing frame follows its direction and whether it moves.

#include "View/City/Ground/IsometrySprite.h"
#include "View/City/Scene/WalkLoops.h"

enum CityPhalanxSoldierType {
    CityPhalanxSoldierTypeMauler = 0,
    CityPhalanxSoldierTypeSpearman = 1,
};

class CityPhalanxSoldier : public IsometrySprite {
public:
    enum Facing {
        FacingWalkNorthEast = 0,
        FacingWalkSouthWest = 1,
        FacingStandNorthEast = 2,
        FacingStandSouthWest = 3,
    };
    static constexpr float kOriginalSpeed = 20.f;
    static constexpr int kWalkFrameCount = 10;
    static constexpr float kWalkFrameDelay = 0.1f;
    // The pixel of the frame that stands on the soldier's position.
    static constexpr float kFootX = 150.f;
    static constexpr float kFootY = 131.f;

    static CityPhalanxSoldier* createWithSoldierType(int type);
    bool initWithSoldierType(int type);

    void setDirection(const engine::Point& direction);
    void setSpeed(float speed);
    float getSpeed() const { return m_speed; }
    static float getOriginalSpeed() { return kOriginalSpeed; }

    int getSoldierType() const { return m_type; }
    int getFacing() const { return m_facing; }
    const engine::Point& getDirection() const { return m_direction; }

private:
    void showFacing();
    void playWalk(const char* prefix);

    int m_type = CityPhalanxSoldierTypeMauler;
    engine::Point m_direction;
    float m_speed = 0.f;
    int m_facing = FacingWalkSouthWest;
    WalkLoops m_walks;
};
