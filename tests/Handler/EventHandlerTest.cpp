/*
 * Runs a table of stored replies against the event handler and compares the store, described as
 * one line of text, with the expected line. For each case prepare() sets a known state, the reply
 * is handled, and probe() prints the result. Replies that pages read for themselves must leave
 * that line unchanged.
 */
#include "Handler/EventHandler.h"

#include <gtest/gtest.h>

#include "Handler/ReplyTable.h"

namespace varnhelm::test {
namespace {

class EventHandlerTest : public ReplyTableTest {
protected:
    const char* file() const override { return "event_replies.json"; }
    // The starting values are picked so that a change shows: the free turn can drop to 0, the
    // sign-in can rise to 1, and the step and waiting time differ from those in the replies.
    void prepare() override {
        store()->setTurnPlayFree(true);
        store()->setIsSignToday(false);
        store()->setOnlineStep(2);
        store()->setNextOnlineRewardTime(600);
        MemMainEventStartEndInfo running;
        running.starttime = 1;
        running.endtime = 2;
        // This replaces the whole list in the store, leaving one entry that prints as 1-2.
        store()->getEventTimeList() = {running};
    }
    // "free <wheel turn left> signed <today> step <online step> next <next reward> events <start-end ...>".
    std::string probe() override {
        // The flags print as 1 or 0. The table compares this text as a whole, so a change in
        // wording or spacing must be made in the expected lines too.
        std::string line = "free " + std::to_string(store()->getTurnPlayFree()) + " signed " +
                           std::to_string(store()->getIsSignToday()) + " step " + std::to_string(store()->getOnlineStep()) +
                           " next " + std::to_string(store()->getNextOnlineRewardTime()) + " events";
        for (const MemMainEventStartEndInfo& time : store()->getEventTimeList())
            line += " " + std::to_string(time.starttime) + "-" + std::to_string(time.endtime);
        return line;
    }
};

TEST_P(EventHandlerTest, ReplyLeavesItsEffects) {
    runCase();
}

// This is what probe() prints straight after prepare(), so the two must change together.
const std::string kBefore = "free 1 signed 0 step 2 next 600 events 1-2";

// The event list is replaced, not extended: 1-2 is gone once 100-200 and 300-400 arrive. Taking
// the online reward moves step 2 to 3 and the wait from 600 to 1800 and expects kSync, while the
// online time reply changes only the wait, to 900. A row with kBefore and empty lists states that
// the reply has no effect here.
INSTANTIATE_TEST_SUITE_P(
    Table, EventHandlerTest,
    ::testing::Values(
        ReplyCase{"playTurntable", "free 0 signed 0 step 2 next 600 events 1-2", {"LotterySpun()"}, {}, {}},
        ReplyCase{"getEventList", "free 1 signed 0 step 2 next 600 events 100-200 300-400", {}, {}, {}},
        ReplyCase{"getPayConsumeInfo", kBefore, {}, {}, {}},
        ReplyCase{"getNewComerRewardList", kBefore, {}, {}, {}},
        ReplyCase{"getSoldierKillInfo", kBefore, {}, {}, {}},
        ReplyCase{"receivePayConsumeReward", kBefore, {}, {}, {}},
        // The reward's goods are the dialog's to show; the store moves to the next step.
        ReplyCase{"getOnlineReward", "free 1 signed 0 step 3 next 1800 events 1-2", {}, {kSync}, {}},
        ReplyCase{"getUnionKillRank", kBefore, {}, {}, {}},
        ReplyCase{"getKingdomRoadInfo", kBefore, {}, {}, {}},
        ReplyCase{"settingGcmReg", kBefore, {}, {}, {}},
        ReplyCase{"getGcmRegSetting", kBefore, {}, {}, {}},
        ReplyCase{"signToday", "free 1 signed 1 step 2 next 600 events 1-2", {}, {}, {}},
        // A refused sign-in leaves the day unsigned.
        ReplyCase{"signRefused", kBefore, {}, {}, {"2:signed already"}},
        ReplyCase{"getOnlineTimeInfo", "free 1 signed 0 step 2 next 900 events 1-2", {}, {}, {}},
        // The sign-in, online-reward, wheel and news pages read these themselves.
        ReplyCase{"getSignInfo", kBefore, {}, {}, {}},
        ReplyCase{"getSignCountReward", kBefore, {}, {}, {}},
        ReplyCase{"getSignTodayInfo", kBefore, {}, {}, {}},
        ReplyCase{"getOnlineRewardInfo", kBefore, {}, {}, {}},
        ReplyCase{"getTurntable", kBefore, {}, {}, {}},
        ReplyCase{"getGameNews", kBefore, {}, {}, {}}),
    replyCaseName);

} // namespace
} // namespace varnhelm::test
