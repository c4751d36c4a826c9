/*
 * Exercises the battle replay's soldier groups, wall and wall defences, and checks the sprites,
 * labels, sounds and callbacks they produce. A unit is created from a number, given a count and
 * side by prepareShow, and then told to hit, die, walk or attack. Tests that play an action put
 * the unit on the scene first and then advance time in steps set just before or just after the
 * moment something is due, so many checks depend on the time already spent in the same test.
 * Expected durations come from frame count times frame delay.
 */
#include <gtest/gtest.h>

#include "Audio/AudioStandIn.h"
#include "Battle/BattleFixture.h"
#include "View/Battle/BaseReplayDefence.h"
#include "View/Battle/BaseReplaySoldier.h"
#include "View/Battle/ReplaySoldierKinds.h"
#include "View/Battle/ReplayWall.h"
#include "View/Battle/UnitCountTip.h"
#include "base/Director.h"
#include "label/Label.h"
#include "label/LabelAtlas.h"
#include "spine/SkeletonAnimation.h"
#include "sprites/Animation.h"
#include "sprites/SpriteBatchNode.h"
#include "sprites/SpriteFrameCache.h"

namespace varnhelm::test {
namespace {

class ReplayUnits : public BattleFixture {
protected:
    template <class T> T* onScene(T* node) {
        scene()->addChild(node);
        return node;
    }
    static engine::SpriteFrame* frame(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }
    // Adds one for each channel whose sound has exactly this name, since the comparison counts as
    // 1 or 0. The result is a total, so a test that expects 1 also rules out a sound started
    // twice.
    static int played(const std::string& sound) {
        int count = 0;
        for (const audio::ChannelInfo& channel : audio::StandIn::channels()) count += channel.sound == sound;
        return count;
    }
    // The loss labels on the unit, by their text.
    static std::vector<engine::LabelAtlas*> losses(engine::Node* unit) {
        // Looks at direct children alone, so a label nested inside another child, as the count
        // tip's is, is not taken for a loss.
        std::vector<engine::LabelAtlas*> found;
        for (engine::Node* child : unit->getChildren())
            if (auto* label = dynamic_cast<engine::LabelAtlas*>(child)) found.push_back(label);
        return found;
    }
};

// Several ids share one kind: 0, 23 and -1 give type 5, while 2, 13 and 18 give type 2. The group
// must still report the id it was asked for, not the kind's own number.
TEST_F(ReplayUnits, SidsPickTheirKindAndKeepTheirId) {
    struct Case {
        int sid;
        int type;
        const char* firstFrame;
        int rows;
        int columns;
    };
    const Case cases[] = {{0, 5, "mauler_idle_1.png", 3, 3},   {23, 5, "mauler_idle_1.png", 3, 3},
                          {-1, 5, "mauler_idle_1.png", 3, 3},  {2, 2, "militia_idle_1.png", 3, 3},
                          {13, 2, "militia_idle_1.png", 3, 3}, {18, 2, "militia_idle_1.png", 3, 3},
                          {1, 1, "farmer_idle_1.png", 3, 3},   {21, 6, "archer_idle_1.png", 3, 3},
                          {17, 7, "hussar_idle_1.png", 2, 2},  {9, 9, "baggage_idle_1.png", 1, 2},
                          {12, 12, "catapult_idle_1.png", 2, 2}};
    for (const Case& c : cases) {
        BaseReplaySoldier* group = BaseReplaySoldier::create(c.sid);
        ASSERT_NE(group, nullptr) << c.sid;
        EXPECT_EQ(group->getSoldierId(), c.sid);
        EXPECT_EQ(group->getSoldierType(), c.type) << c.sid;
        group->prepareShow(5, BattleReplaySideAttack);
        // The grid size belongs to the kind and not to the count: all groups here hold 5, yet id
        // 17 gets 2 x 2 = 4 sprites and id 9 gets 1 x 2 = 2.
        ASSERT_EQ(group->getBulkSprites().size(), static_cast<std::size_t>(c.rows * c.columns)) << c.sid;
        EXPECT_EQ(group->getBulkSprites().front()->getDisplayFrame(), frame(c.firstFrame)) << c.sid;
        EXPECT_EQ(group->getMoveSound(), "music/battle_move_cavalry.ogg");
    }
    EXPECT_NE(dynamic_cast<ReplayMauler*>(BaseReplaySoldier::create(23)), nullptr);
    EXPECT_NE(dynamic_cast<ReplayMilitia*>(BaseReplaySoldier::create(18)), nullptr);
    EXPECT_EQ(BaseReplaySoldier::create(10)->getAttackSound(), "music/battle_attack_ballista.ogg");
}

TEST_F(ReplayUnits, EveryKindBuildsItsFiveAnimationsOnceWithTheirFrameCounts) {
    struct Case {
        int sid;
        std::size_t idle, walk, attack, hit, die;
        float dx, dy;
    };
    // Columns are the id, five frame counts and the two spacings. Id 7, for example, has 8 dying
    // frames and spacing 45 by 24; id 4 has 7 hit frames. Tests further down derive their waiting
    // times from these counts, so a change here shifts those too.
    const Case cases[] = {{1, 3, 6, 10, 8, 11, 18, 10},  {2, 3, 6, 10, 9, 11, 18, 10}, {3, 4, 6, 11, 8, 11, 20, 11},
                          {4, 3, 6, 11, 7, 9, 20, 11},   {5, 2, 6, 9, 9, 9, 22, 12},   {6, 2, 6, 10, 7, 13, 22, 12},
                          {7, 4, 6, 11, 9, 8, 45, 24},   {8, 4, 6, 10, 9, 12, 45, 26}, {9, 4, 6, 11, 9, 10, 100, 27},
                          {10, 5, 3, 10, 10, 11, 53, 27}, {11, 5, 6, 10, 9, 9, 55, 27}, {12, 3, 7, 10, 8, 9, 70, 30}};
    for (const Case& c : cases) {
        BaseReplaySoldier* group = BaseReplaySoldier::create(c.sid);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->getIdleAnimation()->getFrames().size(), c.idle) << c.sid;
        EXPECT_EQ(group->getWalkAnimation()->getFrames().size(), c.walk) << c.sid;
        EXPECT_EQ(group->getAttackAnimation()->getFrames().size(), c.attack) << c.sid;
        EXPECT_EQ(group->getHitAnimation()->getFrames().size(), c.hit) << c.sid;
        EXPECT_EQ(group->getDieAnimation()->getFrames().size(), c.die) << c.sid;
        EXPECT_FLOAT_EQ(group->getIdleAnimation()->getDelayPerUnit(), 0.3f);
        EXPECT_FLOAT_EQ(group->getHitAnimation()->getDelayPerUnit(), 0.05f);
        EXPECT_FLOAT_EQ(group->getRowSpacing(), c.dx) << c.sid;
        EXPECT_FLOAT_EQ(group->getColumnSpacing(), c.dy) << c.sid;
        EXPECT_FLOAT_EQ(group->getSpeed(), 2000);
    }
    // Checked after the loop, so one look at the log covers the frames requested for all twelve
    // ids.
    EXPECT_FALSE(logs().contains("is not loaded")) << "every frame of the table is in the sheet";
}

TEST_F(ReplayUnits, GridSideAndTouchRectFollowTheKind) {
    BaseReplaySoldier* archer = BaseReplaySoldier::create(6); // 3 x 3, dx 22, dy 12, shift 2
    archer->prepareShow(30, BattleReplaySideAttack);
    // Sprite k = j + i * 3 at (j * shift - i * dx, j * dy), z -(3i) - j.
    engine::Sprite* k5 = archer->getBulkSprites()[5]; // i 1, j 2
    EXPECT_EQ(k5->getPosition(), engine::Point(2 * 2 - 22, 24));
    EXPECT_EQ(k5->getLocalZOrder(), -5);
    EXPECT_FALSE(k5->isFlippedX());
    EXPECT_NEAR(k5->getAnchorPoint().x, 177.f / 300.f, 1e-6);
    // The attacker's grid grows to the left of the origin, so the rect starts at -66 less a margin
    // of 10. The margin applies on every side, which makes the size 86 by 56.
    EXPECT_EQ(archer->getTouchRect().origin, engine::Point(-3 * 22 - 10, -10));
    EXPECT_EQ(archer->getTouchRect().size, engine::Size(20 + 66, 20 + 36));
    // Half the grid's width of 66 plus 5 more, and half its height of 36.
    EXPECT_EQ(archer->getSpillBloodPos(), engine::Point(-(33 + 5), 18));

    // Preparing the same group for the other side must mirror the sprites it already has: k5 is
    // still the pointer taken above, and its x turns from -18 to 18. The anchor is mirrored as
    // well, from 0.59 to 0.41, to match the flipped picture.
    archer->prepareShow(30, BattleReplaySideResist);
    EXPECT_EQ(k5->getPosition(), engine::Point(22 - 2 * 2, 24));
    EXPECT_TRUE(k5->isFlippedX());
    EXPECT_NEAR(k5->getAnchorPoint().x, 1 - 177.f / 300.f, 1e-6);
    // The resisting grid grows to the right, so just the margin lies left of the origin.
    EXPECT_EQ(archer->getTouchRect().origin, engine::Point(-10, -10));
    EXPECT_EQ(archer->getSpillBloodPos(), engine::Point(33 + 5, 18));
    EXPECT_EQ(archer->getBulkBatchNode()->getChildren().size(), 9u) << "a second prepare adds no sprites";
}

TEST_F(ReplayUnits, CountTipShowsTheCountShortenedAndNothingAtZero) {
    BaseReplaySoldier* empty = onScene(BaseReplaySoldier::create(4));
    empty->prepareShow(0, BattleReplaySideAttack);
    // The tip's opacity and its label's visibility are separate states, and an empty group has to
    // switch off both.
    EXPECT_EQ(empty->getCountTip()->getOpacity(), 0);
    EXPECT_FALSE(empty->getCountTip()->getLabel()->isVisible());
    for (engine::Sprite* sprite : empty->getBulkSprites()) EXPECT_EQ(sprite->getOpacity(), 0);

    BaseReplaySoldier* many = onScene(BaseReplaySoldier::create(4));
    many->prepareShow(12345, BattleReplaySideResist);
    EXPECT_EQ(many->getCountTip()->getLabel()->getString(), "12.3k");
    EXPECT_EQ(many->getCountTip()->getOpacity(), 255);
    EXPECT_EQ(many->getCountTip()->getAnchorPoint(), engine::Point(1, 0.5f));
    EXPECT_EQ(many->getCountTip()->getDisplayFrame(), frame("battlereplay_resist_troop_count_bg.png"));
    // Below a thousand the number is written in full, and setCount rewrites the label at once,
    // with no time step.
    many->setCount(999);
    EXPECT_EQ(many->getCountTip()->getLabel()->getString(), "999");
}

TEST_F(ReplayUnits, AHitShowsTheLossRisingAndTheBloodThenIdlesAndCallsBack) {
    BaseReplaySoldier* group = onScene(BaseReplaySoldier::create(4)); // spearmen: 7 hit frames at 0.05 s
    group->prepareShow(5000, BattleReplaySideAttack);
    int calls = 0;
    // The last three numbers fit together: 5000 before, 1234 lost, 3766 left. The tip cuts the
    // digits off instead of rounding, so 3766 reads 3.7k and not 3.8k.
    group->hit(1, 6, 300, 5000, 1234, 3766, [&] { ++calls; });
    EXPECT_EQ(group->getCount(), 3766);
    EXPECT_EQ(group->getCountTip()->getLabel()->getString(), "3.7k");
    std::vector<engine::LabelAtlas*> loss = losses(group);
    ASSERT_EQ(loss.size(), 1u);
    EXPECT_EQ(loss[0]->getString(), "/1234") << "the sheet's first glyph, then the loss";
    // For this kind the corner is (-3 * 20 / 2, 3 * 11 / 2) = (-30, 16.5). Five characters 23 wide
    // are 115, half of which is 57.5, so the label starts at (27.5, 6.5).
    const engine::Point start = loss[0]->getPosition();
    // From the bulk's upper corner: (-rows × dx / 2, columns × dy / 2) + (half the width, -10).
    EXPECT_EQ(start, engine::Point(-30 + 5 * 23 * 0.5f, 16.5f - 10));
    ASSERT_NE(group->getBloodNode(), nullptr);
    // At 0.32 s the label has finished its rise of 20, while the hit, 7 frames of 0.05 s, still
    // has 0.03 s to go. That is why the callback must not have come yet.
    stepFor(0.32);
    EXPECT_FLOAT_EQ(loss[0]->getPositionY(), start.y + 20);
    EXPECT_EQ(calls, 0);
    stepFor(0.1);
    EXPECT_EQ(calls, 1) << "after the hit's 0.35 s";
    EXPECT_NE(group->getActionByTag(BaseReplayUnit::kTagIdle), nullptr);
    // About 0.82 s after the hit began, both the label and the blood node must have gone without
    // any call from the test.
    stepFor(0.4);
    EXPECT_TRUE(losses(group).empty()) << "the loss removes itself";
    EXPECT_EQ(group->getBloodNode(), nullptr) << "the splash ended";
}

TEST_F(ReplayUnits, TwoSplashesShareOneBloodNodeAndTheFirstEndRemovesBoth) {
    BaseReplaySoldier* group = onScene(BaseReplaySoldier::create(4));
    group->prepareShow(50, BattleReplaySideAttack);
    group->startSpillBlood();
    engine::Node* blood = group->getBloodNode();
    ASSERT_NE(blood, nullptr);
    EXPECT_EQ(blood->getPosition(), group->getSpillBloodPos());
    // The second splash starts while the first is still running, so it joins the existing node
    // instead of making another.
    stepFor(0.2);
    group->startSpillBlood();
    EXPECT_EQ(group->getBloodNode(), blood);
    EXPECT_EQ(blood->getChildren().size(), 2u);
    auto* splash = dynamic_cast<engine::SkeletonAnimation*>(blood->getChildren().front());
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->getSkeletonFile(), "Animation/underattack.json");
    EXPECT_EQ(splash->getSkin(), "default");
    // The first splash is now 0.51 s old and the second just 0.31 s. The node is gone already, so
    // the end of the first takes the second with it.
    stepFor(0.31);
    EXPECT_EQ(group->getBloodNode(), nullptr);
    EXPECT_EQ(group->getChildren().size(), 3u) << "batch, tip and effect sprite remain";
}

