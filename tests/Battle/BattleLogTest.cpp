// The battle log: round headers and step lines with their colours, the current step marked and
// scrolled to, rows as tall as their wrapped text, and the replay paused while it is open.

#include <gtest/gtest.h>

#include <sstream>

#include "Battle/BattleScreenFixture.h"
#include "View/Battle/BattleReplayParser.h"
#include "View/Battle/BattleStrategyField.h"
#include "View/Battle/BattleStrategyLogDialog.h"
#include "common/ReplyFeeder.h"
#include "View/Battle/BattleStrategyReplayDialog.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "platform/FileUtils.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using BattleLog = BattleScreenFixture;

// The two steps differ in the colour their log lines get: this one gives 209, 57, 50 and
// kResistStep gives 146, 199, 222.
constexpr const char* kAttackStep = "1,1,4,1,3,1,120,1,6,100,20,80,1,40,90,10,80";
constexpr const char* kResistStep = "2,1,6,2,0,1,60,1,4,90,5,85,0,0,80,0,80";

BattleReplayInfo twoRounds() {
    BattleReplayInfo info;
    // A semicolon separates steps, so round 1 has two and round 2 has one. With a header for each
    // round the log holds 2 + 3 = 5 lines.
    info.addRound(1, std::string(kAttackStep) + ";" + kResistStep);
    info.addRound(2, kResistStep);
    return info;
}

// Opens the log still unfilled; a test calls prepareShow itself when it needs lines. Returns null
// when creation fails, so callers assert before using it.
BattleStrategyLogDialog* showLog(ViewController* view) {
    BattleStrategyLogDialog* log = BattleStrategyLogDialog::create();
    if (log) view->showDialog(log);
    return log;
}

TEST_F(BattleLog, HeadersAndStepsInOrderWithTheirColoursAndTheCurrentStepMarked) {
    BattleStrategyLogDialog* log = showLog(view());
    ASSERT_NE(log, nullptr);
    EXPECT_FLOAT_EQ(log->getRotation(), -90.f);
    log->prepareShow(1, 1, twoRounds());
    const std::vector<LogItemDataHolder>& lines = log->getLines();
    // Must stop the test on a mismatch, because the loop below indexes expected, which has five
    // rows, by line number.
    ASSERT_EQ(lines.size(), 5u);
    // Pairs of round and step. Rounds count from 1 and steps from 0, and a header carries step -1.
    // Round 1, step 1 is therefore index 2, the current line checked below.
    const int expected[][2] = {{1, -1}, {1, 0}, {1, 1}, {2, -1}, {2, 0}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].round, expected[i][0]) << i;
        EXPECT_EQ(lines[i].step, expected[i][1]) << i;
    }
    EXPECT_EQ(lines[0].text, "Round 1");
    EXPECT_EQ(lines[0].color, engine::Color3B(255, 255, 255));
    EXPECT_EQ(lines[1].color, engine::Color3B(209, 57, 50)) << "the attacker's step";
    EXPECT_EQ(lines[2].color, engine::Color3B(146, 199, 222));
    BattleReplayStepInfo step;
    // The expected text comes from the parser itself, so this checks that the log shows the
    // parser's wording for the step, not what that wording is.
    ASSERT_TRUE(step.init(kAttackStep));
    std::ostringstream text;
    BattleReplayParser::generateStepLog(step, text);
    EXPECT_EQ(lines[1].text, text.str());
    EXPECT_EQ(log->getList()->getItemCount(), 5);
    EXPECT_EQ(log->getCurrentLineIndex(), 2);
    EXPECT_TRUE(log->getList()->isAutoScrolling()) << "scrolling to the current line";

    fillList(log->getList());
    // A row counts as marked only with both highlight and arrow enabled. A row the list has not
    // created gives a null cast and counts as unmarked.
    const auto highlighted = [&](int index) {
        auto* row = dynamic_cast<BattleStrategyLogItem*>(log->getList()->getCreatedWidgetAt(index));
        return row && row->getHighlight()->isEnabled() && row->getArrow()->isEnabled();
    };
    // Without this, an uncreated last row would pass the first loop as merely unmarked.
    ASSERT_NE(log->getList()->getCreatedWidgetAt(4), nullptr);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(highlighted(i), i == 2) << i;
    // Round 2, step 0 is index 4, so the mark has to leave row 2 and appear on row 4 without the
    // list being filled again.
    log->setCurrentRoundStep(2, 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(highlighted(i), i == 4) << "the mark moved, row " << i;
}

