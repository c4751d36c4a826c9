/*
 * Checks how battle report text becomes replay rounds and how a step becomes log lines. Text is
 * split at semicolons into steps, and a step's comma-separated numbers fill the fields of
 * BattleReplayStepInfo. BattleReplayParser::parse then merges the reports into a BattleReplayInfo
 * ordered by round number, and generateStepLog turns a filled step into the lines a player reads.
 * The expected values also fix how odd input is treated: short steps, blank numbers, null reports,
 * repeated rounds and unknown ids or sides.
 */
#include <gtest/gtest.h>

#include <list>
#include <sstream>
#include <vector>
#include <string>
#include <memory>

#include "Battle/BattleFixture.h"
#include "View/Battle/BattleReplayParser.h"
#include "support/CaseName.h"

namespace varnhelm::test {
namespace {

using BattleReplayParsing = BattleFixture;

// Attacker's soldier 4 moves 3 and hits soldier 6 for 120, which goes from 100 to 80. The target
// hits back for 40 and the actor goes from 90 to 80. The sixth and thirteenth numbers are the
// strike and strike-back flags.
constexpr const char* kStep = "1,1,4,1,3,1,120,1,6,100,20,80,1,40,90,10,80";

struct SplitCase {
    const char* name;
    std::string text;
    int steps;
    int dropped; // log lines of dropped steps
};

class RoundSplit : public BattleFixture, public ::testing::WithParamInterface<SplitCase> {};

// The kept steps and the logged lines are counted separately, so a step lost without a log line
// fails just as a wrongly kept one does.
TEST_P(RoundSplit, KeepsEveryWholeStepAndDropsTheRestWithALine) {
    const SplitCase& c = GetParam();
    BattleReplayRoundInfo round;
    round.init(4, c.text);
    EXPECT_EQ(round.getRound(), 4);
    EXPECT_EQ(round.getStepCount(), c.steps);
    int dropped = 0;
    // The comparison yields a bool, so a matching line adds 1 and other log lines add nothing.
    for (const std::string& line : logs().lines()) dropped += line.find("is not 17 numbers, dropped") != std::string::npos;
    EXPECT_EQ(dropped, c.dropped);
    // The kept steps in the cases below come from kStep, so an actor id other than 4 would mean
    // that the numbers were shifted across a separator.
    for (int i = 0; i < round.getStepCount(); ++i) EXPECT_EQ(round.getStep(i).actorId, 4) << i;
}

// One separator at the end opens no further piece, and empty text gives no step and no line. An
// empty piece between two separators counts as a dropped step. Sixteen numbers are too few, while
// an eighteenth is ignored and the step is kept. The case names become part of the test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Texts, RoundSplit,
    ::testing::Values(SplitCase{"TrailingSeparator", std::string(kStep) + ";" + kStep + ";", 2, 0},
                      SplitCase{"EmptyMiddlePiece", std::string(kStep) + ";;" + kStep, 2, 1},
                      SplitCase{"SixteenNumbers", std::string(kStep) + ";1,1,4,1,3,1,120,1,6,100,20,80,1,40,90,10", 1, 1},
                      SplitCase{"EighteenNumbers", std::string(kStep) + ",99", 1, 0},
                      SplitCase{"Empty", "", 0, 0}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST_F(BattleReplayParsing, ReadsTheSeventeenFieldsInOrderAndOnlyOneAsTrue) {
    BattleReplayStepInfo step;
    // The extra 99 must not move into a field, so actorCountAfter stays 80.
    ASSERT_TRUE(step.init(std::string(kStep) + ",99"));
    const int fields[] = {step.side, step.actorKind, step.actorId, step.move, step.distance, step.damage,
                          step.targetKind, step.targetId, step.targetCountBefore, step.targetKilled,
                          step.targetCountAfter, step.fightBackDamage, step.actorCountBefore, step.actorKilled,
                          step.actorCountAfter};
    // Fifteen values for seventeen numbers: the two flags are left out here and checked as
    // booleans below.
    const int expected[] = {1, 1, 4, 1, 3, 120, 1, 6, 100, 20, 80, 40, 90, 10, 80};
    for (std::size_t i = 0; i < sizeof(fields) / sizeof(fields[0]); ++i) EXPECT_EQ(fields[i], expected[i]) << i;
    EXPECT_TRUE(step.attacks);
    EXPECT_TRUE(step.fightBack);
    // The same step object is filled again, so init has to clear flags that the first text set to
    // true.
    ASSERT_TRUE(step.init("1,1,4,1,3,2,120,1,6,100,20,80,2,40,90,10,80"));
    EXPECT_FALSE(step.attacks) << "attacks 2 is not a strike";
    EXPECT_FALSE(step.fightBack);
    // Leading spaces and a sign are accepted, and a missing number still takes up its place, which
    // keeps the last 7 in actorCountAfter.
    ASSERT_TRUE(step.init(" -1, +2,3x,,0,0,0,0,0,0,0,0,0,0,0,0,7"));
    EXPECT_EQ(step.side, -1);
    EXPECT_EQ(step.actorKind, 2);
    EXPECT_EQ(step.actorId, 3) << "digits up to the first other character";
    EXPECT_EQ(step.move, 0) << "an empty number reads as 0";
    EXPECT_EQ(step.actorCountAfter, 7);
}

TEST_F(BattleReplayParsing, RoundsGoInOrderAndARepeatedRoundAfterTheFirst) {
    // The actor id marks which report a round came from, so 2 and 22 tell the two records of round
    // 2 apart.
    MemBattleReport r3, r1, r2, r2again;
    r3.round = 3;
    r3.report = "1,1,3,1,0,0,0,0,0,0,0,0,0,0,0,0,0";
    r1.round = 1;
    r1.report = "1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0";
    r2.round = 2;
    r2.report = "1,1,2,1,0,0,0,0,0,0,0,0,0,0,0,0,0";
    r2again.round = 2;
    r2again.report = "1,1,22,1,0,0,0,0,0,0,0,0,0,0,0,0,0";
    BattleReplayInfo info;
    // With no rounds held the end round is 0 and a lookup gives -1, the same answer as for a round
    // that is not there.
    EXPECT_EQ(info.getEndRound(), 0);
    EXPECT_EQ(info.getRoundCorrespondingIndex(1), -1);
    // The null entry is skipped, leaving four rounds from five entries. The two records of round 2
    // keep the order they have in the list.
    BattleReplayParser::parse(std::list<MemBattleReport*>{&r3, &r1, nullptr, &r2, &r2again}, info);
    ASSERT_EQ(info.getRoundCount(), 4);
    const int rounds[] = {1, 2, 2, 3};
    const int actors[] = {1, 2, 22, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(info.getRoundAtIndex(i).getRound(), rounds[i]) << i;
        EXPECT_EQ(info.getRoundAtIndex(i).getStep(0).actorId, actors[i]) << i;
    }
    EXPECT_EQ(info.getEndRound(), 3);
    EXPECT_EQ(info.getRoundCorrespondingIndex(2), 1) << "the first record of round 2";
    EXPECT_EQ(info.getRoundCorrespondingIndex(3), 3);
    EXPECT_EQ(info.getRoundCorrespondingIndex(4), -1);
    EXPECT_EQ(info.getRoundCorrespondingIndex(0), -1);
    // Outside the indexes: an empty round and a step of zeros, never past the lists.
    EXPECT_EQ(info.getRoundAtIndex(4).getStepCount(), 0);
    EXPECT_EQ(info.getRoundAtIndex(-1).getRound(), 0);
    EXPECT_EQ(info.getRoundAtIndex(0).getStep(1).actorId, 0);
}

// Merging into an info that already holds rounds must neither replace them nor disturb the order,
// even when the whole reply arrives backwards.
TEST_F(BattleReplayParsing, ALongReplyInReverseMergesAfterTheRoundsHeld) {
    // Rounds held before (numbers 2 and 5) stay ahead of new ones of the same number.
    BattleReplayInfo info;
    // Ids 9002 and 9005 lie above the 3000 rounds of the reply, so they cannot be mistaken for a
    // merged round.
    info.addRound(2, "1,1,9002,1,0,0,0,0,0,0,0,0,0,0,0,0,0");
    info.addRound(5, "1,1,9005,1,0,0,0,0,0,0,0,0,0,0,0,0,0");
    constexpr int kRounds = 3000;
    std::vector<std::unique_ptr<MemBattleReport>> reports;
    for (int round = kRounds; round >= 1; --round) {
        auto report = std::make_unique<MemBattleReport>();
        report->round = round;
        report->report = "1,1," + std::to_string(round) + ",1,0,0,0,0,0,0,0,0,0,0,0,0,0";
        reports.push_back(std::move(report));
    }
    reports.push_back(nullptr);
    BattleReplayParser::parse(reports, info);

    ASSERT_EQ(info.getRoundCount(), kRounds + 2);
    std::vector<int> actors;
    for (int i = 0; i < 8; ++i) actors.push_back(info.getRoundAtIndex(i).getStep(0).actorId);
    // Held round 2 (9002) comes before the new round 2, and held round 5 (9005) before the new
    // round 5. That puts 9005 at index 5, which is the index the lookup of round 5 gives at the
    // end.
    EXPECT_EQ(actors, (std::vector<int>{1, 9002, 2, 3, 4, 9005, 5, 6}));
    for (int i = 1; i < info.getRoundCount(); ++i)
        ASSERT_LE(info.getRoundAtIndex(i - 1).getRound(), info.getRoundAtIndex(i).getRound()) << i;
    EXPECT_EQ(info.getEndRound(), kRounds);
    EXPECT_EQ(info.getRoundCorrespondingIndex(5), 5);
}

struct LogCase {
    const char* name;
    const char* step;
    const char* log;
};

class StepLog : public BattleFixture, public ::testing::WithParamInterface<LogCase> {};

// The whole output is compared, including the line ends, the double space after the tower's
// "strikes for" and the space that follows "holds".
TEST_P(StepLog, WritesTheLinesOfTheStep) {
    const LogCase& c = GetParam();
    BattleReplayStepInfo step;
    ASSERT_TRUE(step.init(c.step));
    std::ostringstream out;
    BattleReplayParser::generateStepLog(step, out);
    EXPECT_EQ(out.str(), c.log);
}

// Move 1 advances, 2 holds and leaves the distance out, 3 retreats. A strike flag of 2 suppresses
// the strike-back line too, although the strike-back flag is 1. Actor kind 2 covers traps (id 1)
// and towers (id 3); a trap reports its own loss as pieces spent. Unknown ids still print a line
// with a placeholder name, but an actor kind of 3 writes nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepLog,
    ::testing::Values(
        LogCase{"StrikeAndStrikeBack", kStep,
                "[Attacker]Spearman advances 3, strikes for 120,[Defender]Archer100-20=80\n"
                "[Defender]Archer strikes back for 40,[Attacker]Spearman90-10=80\n"},
        LogCase{"TrapThatDoesNotStrike", "2,2,1,0,0,0,0,1,4,50,0,50,0,0,0,0,0", "[Defender]Trap stays unused\n"},
        LogCase{"DefendingGroupHasNoDistance", "1,1,2,2,5,0,0,0,0,0,0,0,0,0,0,0,0", "[Attacker]Militia holds \n"},
        LogCase{"AttacksTwoIsNoStrike", "1,1,4,3,7,2,120,1,6,100,20,80,1,40,90,10,80", "[Attacker]Spearman retreats 7\n"},
        LogCase{"StrikeOnTheWall", "1,1,11,1,10,1,300,3,0,500,300,200,0,0,0,0,0",
                "[Attacker]Aries advances 10, strikes for 300,[Defender]Wall500-300=200\n"},
        LogCase{"TrapSpendsPieces", "2,2,1,0,0,1,0,1,4,100,5,95,0,0,20,2,18",
                "[Defender]Trap spends 2,[Attacker]Spearman100-5=95\n"},
        LogCase{"TowerStruckBack", "2,2,3,0,0,1,25,1,6,95,15,80,1,9,5,1,4",
                "[Defender]Tower strikes for  25,[Attacker]Archer95-15=80\n"
                "[Attacker]Archer strikes back for 9,[Defender]Tower5-1=4\n"},
        LogCase{"TowerIdle", "2,2,3,0,0,0,0,1,6,95,0,95,0,0,0,0,0", "[Defender]Tower does not strike\n"},
        LogCase{"UnknownNames", "1,1,30,1,1,1,5,2,9,1,1,0,0,0,0,0,0",
                "[Attacker]??? advances 1, strikes for 5,[Defender]Unknown1-1=0\n"},
        // A side other than the attacker's and the resister's is named by no label.
        LogCase{"LowestSideHasNoLabel", "-2147483648,1,4,1,3,1,120,1,6,100,20,80,1,40,90,10,80",
                "Spearman advances 3, strikes for 120,Archer100-20=80\n"
                "Archer strikes back for 40,Spearman90-10=80\n"},
        LogCase{"TowerOfAnUnknownSideStruckBack", "-2147483645,2,3,0,0,1,25,1,6,95,15,80,1,9,5,1,4",
                "Tower strikes for  25,[Attacker]Archer95-15=80\n"
                "Archer strikes back for 9,Tower5-1=4\n"},
        LogCase{"SideThreeHasNoLabel", "3,1,2,2,5,0,0,0,0,0,0,0,0,0,0,0,0", "Militia holds \n"},
        LogCase{"OtherActorWritesNothing", "1,3,4,1,3,1,120,1,6,100,20,80,1,40,90,10,80", ""}),
    [](const ::testing::TestParamInfo<LogCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace varnhelm::test