TEST_F(ReplayUnits, DeathPlaysTheDyingFramesFadesTheBulkAndTheTip) {
    BaseReplaySoldier* group = onScene(BaseReplaySoldier::create(7)); // 8 die frames at 0.065 s
    group->prepareShow(40, BattleReplaySideResist);
    // Started so that the check after hitToDeath has a flash to find stopped.
    group->showTargetSelectFlashEffect();
    bool dead = false;
    group->hitToDeath(1, 4, 100, 40, 40, 0, [&] { dead = true; });
    EXPECT_EQ(group->getActionByTag(BaseReplayUnit::kTagFlash), nullptr);
    // Eight frames of 0.065 s take 0.52 s, so this lands just past the last one. That frame must
    // stay on display, and the callback must wait for the fade.
    stepFor(0.53);
    EXPECT_EQ(group->getUnitDisplayFrame(), frame("hussar_die_8.png"));
    EXPECT_FALSE(dead);
    stepFor(0.52);
    EXPECT_TRUE(dead) << "0.52 s of dying, then 0.5 s of fading";
    EXPECT_EQ(group->getBulkSprites().front()->getOpacity(), 0);
    EXPECT_EQ(group->getCountTip()->getOpacity(), 0);
    EXPECT_FALSE(group->getCountTip()->getLabel()->isVisible());
}

