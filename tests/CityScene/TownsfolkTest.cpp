// The townsfolk, the patrol and the sky: walking and turning on their paths, waiting at
// waypoints, facing frames, start places and the eagle's comings and goings.

#include <algorithm>
#include <vector>

#include "CityScene/CitySceneFixture.h"
#include "View/City/Scene/CityCivilian.h"
#include "View/City/Scene/CityCivilianOut.h"
#include "View/City/Scene/CityPhalanx.h"
#include "View/City/Scene/CityPhalanxSoldier.h"
#include "View/City/Scene/CitySky.h"
#include "View/City/Scene/CivilianWalkPath.h"
#include "View/City/Scene/PhalanxSoldierPath.h"
#include "View/City/Scene/SkyEagle.h"
#include "View/City/Scene/SkyWindShadow.h"
#include "base/Random.h"
#include "sprites/SpriteFrameCache.h"

namespace varnhelm::test {
namespace {

// These tests need no city scene: the nodes hang under a plain holder in the running scene. Walk
// paths are mostly driven by calling update with chosen times, while the sky and the running
// actions are driven by stepping frames.
class Townsfolk : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The seed comes before any walker, shadow or eagle is made, as their kinds, speeds and
        // intervals are drawn at random. The frames are added before them too, because the sprites
        // are looked up by frame name.
        engine::srand48(4242);
        addCitySceneryFrames();
        holder = engine::Node::create();
        scene()->addChild(holder);
    }

    CityCivilian* walker() {
        CityCivilian* civilian = CityCivilian::create();
        // The holder keeps the walker alive, so callers may use the plain pointer for the whole
        // test.
        holder->addChild(civilian);
        return civilian;
    }
    // A path of two segments, 100 and 50 long.
    void straightPath(CivilianWalkPath& path) {
        // A position on the path is the segment's number plus the part of it covered: 0.5 is (50,
        // 0), 1.5 is (100, 25) and 2 is the last point.
        path.addPoint({0, 0});
        path.addPoint({100, 0});
        path.addPoint({100, 50});
    }
    bool showsFrame(engine::Sprite* sprite, const std::string& name) {
        return sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
    }

    engine::Node* holder = nullptr;
};

TEST_F(Townsfolk, AWalkerTurnsBackAtTheLastPoint) {
    CivilianWalkPath path;
    straightPath(path);
    CityCivilian* civilian = walker();
    // 1.9 lies nine tenths along the second segment, at (100, 45), only 5 units short of the end.
    path.setRecord(civilian, 1.9f, CivilianWalkPath::Forward);
    // 10 units a second: 0.5 s covers a tenth of the 50-long segment and passes the end.
    path.update(0.6f);
    // 0.6 s at 10 units a second is 6 units, or 0.12 of the segment. That would give 2.02, so the
    // position is held at 2.
    EXPECT_FLOAT_EQ(path.getRecords()[0].position, 2.f);
    EXPECT_EQ(path.getRecords()[0].direction, CivilianWalkPath::Backward);
    EXPECT_EQ(civilian->getPosition(), engine::Point(100, 50));
    path.update(1.f);
    // The update after the turn moves nothing: the walker spends it on the end point, and its
    // direction reads Forward in between.
    EXPECT_FLOAT_EQ(path.getRecords()[0].position, 2.f);
    EXPECT_EQ(path.getRecords()[0].direction, CivilianWalkPath::Forward);
    path.update(1.f);
    // Now it leaves: 10 units of a 50-long segment are 0.2, so 2 - 0.2 = 1.8, which is y 40.
    EXPECT_FLOAT_EQ(path.getRecords()[0].position, 1.8f);
    EXPECT_EQ(path.getRecords()[0].direction, CivilianWalkPath::Backward);
    EXPECT_FLOAT_EQ(civilian->getPositionY(), 40.f);
}

TEST_F(Townsfolk, AWalkerBelowTheFirstPointWalksForwardAgain) {
    CivilianWalkPath path;
    straightPath(path);
    CityCivilian* civilian = walker();
    // 0.05 of the 100-long first segment is x 5. A second's walk of 10 units would pass the start,
    // so the position is held at 0 and the direction turns.
    path.setRecord(civilian, 0.05f, CivilianWalkPath::Backward);
    path.update(1.f);
    EXPECT_FLOAT_EQ(path.getRecords()[0].position, 0.f);
    EXPECT_EQ(path.getRecords()[0].direction, CivilianWalkPath::Forward);
    path.update(1.f);
    // Unlike the far end, the start costs no extra update: the next second already covers 10 of
    // 100 units, or 0.1.
    EXPECT_FLOAT_EQ(path.getRecords()[0].position, 0.1f);
    EXPECT_EQ(civilian->getPosition(), engine::Point(10, 0));
    EXPECT_EQ(civilian->getLocalZOrder(), 1300);
}

