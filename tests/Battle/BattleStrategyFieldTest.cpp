/*
 * Plays short battles on a battle field and checks both what the field shows and which callbacks
 * it makes. A test builds a header, hands it to prepareShow, then gives the field its rounds and
 * steps the engine until a round end arrives. The fixture's callbacks object collects a text line
 * for each event, and frameOf gives the frame of such a line, so order and timing can both be
 * compared. Preparing comes before playing. A finished round does not start the next one:
 * startNextRound or checkNeedPlayRound has to ask for it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Audio/AudioStandIn.h"
#include "Battle/BattleFixture.h"
#include "View/Battle/BaseReplayDefence.h"
#include "View/Battle/BaseReplaySoldier.h"
#include "View/Battle/BattleStrategyField.h"
#include "View/Battle/ReplayWall.h"
#include "View/Battle/RoundCountTip.h"
#include "View/Battle/UnitCountTip.h"
#include "common/ReplyFeeder.h"
#include "label/Label.h"
#include "label/LabelAtlas.h"
#include "sprites/SpriteFrameCache.h"

namespace varnhelm::test {
namespace {

class BattleField : public BattleFixture {
protected:
    // A field of the report fixture, ready to play.
    BattleStrategyField* reportField() {
        BattleStrategyField* field = makeField();
        field->prepareShow(reportHeader());
        return field;
    }
    // Decodes a header from JSON text, so a test names just the members it cares about; a side
    // whose soldier list is left out has no groups. A soldier list opens with the number of groups
    // and goes on in pairs: "2,9,5,10,5" is kind 9 with a count of 5 and kind 10 with a count of
    // 5.
    static MemBattleMainInfo header(const std::string& members) {
        MemBattleMainInfo info;
        info.decode(parseJson(members));
        return info;
    }
    // Pairs of round number and round text. Steps are parted by semicolons and hold 17 numbers:
    // the actor's side, type and kind, the action (1 forward, 2 attack, 3 backward), the distance,
    // seven numbers for the target and five for the strike back. The target's numbers end in the
    // count before, the loss and the count left, as in 80,5,75. "1,1,4,1,100" and zeros moves the
    // attackers' kind 4 forward by 100.
    static BattleReplayInfo rounds(std::initializer_list<std::pair<int, const char*>> texts) {
        BattleReplayInfo info;
        for (const auto& t : texts) info.addRound(t.first, t.second);
        return info;
    }
    // Also used for defences, where sid is the defence kind and the position is passed as 0.
    static MemBattleSoldier soldier(int sid, int count, int position) {
        MemBattleSoldier s;
        s.sid = sid;
        s.count = count;
        s.position = position;
        return s;
    }
    std::vector<std::string> lines() const { return callbacks->lines; }
};

TEST_F(BattleField, BuildsTheReportsUnitsInRowsBetweenTheBorders) {
    BattleStrategyField* field = reportField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getSize(), engine::Size(1280, 720));
    EXPECT_FLOAT_EQ(field->getViewFieldLeft(), 262);
    EXPECT_FLOAT_EQ(field->getViewFieldTop(), 600);
    ASSERT_EQ(field->getAttackSoldiers().size(), 2u);
    ASSERT_EQ(field->getResistSoldiers().size(), 2u);
    ASSERT_NE(field->getWall(), nullptr);
    EXPECT_EQ(field->getDefences().size(), 2u);
    EXPECT_EQ(field->getWall()->getDefences().size(), 2u);
    EXPECT_EQ(field->getWall()->getParent(), field->getGround());

    // Rows by kind type: the spearmen (4) above the hussars (7); militia (2) above archers (6).
    BaseReplaySoldier* spearmen = field->getAttackSoldiers().at(4);
    BaseReplaySoldier* hussars = field->getAttackSoldiers().at(7);
    BaseReplaySoldier* militia = field->getResistSoldiers().at(2);
    EXPECT_EQ(spearmen->getViewLayoutIndex(), 0);
    EXPECT_EQ(hussars->getViewLayoutIndex(), 1);
    EXPECT_EQ(militia->getViewLayoutIndex(), 0);
    // Two rows cut the height of 580 into three parts, counted up from 20: row 0 lies at 2 ×
    // 193.33 + 20 = 406.67 and row 1 at 193.33 + 20 = 213.33.
    EXPECT_FLOAT_EQ(spearmen->getPositionY(), 2 * 580.f / 3 + 20);
    EXPECT_FLOAT_EQ(hussars->getPositionY(), 580.f / 3 + 20);
    // Position 300 of 400, pulled into the narrower upper row.
    const float x = field->positionToViewX(300);
    // Positions count from the right border, 1018, to the left: 300 of 400 gives 1018 - 567 = 451.
    // The field is 1018 - 262 = 756 wide.
    EXPECT_FLOAT_EQ(x, 1018 - 300 * 756.f / 400);
    EXPECT_FLOAT_EQ(spearmen->getPositionX(), field->viewToRowX(x, 0, 2));
    // The two conversions undo each other. Unit positions are in row space while the front lines
    // are in view space, so comparing them needs rowToViewX first.
    EXPECT_NEAR(field->rowToViewX(spearmen->getPositionX(), 0, 2), x, 1e-3);
    EXPECT_LT(field->rowWidth(0, 2), field->rowWidth(1, 2));
    EXPECT_FLOAT_EQ(spearmen->getScale(), 1.0f);
    EXPECT_NE(spearmen->getActionByTag(BaseReplayUnit::kTagIdle), nullptr);
    // Groups on the same rows on both sides: the attackers' tips go up.
    EXPECT_FLOAT_EQ(spearmen->getCountTip()->getPositionY(), spearmen->getCountTip()->getContentSize().height + 20);
    EXPECT_FLOAT_EQ(militia->getCountTip()->getPositionY(), 20);

    // The front lines at the foremost groups, turned by the perspective.
    const float attackFront = std::max(field->rowToViewX(spearmen->getPositionX(), 0, 2),
                                       field->rowToViewX(hussars->getPositionX(), 1, 2));
    EXPECT_NEAR(field->getAttackLine()->getPositionX(), attackFront, 1e-3);
    EXPECT_NEAR(field->getAttackLine()->getRotation(), field->lineAngle(attackFront), 1e-4);
    EXPECT_FLOAT_EQ(field->lineAngle(262), 5.4f);
    // 640 is the middle between the borders 262 and 1018, where the line stands upright; the two
    // borders lean by the same angle in opposite directions.
    EXPECT_FLOAT_EQ(field->lineAngle(640), 0.0f);
    EXPECT_FLOAT_EQ(field->lineAngle(1018), -5.4f);
    EXPECT_FALSE(field->getFromSelectCircle()->isVisible());
    EXPECT_EQ(field->getAttackSoldier(7), hussars);
    // The lookup stays within one side: kind 7 fights for the attackers, so asking the resisters
    // for it gives null.
    EXPECT_EQ(field->getResistSoldier(7), nullptr);
}

TEST_F(BattleField, PlaysTheReportToItsEndWithEachCallbackOnce) {
    BattleStrategyField* field = reportField();
    // Asks for the next round from within the round end. Without this the replay would stop after
    // round 1 and the wait for round 2 would fail.
    callbacks->atRoundEnd = [field](int) { field->startNextRound(); };
    field->playFullReplay(reportRounds());
    EXPECT_TRUE(field->isPlayingRound());
    EXPECT_EQ(field->getCurrentRound(), 1);
    EXPECT_EQ(field->getCurrentStep(), -1) << "the round tip plays first";
    EXPECT_EQ(field->getRoundTip()->getNumberLabel()->getString(), "1");
    ASSERT_TRUE(playUntilRoundEnd(2));
    // A hit line names the side, type and kind that was struck, and its last two numbers are the
    // count before and the loss. "hit 2 1 6 120 90 20" leaves the resisters' kind 6 with 70. Steps
    // are numbered from 0 in each round, and step 1.0 and step 2.2 strike nobody.
    const std::vector<std::string> expected = {
        "start 1",
        "step 1.0",
        "step 1.1", "hit 2 1 6 120 90 20", "hit 1 1 7 40 50 10",
        "step 1.2", "hit 1 1 4 0 100 5",
        "step 1.3", "hit 1 1 7 30 40 40",
        "end 1",
        "start 2",
        "step 2.0", "hit 1 1 4 25 95 15",
        "step 2.1", "hit 2 2 0 200 500 500",
        "step 2.2",
        "end 2"};
    EXPECT_EQ(lines(), expected);
    EXPECT_FALSE(field->isPlayingRound());
    EXPECT_EQ(field->getCurrentRound(), 2);
    // The step index stays on the last step after the round has ended; it does not go back to -1
    // as it does on a reset.
    EXPECT_EQ(field->getCurrentStep(), 2);

    // The battle as it ended: the hussars dead, the wall fallen with its defences at 0.
    BaseReplaySoldier* hussars = field->getAttackSoldiers().at(7);
    EXPECT_EQ(hussars->getCount(), 0);
    EXPECT_EQ(hussars->getBulkSprites().front()->getOpacity(), 0);
    // Two hits add up here: 100 - 5 = 95 in round 1, then 95 - 15 = 80 in round 2. The archers
    // below were struck once, 90 - 20 = 70.
    EXPECT_EQ(field->getAttackSoldiers().at(4)->getCount(), 80);
    EXPECT_EQ(field->getResistSoldiers().at(6)->getCount(), 70);
    EXPECT_EQ(field->getWall()->getCount(), 0);
    for (const auto& defence : field->getDefences()) EXPECT_EQ(defence.second->getCount(), 0);
    // The count is 0 at the round end already, but the picture of the fallen wall is checked after
    // a further 1.5 s.
    stepFor(1.5);
    EXPECT_EQ(field->getWall()->getBody()->getDisplayFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("battlereplay_wall_body_destroy.png"));

    // After the last round nothing more starts.
    field->startNextRound();
    field->checkNeedPlayRound();
    stepFor(2.0);
    EXPECT_EQ(lines(), expected);
    EXPECT_FALSE(field->isPlayingRound());
}

TEST_F(BattleField, ARoundMissingFromTheModelStopsWithoutARoundEnd) {
    BattleStrategyField* field = reportField();
    const char* step = "1,1,4,2,0,0,0,0,0,0,0,0,0,0,0,0,0";
    // Round 2 is left out on purpose. Asking for it still reports its start, but no step and no
    // end follow.
    field->playFullReplay(rounds({{1, step}, {3, step}}));
    ASSERT_TRUE(playUntilRoundEnd(1));
    field->startNextRound();
    stepFor(1.5);
    EXPECT_EQ(lines(), (std::vector<std::string>{"start 1", "step 1.0", "end 1", "start 2"}));
    EXPECT_FALSE(field->isPlayingRound());
    // The check moves on past the gap and plays round 3, so a hole in the rounds does not block
    // the later ones for good.
    field->checkNeedPlayRound();
    EXPECT_TRUE(playUntilRoundEnd(3));
}

TEST_F(BattleField, FrontLinesFollowMovesAndDeaths) {
    BattleStrategyField* field = reportField();
    BaseReplaySoldier* spearmen = field->getAttackSoldiers().at(4);
    // The spearmen advance and wipe out both resister groups; then the trap wipes out the
    // hussars (a defence does not move, so only the death moves the line).
    field->playFullReplay(rounds({{1, "1,1,4,1,100,0,0,0,0,0,0,0,0,0,0,0,0;"
                                      "1,1,4,2,0,1,99,1,2,60,60,0,0,0,0,0,0;"
                                      "1,1,4,2,0,1,99,1,6,90,90,0,0,0,0,0,0;"
                                      "2,2,1,0,0,1,0,1,7,50,50,0,0,0,0,0,0"}}));
    ASSERT_TRUE(playUntilRoundEnd(1));
    stepFor(0.3);
    // The spearmen alone are left: 4 behind them. No resister is left: 4 before the wall.
    const float front = field->rowToViewX(spearmen->getPositionX(), 0, 2) - 4;
    EXPECT_NEAR(field->getAttackLine()->getPositionX(), front, 1e-3);
    EXPECT_NEAR(field->getAttackLine()->getRotation(), field->lineAngle(front), 1e-3);
    // With no resister standing, the line falls back to the wall at position 100: 1018 - 189 =
    // 829, plus 4 gives 833.
    EXPECT_NEAR(field->getResistLine()->getPositionX(), 1018 - 100 * 756.f / 400 + 4, 1e-3);
}

TEST_F(BattleField, AWallCarriesOnlyTheDefencesItKnows) {
    BattleStrategyField* field = makeField();
    // The defence list opens with its length, then gives three numbers each, the kind first and
    // the count second: kinds 0, 2 and 8 with counts 5, 7 and 3. Kinds 0 and 8 are dropped, which
    // leaves kind 2. The wall has no hit points, so it shows its fallen picture from the start,
    // without a hit.
    field->prepareShow(header(R"({"fieldrange": 400, "walllevel": 1, "wallhp": 0, "resistsoldiers": "1,6,80",
                                  "resistdefence": "3,0,5,0,2,7,0,8,3,0"})"));
    ASSERT_NE(field->getWall(), nullptr);
    ASSERT_EQ(field->getDefences().size(), 1u);
    EXPECT_EQ(field->getDefences().begin()->first, 2);
    EXPECT_EQ(field->getWall()->getDefences().size(), 1u);
    EXPECT_EQ(field->getWall()->getBody()->getDisplayFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("battlereplay_wall_body_destroy.png"));
    // The wall stands at position 100, in the ground's space.
    EXPECT_NEAR(field->getGround()->convertToWorldSpace(field->getWall()->getPosition()).x,
                field->convertToWorldSpace(engine::Point(field->positionToViewX(100), 0)).x, 1e-3);
}

TEST_F(BattleField, LiveRoundsFedWhilePlayingWaitForTheNextCheck) {
    BattleStrategyField* field = makeField();
    // Joins a battle after round 3. The lists give the current count and position of the groups
    // and the count of a defence, and 120 is what is left of the wall. They override the header's
    // values, so the spearmen stand at 250 with 70 instead of at 300 with 100.
    field->prepareShow(reportHeader(), 3, {soldier(4, 70, 250), soldier(7, 10, 200)}, {soldier(6, 30, 60)},
                       {soldier(1, 12, 0)}, 120);
    EXPECT_EQ(field->getCurrentRound(), 3);
    EXPECT_EQ(field->getAttackSoldiers().at(4)->getCount(), 70);
    EXPECT_EQ(field->getResistSoldiers().at(2)->getCount(), 60) << "a group the lists leave out keeps its count";
    EXPECT_EQ(field->getWall()->getCount(), 120);
    EXPECT_EQ(field->getDefences().at(1)->getCount(), 12);
    EXPECT_FLOAT_EQ(field->getAttackSoldiers().at(4)->getPositionX(),
                    field->viewToRowX(field->positionToViewX(250), 0, 2));

    // The field is idle after round 3, so round 4 starts as soon as it is fed, with its sound.
    field->feedReplayRound(4, "1,1,4,1,100,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(field->getCurrentRound(), 4);
    EXPECT_EQ(audio::StandIn::channels().back().sound, "music/battle_round_start.ogg");
    field->feedReplayRound(5, "1,1,7,1,100,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(field->getCurrentRound(), 4) << "stored while round 4 plays";
    ASSERT_TRUE(playUntilRoundEnd(4));
    // A full second passes with round 5 already stored, to show that the end of round 4 alone does
    // not start it.
    stepFor(1.0);
    EXPECT_EQ(countLines("start 5"), 0);
    field->checkNeedPlayRound();
    ASSERT_TRUE(playUntilRoundEnd(5));
    EXPECT_EQ(lines(), (std::vector<std::string>{"start 4", "step 4.0", "end 4", "start 5", "step 5.0", "end 5"}));
}

TEST_F(BattleField, MoveTimesFollowDistanceSpeedAndTheShortestWalk) {
    BattleStrategyField* field = reportField();
    BaseReplaySoldier* spearmen = field->getAttackSoldiers().at(4);
    // Taken before the replay starts, as the last check measures the moves from here.
    const float x = spearmen->getPositionX();
    // Distance 0 forward: no time, no walk. Distance 40: 0.02 s is below the shortest walk,
    // 0.1 s. Distance 400: 0.2 s, the whole field, the row's share of its width.
    field->playFullReplay(rounds({{1, "1,1,4,1,0,0,0,0,0,0,0,0,0,0,0,0,0;1,1,4,1,40,0,0,0,0,0,0,0,0,0,0,0,0;"
                                      "1,1,4,3,400,0,0,0,0,0,0,0,0,0,0,0,0"}}));
    ASSERT_TRUE(playUntilRoundEnd(1));
    // At 60 frames a second, the shortest walk of 0.1 s takes 6 frames and 0.2 s takes 12. A step
    // that needs no time still hands over on the following frame, so two steps do not share one.
    EXPECT_EQ(frameOf("step 1.1") - frameOf("step 1.0"), 1u) << "the callback comes on the next frame";
    EXPECT_EQ(frameOf("step 1.2") - frameOf("step 1.1"), 6u);
    EXPECT_EQ(frameOf("end 1") - frameOf("step 1.2"), 12u);
    const float row = field->rowWidth(0, 2);
    // 40 forward is a tenth of the row and 400 backward is all of it, so the group ends nine
    // tenths of a row behind its start. It started a quarter of the way in, so this lies beyond
    // the left border: the move is not cut off there.
    EXPECT_NEAR(spearmen->getPositionX(), x + 40 * 756.f / 400 * row / 756 - 400 * 756.f / 400 * row / 756, 1e-2);
}

TEST_F(BattleField, AStrikeBackEndsTheStepWhenTheActorsHitEnds) {
    BattleStrategyField* field = reportField();
    // The spearmen wipe out the archers, which strike back: 7 hit frames of 0.05 s for the
    // spearmen, against 13 dying frames and a fade for the archers.
    field->playFullReplay(rounds({{1, "1,1,4,2,0,1,100,1,6,90,90,0,1,10,100,5,95;1,1,7,2,0,0,0,0,0,0,0,0,0,0,0,0,0"}}));
    ASSERT_TRUE(playUntilRoundEnd(1));
    // 7 × 0.05 s = 0.35 s, which is 21 frames. The archers' 13 dying frames would take 0.65 s
    // before the fade, so waiting for them would give a far larger number. The next step therefore
    // begins while they are still falling.
    EXPECT_EQ(frameOf("step 1.1") - frameOf("hit 2 1 6 100 90 90"), 21u);
    EXPECT_EQ(field->getResistSoldiers().at(6)->getCount(), 0);
    EXPECT_EQ(field->getAttackSoldiers().at(4)->getCount(), 95);
}

TEST_F(BattleField, EightGroupsASideShrinkBothSides) {
    BattleStrategyField* field = makeField();
    field->prepareShow(header(R"({"fieldrange": 400, "attacksoldiers": "8,1,5,2,5,3,5,4,5,5,5,6,5,7,5,8,5",
                                  "resistsoldiers": "2,9,5,10,5"})"));
    ASSERT_EQ(field->getAttackSoldiers().size(), 8u);
    for (const auto& group : field->getAttackSoldiers()) EXPECT_FLOAT_EQ(group.second->getScale(), 0.8f);
    // The resisters have two groups and would have room at full size, but they take the smaller
    // scale so that both sides match.
    for (const auto& group : field->getResistSoldiers()) EXPECT_FLOAT_EQ(group.second->getScale(), 0.8f);
    EXPECT_EQ(field->getWall(), nullptr) << "no wall without a wall level";
    // No position: attackers at the left border, resisters at the right.
    EXPECT_FLOAT_EQ(field->getAttackSoldiers().at(1)->getPositionX(), field->viewToRowX(262, 0, 8));
    EXPECT_FLOAT_EQ(field->getResistSoldiers().at(9)->getPositionX(), field->viewToRowX(1018, 0, 2));

    // Seven groups are the other side of the limit and bring back full size. This header has no
    // resisters, so any left over from the first set-up would show.
    field->prepareShow(header(R"({"fieldrange": 400, "attacksoldiers": "7,1,5,2,5,3,5,4,5,5,5,6,5,7,5"})"));
    for (const auto& group : field->getAttackSoldiers()) EXPECT_FLOAT_EQ(group.second->getScale(), 1.0f);
    EXPECT_TRUE(field->getResistSoldiers().empty()) << "the second set-up replaces the first";
}

TEST_F(BattleField, TouchesReportTheTopmostGroupOfEachSide) {
    BattleStrategyField* field = reportField();
    BaseReplaySoldier* spearmen = field->getAttackSoldiers().at(4);
    BaseReplaySoldier* militia = field->getResistSoldiers().at(2);
    // A tap outside the groups is reported as well. Each tap gives one line with the attackers'
    // kind first and the resisters' second, and a dash where no group was touched.
    tap(engine::Point(700, 700));
    tap(spearmen->getPosition() + engine::Point(-20, 5));
    tap(militia->getPosition() + engine::Point(10, 5));
    EXPECT_EQ(lines(), (std::vector<std::string>{"touch - -", "touch 4 -", "touch - 2"}));
}

TEST_F(BattleField, SelectionEffectsFindTheGroupByKind) {
    BattleStrategyField* field = reportField();
    BaseReplaySoldier* hussars = field->getAttackSoldiers().at(7);
    field->showFromSelectEffect(BattleReplaySideAttack, 7);
    EXPECT_TRUE(field->getFromSelectCircle()->isVisible());
    EXPECT_NE(hussars->getActionByTag(BaseReplayUnit::kTagFlash), nullptr);
    // The circle lies in the ground's space and the blood spot in the group's own, so both are
    // turned into world points before they are compared.
    const engine::Point spot = field->getGround()->convertToWorldSpace(field->getFromSelectCircle()->getPosition());
    EXPECT_NEAR(spot.x, hussars->convertToWorldSpace(hussars->getSpillBloodPos()).x, 1e-3);
    // The count is set directly, without a hit, to get a group that is wiped out but still on the
    // field.
    hussars->setCount(0);
    field->showTargetSelectEffect(BattleReplaySideAttack, 7);
    EXPECT_FALSE(field->getTargetSelectCircle()->isVisible()) << "no target circle on a group wiped out";
    field->hideAllSelectFlashEffect();
    EXPECT_EQ(hussars->getActionByTag(BaseReplayUnit::kTagFlash), nullptr);
    field->hideFromSelectCircle();
    EXPECT_FALSE(field->getFromSelectCircle()->isVisible());

    field->showSecondCountDownAnimation(5);
    engine::LabelAtlas* countdown = nullptr;
    // The countdown is found by its type among the field's nodes, so this holds only while the
    // field has no other LabelAtlas there.
    for (engine::Node* node : field->getNodes())
        if (auto* label = dynamic_cast<engine::LabelAtlas*>(node)) countdown = label;
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->getString(), "5");
    stepFor(0.39);
    EXPECT_EQ(countdown->getOpacity(), 255);
    EXPECT_FLOAT_EQ(countdown->getScale(), 0.8f);
    // 0.39 + 0.62 = 1.01 s, just past one second. The nodes are searched afresh because the label
    // should be gone by now and the old pointer must not be used.
    stepFor(0.62);
    for (engine::Node* node : field->getNodes()) EXPECT_EQ(dynamic_cast<engine::LabelAtlas*>(node), nullptr);
}

TEST_F(BattleField, ResetBringsTheBattleBackToItsStart) {
    BattleStrategyField* field = reportField();
    BaseReplaySoldier* hussars = field->getAttackSoldiers().at(7);
    // Kept as a copy before the first move, since the group's own position changes during the
    // replay.
    const engine::Point start = hussars->getPosition();
    callbacks->atRoundEnd = [field](int) { field->startNextRound(); };
    field->playFullReplay(reportRounds());
    ASSERT_TRUE(playUntilRoundEnd(2));
    field->resetReplay();
    EXPECT_EQ(field->getCurrentRound(), 0);
    EXPECT_EQ(field->getCurrentStep(), -1);
    EXPECT_FALSE(field->isPlayingRound());
    EXPECT_EQ(hussars->getCount(), 50);
    EXPECT_EQ(hussars->getPosition(), start);
    EXPECT_EQ(hussars->getBulkSprites().front()->getOpacity(), 255);
    EXPECT_TRUE(hussars->getCountTip()->getLabel()->isVisible());
    EXPECT_EQ(field->getWall()->getCount(), 500);
    EXPECT_EQ(field->getWall()->getBody()->getDisplayFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("battlereplay_wall_body.png"));
    EXPECT_EQ(field->getDefences().at(1)->getCount(), 20);
    EXPECT_TRUE(field->getWall()->getBody()->isVisible());
    // A reset in the middle of a step stops it: the wall's dust goes and its body comes back.
    field->getWall()->hitToDeath(1, 4, 10, 500, 500, 0, [] {});
    EXPECT_FALSE(field->getWall()->getBody()->isVisible());
    field->resetReplay();
    EXPECT_TRUE(field->getWall()->getBody()->isVisible());
    EXPECT_EQ(field->getWall()->getBloodNode(), nullptr);
    // And it plays again from the first round.
    callbacks->lines.clear();
    callbacks->frames.clear();
    field->checkNeedPlayRound();
    ASSERT_TRUE(playUntilRoundEnd(2));
    EXPECT_EQ(countLines("start 1"), 1);
}

TEST_F(BattleField, PauseHoldsGroupsDefencesAndTheWall) {
    BattleStrategyField* field = reportField();
    // One counter for three different units: a wall hit, a defence's attack and a walk. It reaches
    // 3 only if the callbacks together ran three times. They hold it by reference, so they have to
    // finish before the test returns.
    int calls = 0;
    field->getWall()->hitToDeath(1, 4, 10, 500, 500, 0, [&] { ++calls; });
    field->getDefences().at(3)->attack([&] { ++calls; });
    field->getAttackSoldiers().at(4)->forward(0.2f, 50, [&] { ++calls; });
    stepFor(0.1);
    // The walk lasts 0.2 s and is half done here. If the pause missed it, its callback would come
    // within the 2 s that follow.
    field->pauseReplay();
    stepFor(2.0);
    EXPECT_EQ(calls, 0);
    EXPECT_NE(field->getWall()->getBloodNode(), nullptr) << "the dust holds too";
    field->resumeReplay();
    stepFor(1.2);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(field->getWall()->getBloodNode(), nullptr);
}

TEST_F(BattleField, StepsNamingUnitsTheFieldLacksStillEndTheRound) {
    BattleStrategyField* field = makeField();
    // No field range: every position is the right border, and moves cover no ground.
    field->prepareShow(header(R"({"fieldrange": 0, "walllevel": 0, "attacksoldiers": "1,4,100",
                                  "resistsoldiers": "1,6,80", "resistdefence": "1,9,5,0"})"));
    EXPECT_TRUE(field->getDefences().empty()) << "no wall, no defences; kind 9 is none anyway";
    BaseReplaySoldier* spearmen = field->getAttackSoldiers().at(4);
    // With a range of 0 the usual share, position / range, has no value; the right border stands
    // in for it.
    EXPECT_FLOAT_EQ(field->positionToViewX(300), 1018);
    const float x = spearmen->getPositionX();
    field->playFullReplay(rounds({{1,
                                   // a missing actor striking back; a missing target; the missing wall;
                                   // a missing defence; an actor of no known kind; a real move
                                   "1,1,15,1,50,1,10,1,6,80,5,75,1,3,20,2,18;"
                                   "1,1,4,1,50,1,10,1,2,80,5,75,0,0,0,0,0;"
                                   "1,1,4,1,50,1,10,3,0,80,5,75,1,2,100,1,99;"
                                   "2,2,5,0,0,1,10,1,4,100,5,95,0,0,0,0,0;"
                                   "1,7,4,1,50,1,10,1,6,80,5,75,0,0,0,0,0;"
                                   "1,1,4,1,50,0,0,0,0,0,0,0,0,0,0,0,0"}}));
    ASSERT_TRUE(playUntilRoundEnd(1));
    EXPECT_EQ(countLines("end 1"), 1);
    // Six steps are numbered 0 to 5, so "step 1.5" shows that the round went through all of the
    // broken ones and reached the real move.
    EXPECT_EQ(countLines("step 1.5"), 1);
    EXPECT_EQ(field->getResistSoldiers().at(6)->getCount(), 75) << "the missing actor's target is still hit";
    // 95 is the count left that the fourth step names for the spearmen. Kind 5 is not on the
    // field, yet its blow is still counted.
    EXPECT_EQ(spearmen->getCount(), 95) << "struck by the missing stones' step, with no effect to show";
    // The moves name a distance of 50, but with no field range it comes to nothing on the screen.
    EXPECT_FLOAT_EQ(spearmen->getPositionX(), x);
}

} // namespace
} // namespace varnhelm::test