// With 2 as its first argument, hit takes the second as the defence kind and plays that kind's
// effect before the hit proper. Kind 9 has no effect, so its hit begins at once.
TEST_F(ReplayUnits, DefenceStrikesPlayTheirEffectBeforeTheHit) {
    struct Case {
        int kind;
        double effect; // seconds before the hit itself
        const char* sound;
        const char* skeleton;
    };
    const Case cases[] = {{1, 0.64, "music/battle_attack_trap.ogg", nullptr},
                          {2, 0.6, "music/battle_attack_barricade.ogg", nullptr},
                          {3, 1.2, "music/battle_attack_tower.ogg", "Animation/jian.json"},
                          {4, 1.0, "music/battle_attack_rollinglog.ogg", "Animation/gummu.json"},
                          {5, 1.0, "music/battle_attack_stone.ogg", "Animation/leishi.json"},
                          {9, 0.0, nullptr, nullptr}};
    for (const Case& c : cases) {
        // Id 1 has 8 hit frames of 0.05 s, so its hit lasts 0.4 s. The final wait of 0.45 s, on
        // top of the 0.02 s already past the effect, covers it.
        BaseReplaySoldier* group = onScene(BaseReplaySoldier::create(1));
        group->prepareShow(100, BattleReplaySideAttack);
        bool done = false;
        group->hit(2, c.kind, 10, 100, 5, 95, [&] { done = true; });
        if (c.sound) {
            EXPECT_EQ(played(c.sound), 1) << c.kind;
        }
        if (c.skeleton) {
            ASSERT_EQ(group->getEffectSprite()->getChildren().size(), 1u) << c.kind;
            EXPECT_EQ(static_cast<engine::SkeletonAnimation*>(group->getEffectSprite()->getChildren().front())
                          ->getSkeletonFile(),
                      c.skeleton);
        }
        EXPECT_EQ(group->getEffectSprite()->isVisible(), c.kind != 9) << c.kind;
        // For kinds 1 to 5 the group still shows 100 while the effect plays and drops to 95 once
        // it ends.
        EXPECT_EQ(group->getCount(), c.kind == 9 ? 95 : 100) << "the count falls with the hit itself: " << c.kind;
        stepFor(c.effect + 0.02);
        EXPECT_EQ(group->getCount(), 95) << c.kind;
        // After the effect the sprite must be hidden, empty and back at the blood position,
        // whatever the effect did to it, so that the next strike starts from the same state.
        EXPECT_FALSE(group->getEffectSprite()->isVisible()) << c.kind;
        EXPECT_TRUE(group->getEffectSprite()->getChildren().empty()) << c.kind;
        EXPECT_EQ(group->getEffectSprite()->getPosition(), group->getSpillBloodPos()) << c.kind;
        stepFor(0.45);
        EXPECT_TRUE(done) << c.kind;
        // Removes the group and ends its sounds so that the next case begins with its own.
        group->removeFromParent();
        audio::StandIn::finishAllWith("");
    }
}