TEST_F(Townsfolk, NewWalkersKeepTheirDistance) {
    CivilianWalkPath path;
    straightPath(path);
    path.setRecord(walker(), 1.00f, 0);
    path.setRecord(walker(), 1.03f, 0);
    // The first draw falls between the two walkers, 0.96 is 0.04 before the one at 1.00, and 1.07
    // is 0.04 past the one at 1.03. All three are refused, and 1.5 is the first far enough from
    // both.
    std::vector<float> draws = {1.02f, 0.96f, 1.07f, 1.5f};
    std::size_t next = 0;
    // The fixed source replaces the random one. It is asked for the range 0 to 2, the whole length
    // of a path with two segments.
    path.setRealSource([&](float low, float high) {
        EXPECT_EQ(low, 0.f);
        EXPECT_EQ(high, 2.f);
        return draws[next++];
    });
    EXPECT_FLOAT_EQ(path.getAppropriateRandomPos(), 1.5f);
    // Four draws mean that each refused place led to a new draw and the accepted one ended the
    // search.
    EXPECT_EQ(next, 4u);
}

TEST_F(Townsfolk, DirectionChoosesTheWalkAndItsMirroring) {
    struct Case {
        float degrees;
        int facing;
        bool mirrored;
    };
    CityCivilian* civilian = walker();
    // The kind is drawn when the walker is made and must survive its turns, or the figure would
    // change its looks on the way.
    const int kind = civilian->getKind();
    // Two drawn facings serve four quarters, with the sprite mirrored for headings to the right.
    // Each quarter includes its upper edge: 90 still belongs to the first and 91 to the second,
    // while 0 counts with the last quarter, as 360 would.
    for (const Case& c : {Case{45, CityCivilian::FacingNorthWest, true}, Case{90, CityCivilian::FacingNorthWest, true},
                          Case{91, CityCivilian::FacingNorthWest, false}, Case{180, CityCivilian::FacingNorthWest, false},
                          Case{181, CityCivilian::FacingSouthWest, false}, Case{270, CityCivilian::FacingSouthWest, false},
                          Case{271, CityCivilian::FacingSouthWest, true}, Case{0, CityCivilian::FacingSouthWest, true}}) {
        // 57.29578 is the number of degrees in a radian.
        const float radians = c.degrees / 57.29578f;
        civilian->setDirection(engine::Point(100.f * std::cos(radians), 100.f * std::sin(radians)));
        EXPECT_EQ(civilian->getFacing(), c.facing) << c.degrees;
        EXPECT_EQ(civilian->isFlippedX(), c.mirrored) << c.degrees;
    }
    EXPECT_EQ(civilian->getKind(), kind);
}

TEST_F(Townsfolk, TheWalkRestartsOnlyWhenTheFacingChanges) {
    CityCivilian* civilian = walker();
    civilian->setDirection({-1, 1});
    engine::Action* walk = civilian->getActionByTag(CityCivilian::kWalkActionTag);
    ASSERT_NE(walk, nullptr);
    // From up-left to up-right only the mirroring changes, so the running loop must go on; a
    // restart would make the steps stutter.
    civilian->setDirection({1, 1});
    EXPECT_EQ(civilian->getActionByTag(CityCivilian::kWalkActionTag), walk);
    // Down-right uses the other drawn facing, so another loop has to take over.
    civilian->setDirection({1, -1});
    EXPECT_NE(civilian->getActionByTag(CityCivilian::kWalkActionTag), walk);
    step(2);
    const std::string prefix = std::string(CityCivilian::kindPrefix(civilian->getKind())) + "_southwest_";
    EXPECT_TRUE(showsFrame(civilian, prefix + "1.png"));
}