TEST_F(BattleLog, NothingPlayedShowsOnlyHeadersAndRoundMinusOneMarksNothing) {
    BattleStrategyLogDialog* log = showLog(view());
    ASSERT_NE(log, nullptr);
    BattleReplayInfo empty;
    // An empty step string adds the round without steps, leaving its header as the only line.
    empty.addRound(1, "");
    empty.addRound(2, "");
    log->prepareShow(-1, -1, empty);
    ASSERT_EQ(log->getLines().size(), 2u);
    for (const LogItemDataHolder& line : log->getLines()) EXPECT_EQ(line.step, -1);
    // Headers also carry step -1, so it is the round, -1 against 1 and 2, that keeps them from
    // matching.
    EXPECT_EQ(log->getCurrentLineIndex(), -1);
    EXPECT_FALSE(log->getList()->isAutoScrolling());

    // Repeats the check with real steps present, where rows exist that could be marked by mistake.
    BattleStrategyLogDialog* second = showLog(view());
    ASSERT_NE(second, nullptr);
    second->prepareShow(-1, -1, twoRounds());
    EXPECT_EQ(second->getCurrentLineIndex(), -1);
    fillList(second->getList());
    for (int i = 0; i < second->getList()->getItemCount(); ++i) {
        auto* row = dynamic_cast<BattleStrategyLogItem*>(second->getList()->getCreatedWidgetAt(i));
        // Rows that were not created are skipped, not failed.
        if (row) {
            EXPECT_FALSE(row->getHighlight()->isEnabled()) << i;
        }
    }
}

TEST_F(BattleLog, AMultiLineStepMakesATallerRowWithATallerHighlight) {
    auto* row = BattleStrategyLogItem::create();
    ASSERT_NE(row, nullptr);
    // prepareShow returns the height it gave the row; this one-line height is the yardstick for
    // the long text.
    const float one = row->prepareShow(true, {1, 0, "Short step", engine::Color3B(209, 57, 50)});
    EXPECT_FLOAT_EQ(row->getSize().height, one);
    EXPECT_EQ(row->getLogLabel()->getColor(), engine::Color3B(209, 57, 50));
    std::string longText;
    // 30 copies of a 44-character sentence make 1320 characters, enough to wrap several times at a
    // width of 600.
    for (int i = 0; i < 30; ++i) longText += "The attacker's spearmen advance and strike. ";
    // The same row is prepared again, so its size, highlight and arrow must all follow the new
    // height and keep nothing from the short text.
    const float many = row->prepareShow(true, {1, 0, longText, engine::Color3B(146, 199, 222)});
    EXPECT_GT(many, one * 2) << "the text wraps into several lines";
    EXPECT_FLOAT_EQ(row->getSize().height, many);
    EXPECT_FLOAT_EQ(row->getHighlight()->getSize().height, many);
    EXPECT_FLOAT_EQ(row->getArrow()->getPositionY(), many * 0.5f);
    EXPECT_FLOAT_EQ(row->getLogLabel()->getTextAreaSize().width, 600) << "wrapped at the layout's width";
}

TEST_F(BattleLog, AReportReplayPausesWhileTheLogIsOpen) {
    BattleStrategyReplayDialog* replay = BattleStrategyReplayDialog::create();
    ASSERT_NE(replay, nullptr);
    view()->showDialog(replay);
    replay->prepareShow(false, 902, 77);
    feedReply(reportReply("Report", "getReportDetail"));
    BattleStrategyField* field = replay->getField();
    // Waits until a step has begun, for at most 400 frames, so that there is playback to pause.
    stepUntil([&] { return field->getCurrentStep() >= 0; }, 400);
    ASSERT_TRUE(field->isPlayingRound());
    // The log is opened without prepareShow: showing it is enough to hold the field.
    BattleStrategyLogDialog* log = showLog(view());
    ASSERT_NE(log, nullptr);
    // One frame passes before the position is noted, so a change made in that frame belongs to the
    // baseline and is not mistaken for playback under the open log.
    step();
    const int round = field->getCurrentRound();
    const int atStep = field->getCurrentStep();
    stepFor(3.0);
    EXPECT_EQ(field->getCurrentRound(), round);
    EXPECT_EQ(field->getCurrentStep(), atStep) << "the field holds while the log is open";
    log->instantHideDialog();
    stepFor(6.0);
    // Either comparison may hold, because steps restart with each round: going from round 1, step
    // 1 to round 2, step 0 lowers the step but raises the round.
    EXPECT_TRUE(field->getCurrentRound() > round || field->getCurrentStep() > atStep) << "and plays on after";
}

} // namespace
} // namespace varnhelm::test