TEST_F(ReplayUnits, WalksShorterThanAPixelOnlyCallBackAndTheMinimumWalkIsItsFrames) {
    BaseReplaySoldier* hussar = onScene(BaseReplaySoldier::create(7));
    hussar->prepareShow(8, BattleReplaySideAttack);
    // The minimum comes from the director's frame interval: 6 walk frames at 1/60 s make 0.1 s,
    // and at 1/30 s they make 0.2 s.
    EXPECT_FLOAT_EQ(hussar->getMinWalkDuration(), 0.1f) << "6 frames at 60 per second";
    engine::Director::getInstance()->setAnimationInterval(1.0 / 30);
    EXPECT_FLOAT_EQ(hussar->getMinWalkDuration(), 0.2f);
    // The director is shared, so the interval is put back before the timed walks below.
    engine::Director::getInstance()->setAnimationInterval(1.0 / 60);
    bool done = false;
    // A distance of 0.9 is under a pixel, so the 2 s duration is ignored: no movement, no sound,
    // just the callback.
    hussar->forward(2.0f, 0.9f, [&] { done = true; });
    step(1);
    EXPECT_TRUE(done) << "at once, on the next frame";
    EXPECT_EQ(hussar->getPositionX(), 0);
    EXPECT_EQ(played("music/battle_move_cavalry.ogg"), 0);
    done = false;
    hussar->backward(0.5f, -30, [&] { done = true; });
    // The sound starts with the call itself, before any time has passed.
    EXPECT_EQ(played("music/battle_move_cavalry.ogg"), 1);
    stepFor(0.52);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(hussar->getPositionX(), 30) << "an attacker backing off by -30 moves right";
    EXPECT_FLOAT_EQ(hussar->getWalkAnimation()->getDelayPerUnit(), 0.065f) << "backward keeps the walk's pace";
}