// Each heading's loop is built with the walker and run again on every turn that way, from its
// first frame, as a fresh loop would.
TEST_F(Townsfolk, TurningBackRunsTheHeadingsLoopAgainFromItsFirstFrame) {
    CityCivilian* civilian = walker();
    const std::string prefix = CityCivilian::kindPrefix(civilian->getKind());
    civilian->setDirection({1, -1});
    engine::Action* southWest = civilian->getActionByTag(CityCivilian::kWalkActionTag);
    ASSERT_NE(southWest, nullptr);
    civilian->setDirection({-1, 1});
    engine::Action* northWest = civilian->getActionByTag(CityCivilian::kWalkActionTag);
    EXPECT_NE(northWest, southWest);
    for (int turn = 0; turn < 2; ++turn) {
        // The same pointer has to come back after the other loop has run in between, so the walker
        // must keep both loops alive while they are stopped.
        civilian->setDirection({1, -1});
        EXPECT_EQ(civilian->getActionByTag(CityCivilian::kWalkActionTag), southWest) << turn;
        step(1);
        EXPECT_TRUE(showsFrame(civilian, prefix + "_southwest_1.png")) << turn;
        // Thirty frames carry the loop past its first picture, so seeing that picture after the
        // next turn proves a restart and not a loop that never moved.
        step(30);
        EXPECT_FALSE(showsFrame(civilian, prefix + "_southwest_1.png")) << turn;
        civilian->setDirection({-1, 1});
        EXPECT_EQ(civilian->getActionByTag(CityCivilian::kWalkActionTag), northWest) << turn;
        step(1);
        EXPECT_TRUE(showsFrame(civilian, prefix + "_northwest_1.png")) << turn;
    }
    // Turning must stop the old loop; otherwise one more would run after each turn and they would
    // fight over the frame.
    EXPECT_EQ(civilian->getNumberOfRunningActions(), 1u);
}

TEST_F(Townsfolk, OuterWalkersUseTheOuterFrames) {
    CityCivilianOut* civilian = CityCivilianOut::create();
    ASSERT_NE(civilian, nullptr);
    holder->addChild(civilian);
    const std::string prefix = CityCivilian::kindPrefix(civilian->getKind());
    // The outer frame is already there after create, before any direction is set or frame stepped.
    EXPECT_TRUE(showsFrame(civilian, prefix + "_northwest_out_1.png"));
    EXPECT_EQ(civilian->getAnchorPoint(), engine::Point(0.5f, 0.44f));
    EXPECT_FLOAT_EQ(civilian->getSpeed(), 10.f);
}

// Patrol soldiers walk paths whose points can each hold them for a time. The tests call update on
// the path, or on the whole phalanx, and read position, speed and facing after each step.
class Patrol : public Townsfolk {
protected:
    CityPhalanxSoldier* soldierOn(PhalanxSoldierPath& path, int type) {
        CityPhalanxSoldier* soldier = CityPhalanxSoldier::createWithSoldierType(type);
        holder->addChild(soldier);
        soldier->setSpeed(CityPhalanxSoldier::getOriginalSpeed());
        // The soldier is handed to the path first, because the position and direction set next are
        // applied to the path's soldier. It starts at position 0, on the first waypoint.
        path.setSoldier(soldier);
        path.setSoldierPosition(0.f);
        path.setSoldierDirection(0.f, 0);
        return soldier;
    }
};

TEST_F(Patrol, ASoldierWaitsOnceAtAWaypoint) {
    PhalanxSoldierPath path;
    // The second argument is the wait at the point in seconds; 0 means the soldier passes without
    // stopping.
    path.addPoint({0, 0}, 3.f);
    path.addPoint({-40, -20}, 0.f);
    CityPhalanxSoldier* spearman = soldierOn(path, CityPhalanxSoldierTypeSpearman);
    // Six updates of 0.5 s use up exactly the 3 s of waiting, and the soldier still stands; only
    // the seventh sets it walking.
    for (int i = 0; i < 6; ++i) path.update(0.5f);
    EXPECT_FLOAT_EQ(path.getWalkPos(), 0.f);
    // Waiting is done by setting the speed to 0, and the walking speed of 20 comes back
    // afterwards.
    EXPECT_FLOAT_EQ(spearman->getSpeed(), 0.f);
    EXPECT_EQ(spearman->getFacing(), CityPhalanxSoldier::FacingStandSouthWest);
    EXPECT_TRUE(showsFrame(spearman, "civilian_soldier_spearmen_southwest_stop.png"));
    path.update(0.5f);
    EXPECT_FLOAT_EQ(spearman->getSpeed(), 20.f);
    EXPECT_GT(path.getWalkPos(), 0.f);
    // The path remembers the waypoint where it last waited, so that the soldier does not stop
    // there again at once.
    EXPECT_EQ(path.getWaitedWaypoint(), 0);
    EXPECT_EQ(spearman->getFacing(), CityPhalanxSoldier::FacingWalkSouthWest);

    // Back at the waypoint it walks straight on: it already waited there.
    path.syncPosition();
    // syncPosition forgets that waypoint, which -1 stands for, so the next update begins a wait
    // again and the speed falls back to 0.
    EXPECT_EQ(path.getWaitedWaypoint(), -1);
    path.update(0.1f);
    EXPECT_FLOAT_EQ(spearman->getSpeed(), 0.f);
}

