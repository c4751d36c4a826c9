#pragma once
// A townsperson of the inner city walking a CivilianWalkPath: one of four kinds, 10 units a
// second, and the walk frames that match the direction, mirrored for the eastward halves.

#include <string>

#include "View/City/Ground/IsometrySprite.h"
#include "View/City/Scene/WalkLoops.h"

class CityCivilian : public IsometrySprite {
public:
    enum Kind { KindBrownMan = 0, KindWhiteMan = 1, KindBlueWoman = 2, KindRedWoman = 3 };
    enum Facing { FacingNone = 0, FacingNorthWest = 1, FacingSouthWest = 2 };
    static constexpr float kSpeed = 10.f;
    static constexpr int kWalkFrameCount = 12;
    static constexpr float kWalkFrameDelay = 0.1f;
    static constexpr int kWalkActionTag = 0x43697669;

    static CityCivilian* create();
    bool init() override;

    virtual void setDirection(const engine::Point& direction);
    float getSpeed() const { return m_speed; }
    int getKind() const { return m_kind; }
    int getFacing() const { return m_facing; }
    const engine::Point& getLastDirection() const { return m_lastDirection; }

    // "civilian_male_brown" and its kin.
    static const char* kindPrefix(int kind);

protected:
    // "" for the inner city, "_out" for the outer city's sets.
    virtual const char* frameSuffix() const { return ""; }
    // The walk frame name: prefix + "_" + heading + suffix + "_" + number + ".png".
    std::string walkFrameName(const char* heading, int number) const;
    // prefix + "_" + heading + suffix: what the walk frames' numbers follow.
    std::string walkPrefix(const char* heading) const;
    bool initCivilian();

    int m_kind = 0;
    float m_speed = kSpeed;
    int m_facing = FacingNone;
    engine::Point m_lastDirection;

private:
    void playWalk(int facing, const char* heading);

    WalkLoops m_walks;
};