TEST_F(ReplayUnits, WallLooksAndDefences) {
    ReplayWall* fallen = onScene(ReplayWall::create());
    // A wall prepared with a count of 0 shows its destroyed body straight away, with no hit
    // needed.
    fallen->prepareShow(0, BattleReplaySideResist);
    EXPECT_EQ(fallen->getBody()->getDisplayFrame(), frame("battlereplay_wall_body_destroy.png"));
    EXPECT_EQ(fallen->getBody()->getPosition(), engine::Point(-89, 0));

    ReplayWall* wall = onScene(ReplayWall::create());
    // Valid defence kinds run from 1 to 5; the numbers on either side give null, and addDefence
    // ignores a null.
    EXPECT_EQ(BaseReplayDefence::create(6, wall), nullptr);
    EXPECT_EQ(BaseReplayDefence::create(0, wall), nullptr);
    wall->addDefence(nullptr);
    EXPECT_TRUE(wall->getDefences().empty());
    wall->prepareShow(300, BattleReplaySideResist);
    EXPECT_EQ(wall->getBody()->getDisplayFrame(), frame("battlereplay_wall_body.png"));
    EXPECT_FLOAT_EQ(wall->getBase()->getScale(), 1.5f);
    EXPECT_FALSE(wall->getCountTip()->isVisible());
    EXPECT_TRUE(wall->getBulkSprites().empty());
    for (int kind = 1; kind <= 5; ++kind) {
        BaseReplayDefence* defence = BaseReplayDefence::create(kind, wall);
        ASSERT_NE(defence, nullptr);
        EXPECT_EQ(defence->getDefenceKind(), kind);
        EXPECT_EQ(defence->getHostWall(), wall);
        defence->prepareShow(10 * kind, BattleReplaySideResist);
        wall->addDefence(defence);
    }
    // Defences keep the order they were added in, so index 2 holds kind 3.
    EXPECT_NE(dynamic_cast<ReplayTower*>(wall->getDefences()[2]), nullptr);

    bool down = false;
    wall->hitToDeath(1, 11, 300, 300, 300, 0, [&] { down = true; });
    // The wall's fall sets the count of its defences to 0 immediately, before any step is taken.
    for (BaseReplayDefence* defence : wall->getDefences()) EXPECT_EQ(defence->getCount(), 0);
    EXPECT_FALSE(wall->getBody()->isVisible()) << "hidden while the dust plays";
    // The callback arrives within 0.52 s. The destroyed body is looked for later, at 1.02 s, when
    // the blood node is gone too.
    stepFor(0.52);
    EXPECT_TRUE(down);
    stepFor(0.5);
    EXPECT_TRUE(wall->getBody()->isVisible());
    EXPECT_EQ(wall->getBody()->getDisplayFrame(), frame("battlereplay_wall_body_destroy.png"));
    EXPECT_EQ(wall->getBloodNode(), nullptr);
}