TEST_F(Patrol, ARememberedWaypointIsPassedWithoutWaiting) {
    PhalanxSoldierPath path;
    path.addPoint({0, 0}, 3.f);
    path.addPoint({20, 0}, 0.f);
    CityPhalanxSoldier* mauler = soldierOn(path, CityPhalanxSoldierTypeMauler);
    // Six updates of waiting and one of walking: 20 units a second for 0.5 s is 10 units, half of
    // the path.
    for (int i = 0; i < 7; ++i) path.update(0.5f);
    ASSERT_EQ(path.getWaitedWaypoint(), 0);
    // 10 units a step on a 20-long path: to the end, back onto waypoint 0, and forward again.
    for (int i = 0; i < 5; ++i) {
        path.update(0.5f);
        EXPECT_FLOAT_EQ(mauler->getSpeed(), 20.f) << "step " << i;
    }
    // From 0.5 the five steps go to 1, turn there, then to 0.5, to 0 and to 0.5. The start's 3 s
    // wait is not repeated, as waypoint 0 is still the remembered one.
    EXPECT_FLOAT_EQ(path.getWalkPos(), 0.5f);
    EXPECT_EQ(path.getWaitedWaypoint(), 0);
}

TEST_F(Patrol, ThePhalanxSnapsTogetherOnceWhenTheLeaderReachesTheSyncPoint) {
    CityPhalanx phalanx;
    PhalanxSoldierPath& leaderPath = phalanx.addSoldierPath();
    leaderPath.addPoint({0, 0}, 0.f);
    leaderPath.addPoint({20, 0}, 0.f);
    CityPhalanxSoldier* leader = soldierOn(leaderPath, CityPhalanxSoldierTypeMauler);
    leaderPath.setSyncPosition({20, 0}, 1.f);
    PhalanxSoldierPath& followerPath = phalanx.addSoldierPath();
    followerPath.addPoint({0, 10}, 0.f);
    followerPath.addPoint({20, 10}, 0.f);
    CityPhalanxSoldier* follower = soldierOn(followerPath, CityPhalanxSoldierTypeSpearman);
    followerPath.setSyncPosition({20, 10}, 1.f);
    // This comes after soldierOn, which sets the usual speed. At half that speed the follower
    // would be only halfway when the leader arrives, so the snap is plain to see.
    follower->setSpeed(10.f);
    // Names the leader and the path position, here the end at 1, at which the others are pulled to
    // their own sync points.
    phalanx.setSyncConfig(leader, 1.f);

    // The leader covers 2 of 20 units per step, so nine steps bring it to 0.9, just short of the
    // sync point.
    for (int i = 0; i < 9; ++i) phalanx.update(0.1f);
    EXPECT_FALSE(phalanx.isSynced());
    phalanx.update(0.1f); // the leader reaches the end: the follower is pulled along
    EXPECT_TRUE(phalanx.isSynced());
    // Walking alone the follower would have reached 0.5, so 1 can only come from the snap.
    EXPECT_FLOAT_EQ(followerPath.getWalkPos(), 1.f);
    EXPECT_EQ(follower->getPosition(), engine::Point(20, 10));
    // It turns on the end point for one more step, then leaves it.
    phalanx.update(0.1f);
    // The mark stays set while the leader stands on the sync point, so the group is not pulled
    // together a second time. Leaving the point clears it for the next round.
    EXPECT_TRUE(phalanx.isSynced());
    phalanx.update(0.1f);
    EXPECT_FALSE(phalanx.isSynced());
}

TEST_F(Patrol, SoldiersAreAnchoredAtTheirFeet) {
    CityPhalanxSoldier* mauler = CityPhalanxSoldier::createWithSoldierType(CityPhalanxSoldierTypeMauler);
    ASSERT_NE(mauler, nullptr);
    // Written as a point over the size of the frame, 300 by 262; both come to one half.
    EXPECT_FLOAT_EQ(mauler->getAnchorPoint().x, 150.f / 300.f);
    EXPECT_FLOAT_EQ(mauler->getAnchorPoint().y, 131.f / 262.f);
    EXPECT_EQ(mauler->getFacing(), CityPhalanxSoldier::FacingWalkSouthWest);
}