// A defence answers a hit with a timed callback and leaves its count alone, even though the
// arguments say 1 was lost and 4 remain. Its count is brought to 0 by the wall's fall, as the test
// above shows.
TEST_F(ReplayUnits, DefencesPauseAndNeverLoseCountToHits) {
    ReplayWall* wall = onScene(ReplayWall::create());
    BaseReplayDefence* tower = BaseReplayDefence::create(3, wall);
    tower->prepareShow(5, BattleReplaySideResist);
    wall->addDefence(tower);
    int calls = 0;
    tower->attack([&] { ++calls; });
    stepFor(0.22);
    EXPECT_EQ(calls, 1);
    tower->hit(1, 4, 50, 5, 1, 4, [&] { ++calls; });
    // The callback must fall between 1.4 s and 1.52 s after the hit, far later than the 0.22 s
    // that is enough for an attack or a death.
    stepFor(1.4);
    EXPECT_EQ(calls, 1);
    stepFor(0.12);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(tower->getCount(), 5);
    tower->hitToDeath(1, 4, 50, 5, 5, 0, [&] { ++calls; });
    stepFor(0.22);
    EXPECT_EQ(calls, 3);
    // With no callback there is nothing to wait for, so no sequence action may be left on the
    // tower.
    tower->attack(nullptr);
    EXPECT_EQ(tower->getActionByTag(BaseReplayUnit::kTagSequence), nullptr);
}

} // namespace
} // namespace varnhelm::test