// Shadows and eagles arrive after random intervals, so the tests step until something happens,
// with a limit just above the longest possible wait.
class Sky : public Townsfolk {
protected:
    // How any shadow starts: drifting right at 8 to 16 a second, at twice its size.
    static void expectFreshShadow(const SkyWindShadow* shadow) {
        EXPECT_GE(shadow->getSpeed().x, 8.f);
        EXPECT_LT(shadow->getSpeed().x, 16.f);
        EXPECT_FLOAT_EQ(shadow->getScale(), 2.f);
    }
    bool eagleFlies(CitySky* sky, bool flies, int frames) {
        // Waits for the eagle to appear or to leave, depending on flies, and returns false when
        // the frames run out first.
        return stepUntil([&] { return (sky->getChildByTag(CitySky::kEagleTag) != nullptr) == flies; }, frames);
    }
};

TEST_F(Sky, AnEagleLeavesTheSkyAndTheNextComesFifteenToFortyFiveSecondsLater) {
    CitySky* sky = CitySky::create();
    ASSERT_NE(sky, nullptr);
    holder->addChild(sky);
    // Both intervals are already drawn when the sky is made, before it has a region.
    EXPECT_GE(sky->getEagleInterval(), 15.f);
    EXPECT_LE(sky->getEagleInterval(), 45.f);
    EXPECT_GE(sky->getWindInterval(), 40.f);
    EXPECT_LE(sky->getWindInterval(), 60.f);
    // Laying out the region also puts the first two to four shadows into the sky.
    sky->prepareVisibleRegion(engine::Rect(0, 0, 100, 100), engine::Rect(0, 0, 100, 100));
    EXPECT_GE(sky->getShadows().size(), 2u);
    EXPECT_LE(sky->getShadows().size(), 4u);
    for (SkyWindShadow* shadow : sky->getShadows()) expectFreshShadow(shadow);

    // At 60 frames a second this allows 50 s, more than the longest interval of 45 s.
    ASSERT_TRUE(eagleFlies(sky, true, 60 * 50));
    auto* eagle = dynamic_cast<SkyEagle*>(sky->getChildByTag(CitySky::kEagleTag));
    ASSERT_NE(eagle, nullptr);
    // The interval for the next eagle is already known while this one flies, so it is read now and
    // used to time the next arrival.
    const float next = sky->getEagleInterval();
    EXPECT_GE(next, 15.f);
    EXPECT_LE(next, 45.f);
    // It crosses the 100-wide sky at (20, 10) a second and is gone within ten seconds.
    ASSERT_TRUE(eagleFlies(sky, false, 60 * 11));
    // The interval runs from the moment the eagle leaves: 0.5 s before its end the sky is still
    // empty, and 0.6 s later, 0.1 s past it, the next eagle is there.
    const int frames = stepFor(next - 0.5);
    (void)frames;
    EXPECT_EQ(sky->getChildByTag(CitySky::kEagleTag), nullptr);
    stepFor(0.6);
    EXPECT_NE(sky->getChildByTag(CitySky::kEagleTag), nullptr);
}

TEST_F(Sky, ShadowsDriftRightAndLeaveOutsideTheSky) {
    CitySky* sky = CitySky::create();
    holder->addChild(sky);
    sky->prepareVisibleRegion(engine::Rect(0, 0, 10, 10), engine::Rect(0, 0, 40, 40));
    const std::size_t count = sky->getShadows().size();
    const float x = sky->getShadows()[0]->getPositionX();
    step();
    EXPECT_GT(sky->getShadows()[0]->getPositionX(), x);
    // The slowest shadow covers 8 * 6 = 48 units in this time, more than the sky's 40.
    stepFor(6.0); // 8 units a second at least: past x 40
    // New shadows come after 40 s at the earliest, so none can arrive within these 6 s and make up
    // for those that left.
    EXPECT_LT(sky->getShadows().size(), count);
}

// Whatever left the sky comes back as the next arrival, in the state a new one starts in.
TEST_F(Sky, WhatLeftTheSkyComesBackAsTheNextArrivalStartedAfresh) {
    CitySky* sky = CitySky::create();
    holder->addChild(sky);
    sky->prepareVisibleRegion(engine::Rect(0, 0, 10, 10), engine::Rect(0, 0, 40, 40));
    // The pointers are copied because the sky's own list empties as the shadows leave.
    const std::vector<SkyWindShadow*> first(sky->getShadows().begin(), sky->getShadows().end());
    ASSERT_TRUE(stepUntil([&] { return sky->getShadows().empty(); }, 60 * 6));
    // The longest wind interval is 60 s, so 61 s must bring a new shadow.
    ASSERT_TRUE(stepUntil([&] { return !sky->getShadows().empty(); }, 60 * 61));
    SkyWindShadow* shadow = sky->getShadows().back();
    // The new arrival is one of the first shadows, so those that leave are kept for reuse and
    // their addresses stay valid.
    EXPECT_NE(std::find(first.begin(), first.end(), shadow), first.end());
    EXPECT_EQ(shadow->getParent(), sky);
    EXPECT_EQ(shadow->getPosition().x, 0.f) << "it comes in on the left edge";
    expectFreshShadow(shadow);

    ASSERT_TRUE(eagleFlies(sky, true, 60 * 50));
    auto* eagle = dynamic_cast<SkyEagle*>(sky->getChildByTag(CitySky::kEagleTag));
    ASSERT_NE(eagle, nullptr);
    // At (20, 10) a second the eagle crosses 40 units in 2 s sideways and 4 s upwards, so 5 s are
    // enough for it to leave.
    ASSERT_TRUE(eagleFlies(sky, false, 60 * 5));
    ASSERT_TRUE(eagleFlies(sky, true, 60 * 50));
    EXPECT_EQ(sky->getChildByTag(CitySky::kEagleTag), eagle);
    // It flies right and up, so it comes in on the left edge or the bottom one.
    EXPECT_TRUE(eagle->getPosition().x == 0.f || eagle->getPosition().y == 0.f) << "it enters on an edge";
    // An eagle may leave in the middle of a glide, so flapping and its duration have to be set
    // afresh for the next flight.
    EXPECT_FALSE(eagle->isGliding());
    EXPECT_NE(eagle->getActionByTag(SkyEagle::kFlapActionTag), nullptr) << "it flaps from the start again";
    EXPECT_GE(eagle->getFlapDuration(), 10.f);
    EXPECT_LT(eagle->getFlapDuration(), 20.f);
}

TEST_F(Sky, AnEagleAlternatesFlappingAndGliding) {
    SkyEagle* eagle = SkyEagle::create();
    ASSERT_NE(eagle, nullptr);
    holder->addChild(eagle);
    EXPECT_FALSE(eagle->isGliding());
    // A flap lasts less than 20 s and a glide less than 5 s, so 21 s and 6 s are enough to see
    // each one end.
    ASSERT_TRUE(stepUntil([&] { return eagle->isGliding(); }, 60 * 21));
    EXPECT_TRUE(showsFrame(eagle, "sky_eagle_2.png"));
    ASSERT_TRUE(stepUntil([&] { return !eagle->isGliding(); }, 60 * 6));
    // The switch between flapping and gliding leaves the speed as it was.
    EXPECT_EQ(eagle->getSpeed(), engine::Point(20, 10));
}

TEST_F(Sky, AnEagleStartsInItsGlidePoseAndDrawsRealDurationsEachSwitch) {
    SkyEagle* eagle = SkyEagle::create();
    ASSERT_NE(eagle, nullptr);
    // It is not in the scene yet, so no flapping has changed the picture.
    EXPECT_TRUE(showsFrame(eagle, "sky_eagle_2.png")) << "off stage it holds the glide pose";
    bool fractional = false;
    for (int i = 0; i < 8; ++i) {
        // Each call draws both durations again; the lower bounds can be reached, the upper ones
        // cannot.
        eagle->resetAnimateTimeTick();
        EXPECT_GE(eagle->getFlapDuration(), 10.f);
        EXPECT_LT(eagle->getFlapDuration(), 20.f);
        EXPECT_GE(eagle->getGlideDuration(), 2.f);
        EXPECT_LT(eagle->getGlideDuration(), 5.f);
        // Cutting off the fraction changes the value only when there is one; a single such draw
        // among the eight is enough.
        fractional = fractional || eagle->getFlapDuration() != static_cast<float>(static_cast<int>(eagle->getFlapDuration()));
    }
    EXPECT_TRUE(fractional) << "durations are reals, not whole seconds";
    // Joining the running scene is what starts the flapping.
    holder->addChild(eagle);
    EXPECT_FALSE(eagle->isGliding()) << "on stage it flaps";
}

} // namespace
} // namespace varnhelm::test
