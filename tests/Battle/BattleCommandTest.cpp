// Commanding a battle: the edit bar's targets and actions, the bottom panel, the live battle
// from getBattleData to its result, the tutorial battle and the report replay's judged result.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "Battle/BattleScreenFixture.h"
#include "Base/AudioManager.h"
#include "Core/Dialog/CommonWarningDialog.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Service/LogicMessageController.h"
#include "Util/LocalizationManager.h"
#include "View/Battle/BattleStrategyBottomControlPanel.h"
#include "View/Battle/BattleStrategyControlDialog.h"
#include "View/Battle/BattleStrategyField.h"
#include "View/Battle/BattleStrategyGuideDialog.h"
#include "View/Battle/BattleStrategyLogDialog.h"
#include "View/Battle/BattleStrategyReplayDialog.h"
#include "View/Battle/BattleStrategyResultDialog.h"
#include "View/Battle/BattleStrategySoldierItems.h"
#include "View/Battle/BattleStrategyTargetActionEditBar.h"
#include "View/Guide/GuideManager.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "common/ReplyFeeder.h"
#include "common/SentRequests.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// The tutorial test passes a city id alone and still expects this number in its requests, so the
// sample report has to carry the same battle id.
constexpr int kBattle = 77;
constexpr int kOpponent = 70002;

// Keeps the lines that start with the prefix, in the order sent, so that a test can count one kind
// of request whatever else went out.
std::vector<std::string> named(const std::vector<std::string>& sent, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& line : sent)
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

// The requests are recorded from after the base set-up until before the base tear-down, so the
// recorder never outlives the game objects it listens to.
class BattleCommand : public BattleScreenFixture {
protected:
    void SetUp() override {
        BattleScreenFixture::SetUp();
        sent = std::make_unique<SentRequests>();
    }
    void TearDown() override {
        sent.reset();
        BattleScreenFixture::TearDown();
    }
    Json::Value live(const char* name) { return loadReply("Battle/live_battle.json", name); }
    // Round times are compared with the game's own clock, so tests build them from it and not from
    // the system time.
    int64_t now() const {
        return static_cast<int64_t>(GameController::getInstance()->getCurrentTimeSeconds());
    }

    // The live battle with its data, the player the attacker unless a uid is given.
    BattleStrategyControlDialog* openLive(int attackUid = 0, int resistUid = kOpponent) {
        // The dialog is shown and has asked for its battle before the reply is fed, as in play.
        // The reply is edited so that the uids decide which side the player is on, and the 30
        // seconds leave the command phase open.
        BattleStrategyControlDialog* dialog = BattleStrategyControlDialog::create();
        if (!dialog) return nullptr;
        view()->showDialog(dialog);
        dialog->prepareShow(kBattle);
        Json::Value reply = live("getBattleData");
        reply["attackUid"] = attackUid ? attackUid : playerUid();
        reply["resistUid"] = resistUid;
        reply["nextRoundTime"] = Json::Int64(now() + 30);
        EXPECT_NE(feedReply(reply), nullptr);
        step();
        // An EXPECT and not an ASSERT, because a fatal assertion of GoogleTest can only be used in
        // a function that returns void.
        EXPECT_EQ(dialog->getAttackRows().size(), 2u);
        fillList(dialog->getAttackList());
        fillList(dialog->getResistList());
        // Throws away the request made while opening, so the tests that follow see just what they
        // cause themselves.
        sent->take();
        return dialog;
    }

    BattleStrategyBaseSoldierItem* attackRow(BattleStrategyControlDialog* dialog, int index) {
        return dynamic_cast<BattleStrategyBaseSoldierItem*>(dialog->getAttackList()->getCreatedWidgetAt(index));
    }

    // The listeners get a pointer to a local, which works because trigger calls them before it
    // returns; the tests also rely on that when they read the new round straight away.
    void newRound(int battleId, int round, const std::string& play, int64_t next) {
        MemBattleNewRoundInfo info;
        info.round = round;
        info.oneRoundPlay = play;
        info.nextRoundTime = next;
        bus()->trigger(BattleNewRound, {battleId, &info});
    }

    std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }

    std::unique_ptr<SentRequests> sent;
};

// ---- edit bar and bottom panel ----

TEST_F(BattleCommand, TheEditBarOffersOnlyTargetsTheGroupMayAimAt) {
    // The offered list keeps the order of the candidates and drops those the group may not aim at.
    struct Case {
        int sid;
        std::vector<int> candidates;
        std::vector<int> offered;
    };
    // The rule depends on the group: target 15 is offered to sids 6, 10 and 12 but not to 4 or 5.
    // Sid 4 keeps 18 while 13 to 17 fall away.
    const Case cases[] = {
        {4, {2, 13, 14, 15, 16, 17, 18}, {2, 18}},
        {6, {15, 16, 6}, {15, 6}},
        {10, {13, 15}, {15}},
        {12, {15, 1}, {15, 1}},
        {5, {15, 0, 19, 12}, {12}},
    };
    for (const Case& c : cases) {
        auto* bar = BattleStrategyAttackTargetActionEditBar::create();
        ASSERT_NE(bar, nullptr);
        bar->prepareShow(c.sid, c.candidates, c.offered.front(), 1);
        EXPECT_EQ(bar->getTargetsGroup()->getTargets(), c.offered) << "sid " << c.sid;
        EXPECT_EQ(bar->getTargetsGroup()->getButtonsCount(), static_cast<int>(c.offered.size()));
    }
}

TEST_F(BattleCommand, TheResistersTargetsRunRightToLeftAndTheMaskFollowsTheCurrentTarget) {
    auto* bar = BattleStrategyResistTargetActionEditBar::create();
    ASSERT_NE(bar, nullptr);
    // The current target 9 is not among the three offered, as happens when a group has died since
    // it was chosen.
    bar->prepareShow(4, {4, 7, 2}, 9, 2);
    TabGroupBattleStrategyTargets* targets = bar->getTargetsGroup();
    const float width = targets->getSize().width;
    EXPECT_FLOAT_EQ(width, 3 * 68);
    // Each button is 68 wide and is placed by its centre, so in 204 units the centres are at 170,
    // 102 and 34, counted from the right.
    EXPECT_FLOAT_EQ(targets->getButtonAt(0)->getPositionX(), width - 34);
    EXPECT_FLOAT_EQ(targets->getButtonAt(1)->getPositionX(), width - 102);
    EXPECT_FLOAT_EQ(targets->getButtonAt(2)->getPositionX(), width - 170);
    EXPECT_FALSE(targets->getSelectMask()->isEnabled()) << "target 9 is no longer offered";
    // Actions are numbered from 1 and buttons from 0, so action 2 is the button at index 1.
    EXPECT_EQ(bar->getActionsGroup()->getSelectedIndex(), 1);
    targets->selectButtonBySid(7);
    EXPECT_TRUE(targets->getSelectMask()->isEnabled());
    EXPECT_FLOAT_EQ(targets->getSelectMask()->getPositionX(), width - 102);
}

// Derives from the engine's reference type so that its methods can serve as listeners of the bar.
struct ChangeLog : public engine::Ref {
    void onTarget(bool attacker, int sid, int target) {
        lines.push_back((attacker ? "attack " : "resist ") + std::to_string(sid) + " target " + std::to_string(target));
    }
    void onAction(bool attacker, int sid, int action) {
        lines.push_back((attacker ? "attack " : "resist ") + std::to_string(sid) + " action " + std::to_string(action));
    }
    std::vector<std::string> lines;
};

TEST_F(BattleCommand, TheBarFiresOnlyOnAChangeOfButton) {
    auto* bar = BattleStrategyAttackTargetActionEditBar::create();
    ASSERT_NE(bar, nullptr);
    // The bar has to be in the running scene, or the taps below would not reach its buttons.
    subScene()->getUILayer()->addWidget(bar);
    ChangeLog log;
    bar->addSoldierItemTargetChangeEventListener(&log, &ChangeLog::onTarget);
    bar->addSoldierItemActionChangeEventListener(&log, &ChangeLog::onAction);
    // Target 6 and action 1 are the current choice, so both groups start with the button at index
    // 0 selected.
    bar->prepareShow(4, {6, 7}, 6, 1);
    tapWidget(bar->getTargetsGroup()->getButtonAt(0));
    tapWidget(bar->getActionsGroup()->getButtonAt(0));
    EXPECT_TRUE(log.lines.empty()) << "the selected buttons fire nothing";
    EXPECT_FLOAT_EQ(bar->getActionsGroup()->getSize().width, 204);
    tapWidget(bar->getTargetsGroup()->getButtonAt(1));
    tapWidget(bar->getActionsGroup()->getButtonAt(2));
    // The third action button has index 2 and reports action 3.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"attack 4 target 7", "attack 4 action 3"}));
    // The listener is a local of this test, so the bar has to leave the scene before the listener
    // goes out of scope.
    bar->removeFromParent();
}

// The button needs two things at once: something to revert, and controls that are on. The panel
// keeps the two apart.
TEST_F(BattleCommand, RevertIsOffWheneverTheControlsAre) {
    auto* panel = BattleStrategyBottomControlPanel::create();
    ASSERT_NE(panel, nullptr);
    panel->toggleRevertState(true);
    EXPECT_TRUE(panel->getButtonRevert()->isTouchEnabled());
    panel->toggleState(false);
    EXPECT_FALSE(panel->getButtonRevert()->isTouchEnabled()) << "grey even with something to revert";
    EXPECT_FALSE(panel->getButtonEndRound()->isTouchEnabled());
    panel->toggleState(true);
    // No second toggleRevertState call was made: the panel remembered that there was something to
    // revert while the controls were off.
    EXPECT_TRUE(panel->getButtonRevert()->isTouchEnabled());
    panel->toggleRevertState(false);
    EXPECT_FALSE(panel->getButtonRevert()->isTouchEnabled());
    panel->setAsResistActive();
    // For the resister the backward button stands to the right of the forward one.
    EXPECT_FLOAT_EQ(panel->getButtonAllBackward()->getPositionX(), 691);
    EXPECT_FLOAT_EQ(panel->getButtonAllForward()->getPositionX(), 413);
}

// ---- the live battle ----

TEST_F(BattleCommand, TheRoundClockShowsTheCommandTimeAndLocksThreeSecondsEarly) {
    BattleStrategyControlDialog* dialog = openLive();
    ASSERT_NE(dialog, nullptr);
    auto* left = dynamic_cast<engine::ui::Text*>(dialog->getWidget("panel_round_info/text_left_time"));
    ASSERT_NE(left, nullptr);
    // The clock leaves out the three seconds of the lock: 4 seconds to the round's end show as 4 -
    // 3 = 1.
    dialog->setCurrentRound(1, now() + 4);
    // The update is called by hand, so the label and the lock can be read at once without waiting
    // for a frame.
    dialog->updateRoundLeftTime(0);
    EXPECT_EQ(left->getStringValue(), "1S");
    EXPECT_TRUE(dialog->getBottomPanel()->isControlsOn());
    EXPECT_FALSE(dialog->isLocked());
    dialog->setCurrentRound(1, now() + 3);
    dialog->updateRoundLeftTime(0);
    EXPECT_TRUE(dialog->isLocked());
    EXPECT_FALSE(dialog->getBottomPanel()->isControlsOn());
    EXPECT_FALSE(dialog->getWidget("panel_round_info")->isEnabled());
    // Once locked, the label shows the full time left, so the same 3 seconds that closed the
    // command phase read "3S" and not "0S".
    EXPECT_EQ(left->getStringValue(), "3S");
    // A round time of now or earlier is held at zero and never shown as a negative number.
    for (int gone : {0, -5}) {
        dialog->setCurrentRound(1, now() + gone);
        dialog->updateRoundLeftTime(0);
        EXPECT_EQ(left->getStringValue(), "0S") << gone;
    }
}

TEST_F(BattleCommand, TheCountdownTicksOncePerSecondFromEightToFour) {
    BattleStrategyControlDialog* dialog = openLive();
    ASSERT_NE(dialog, nullptr);
    AudioManager* audio = AudioManager::getInstance();
    // Effect ids count up: the ids of two probes tell how many effects played between them.
    const char* probe = "music/battle_action_defend.ogg";
    // If the first probe gets id 10 and five ticks take 11 to 15, the second probe gets 16, and 16
    // - 10 - 1 = 5.
    auto played = [&](double seconds) {
        const int first = audio->playEffect(probe);
        stepFor(seconds);
        return audio->playEffect(probe) - first - 1;
    };
    dialog->setCurrentRound(1, now() + 10);
    EXPECT_EQ(played(1.5), 0) << "left 10 and 9: no tick";
    // The steps so far end 6.5 seconds into a round of 10, so the time left has passed 8, 7, 6, 5
    // and 4 but has not yet reached 3.
    EXPECT_EQ(played(5.0), 5) << "one each at 8, 7, 6, 5 and 4";
    EXPECT_EQ(played(4.0), 0) << "none from 3 on";

    // None once the battle has ended.
    MemBattleResult result;
    bus()->trigger(BattleEnded, {kBattle, 31, &result});
    // Eight seconds left would tick at once if the battle were still running. The wait stays below
    // a second because the result dialog opens after that.
    dialog->setCurrentRound(1, now() + 8);
    EXPECT_EQ(played(0.8), 0) << "before the result dialog plays its own sound";
}

// Follows one command phase through change, revert, refused reply, stale reply and new round, with
// the rows, the revert stack and the requests checked at each point.
TEST_F(BattleCommand, TargetAndActionChangesGoOutAndRevertSendsTheSnapshot) {
    BattleStrategyControlDialog* dialog = openLive();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->getMySide(), BattleStrategyControlDialog::Side::Attacker);
    // Sid 4 aims at 6 and goes forward: the same target again sends nothing.
    dialog->onSoldierItemTargetChange(true, 4, 6);
    EXPECT_TRUE(sent->take().empty());
    dialog->revert();
    EXPECT_TRUE(sent->take().empty()) << "nothing to revert";
    // Each change sends the group's whole tactic, so the new target goes out with the unchanged
    // action 1, and the new action of sid 7 with its old target 2.
    dialog->onSoldierItemTargetChange(true, 4, 2);
    dialog->onSoldierItemActionChange(true, 7, 3);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{
                               R"(Battle.setSoldierTactics {"battleId":77,"round":1,"soldierAction":1,"stype":4,"target":2})",
                               R"(Battle.setSoldierTactics {"battleId":77,"round":1,"soldierAction":3,"stype":7,"target":2})"}));
    ASSERT_EQ(dialog->getRevertStack().size(), 2u);
    EXPECT_TRUE(dialog->getBottomPanel()->getButtonRevert()->isTouchEnabled());
    // Undoes the last change alone. The snapshot was taken before sid 7 changed, when sid 4
    // already aimed at 2, so both targets go out as 2 and the actions as 1 and 2. The groups
    // travel together in one request.
    dialog->revert();
    const std::vector<std::string> reverted = sent->take();
    ASSERT_EQ(reverted.size(), 1u);
    EXPECT_EQ(reverted[0], R"(Battle.setAllSoldierNextStepDiffrentTactics {"actions":"1,2","battleId":77,"round":1,"stypes":"4,7","targets":"2,2"})");
    EXPECT_EQ(dialog->getAttackRows()[1].action, 2) << "the snapshot is applied at once";
    EXPECT_EQ(dialog->getAttackRows()[0].target, 2);

    // A refused tactic keeps the local change; a reply for another round is ignored.
    dialog->onSoldierItemTargetChange(true, 4, 18);
    // The refusal carries neither battle nor round, so the dialog has to manage with the return
    // code.
    Json::Value refused;
    refused["type"] = "Battle";
    refused["action"] = "setSoldierTactics";
    refused["ret"] = 1;
    feedReply(refused);
    EXPECT_EQ(dialog->getAttackRows()[0].target, 18);
    dialog->onSoldierItemTargetChange(true, 4, 6);
    Json::Value other = parseJson(R"({"type":"Battle","action":"setSoldierTactics","ret":0,
        "battleId":77,"round":5,"stype":4,"soldierAction":3,"target":2})");
    // The current round is 1. Were this reply applied, the row would change to target 2 and action
    // 3.
    feedReply(other);
    EXPECT_EQ(dialog->getAttackRows()[0].target, 6);
    EXPECT_EQ(dialog->getAttackRows()[0].action, 1);

    // A new round empties the stack.
    ASSERT_FALSE(dialog->getRevertStack().empty());
    // Snapshots belong to the round they were taken in; reverting to one later would send tactics
    // for groups that have changed since.
    newRound(kBattle, 2, live("round1").asString(), now() + 30);
    EXPECT_TRUE(dialog->getRevertStack().empty());
    EXPECT_FALSE(dialog->getBottomPanel()->getButtonRevert()->isTouchEnabled());
    EXPECT_EQ(dialog->getCurrentRound(), 2);
}

TEST_F(BattleCommand, EndRoundWaitsForTheOpponentAndARefusalGivesTheControlsBack) {
    BattleStrategyControlDialog* dialog = openLive();
    ASSERT_NE(dialog, nullptr);
    // The request repeats the tactics of the player's groups as lists matched by position: sid 4
    // has action 1 and target 6, sid 7 has action 2 and target 2.
    tapWidget(dialog->getBottomPanel()->getButtonEndRound());
    EXPECT_EQ(named(sent->take(), "Battle.endCurrentRoundCommand"),
              (std::vector<std::string>{R"(Battle.endCurrentRoundCommand {"actions":"1,2","battleId":77,"round":1,"stypes":"4,7","targets":"6,2"})"}));
    EXPECT_FALSE(dialog->getBottomPanel()->isControlsOn());
    feedReply(parseJson(R"({"type":"Battle","action":"endCurrentRoundCommand","ret":1})"));
    EXPECT_TRUE(dialog->getBottomPanel()->isControlsOn()) << "the refusal gives the controls back";
    // A refusal has to clear the waiting state as well as light the button, or this second tap
    // would send nothing.
    tapWidget(dialog->getBottomPanel()->getButtonEndRound());
    EXPECT_EQ(named(sent->take(), "Battle.endCurrentRoundCommand").size(), 1u) << "and end round can be sent again";
    feedReply(parseJson(R"({"type":"Battle","action":"endCurrentRoundCommand","ret":0,"battleId":77,"round":1})"));
    // Acceptance leaves the controls off, since the round now waits for the other side.
    EXPECT_FALSE(dialog->getBottomPanel()->isControlsOn());
    EXPECT_FALSE(dialog->getAttackRows()[0].enabled) << "own rows wait";
    auto* phase = dynamic_cast<engine::ui::Text*>(dialog->getWidget("panel_round_info/label_control_phase"));
    EXPECT_EQ(phase->getStringValue(), text("ui_battlereplay_wait_opp_phase"));
}

TEST_F(BattleCommand, AnEndRoundReplyThatNeverComesGivesTheControlsBack) {
    BattleStrategyControlDialog* dialog = openLive();
    ASSERT_NE(dialog, nullptr);
    // A round this long locks after 57 seconds, far beyond the wait tested here, so the lock plays
    // no part in the result.
    dialog->setCurrentRound(1, now() + 60);
    tapWidget(dialog->getBottomPanel()->getButtonEndRound());
    // The wait for the reply is 20 seconds: the controls are still off at 19.9 and back at 20.1.
    stepFor(19.9);
    EXPECT_FALSE(dialog->getBottomPanel()->isControlsOn());
    stepFor(0.2);
    EXPECT_TRUE(dialog->getBottomPanel()->isControlsOn());
}

// The controls may be off for two reasons, a request under way or the lock. The end of the first
// must not undo the second.
TEST_F(BattleCommand, AnEndRoundRefusalActsOnlyInThePhaseItWasAskedIn) {
    BattleStrategyControlDialog* dialog = openLive();
    ASSERT_NE(dialog, nullptr);
    dialog->setCurrentRound(1, now() + 60);
    tapWidget(dialog->getBottomPanel()->getButtonEndRound());
    ASSERT_EQ(named(sent->take(), "Battle.endCurrentRoundCommand").size(), 1u);
    // The round reaches its lock before the refusal comes.
    dialog->setCurrentRound(1, now() + 3);
    dialog->updateRoundLeftTime(0);
    ASSERT_TRUE(dialog->isLocked());
    // The refusal answers a request made before the lock, so it comes too late to reopen the
    // command phase.
    feedReply(parseJson(R"({"type":"Battle","action":"endCurrentRoundCommand","ret":1})"));
    EXPECT_FALSE(dialog->getBottomPanel()->isControlsOn()) << "the lock holds";
    tapWidget(dialog->getBottomPanel()->getButtonEndRound());
    EXPECT_TRUE(named(sent->take(), "Battle.endCurrentRoundCommand").empty());
    // Runs past the 20 seconds of the reply wait, so a timer left over from the request would have
    // fired by now.
    stepFor(25.0);
    EXPECT_FALSE(dialog->getBottomPanel()->isControlsOn()) << "nor does the wait give anything back";
}

TEST_F(BattleCommand, AnotherRequestsTimeOutGivesTheEndRoundControlsBack) {
    BattleStrategyControlDialog* dialog = openLive();
    ASSERT_NE(dialog, nullptr);
    dialog->setCurrentRound(1, now() + 60);
    // Another request is already waiting when the round is ended. Its time-out drops the listeners
    // of pending requests, so no reply could reach the dialog afterwards and it has to recover on
    // this signal.
    askWithOverlay();
    stepFor(10.0);
    tapWidget(dialog->getBottomPanel()->getButtonEndRound());
    ASSERT_FALSE(dialog->getBottomPanel()->isControlsOn());
    timeOutOverlayRequest();
    EXPECT_TRUE(dialog->getBottomPanel()->isControlsOn()) << "its listener went with the others";
}

TEST_F(BattleCommand, ALiveBattleRunsFromItsDataThroughItsRoundsToTheResult) {
    BattleStrategyControlDialog* dialog = openLive();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getDefenceRows().size(), 3u) << "the wall and two defences";
    EXPECT_EQ(dialog->getCurrentAttackHp(), 100 * 40 + 50 * 70);
    // Another battle's round is ignored.
    newRound(kBattle + 1, 2, live("round1").asString(), now() + 30);
    // The wrong battle id must leave both the round number and the field untouched.
    EXPECT_EQ(dialog->getCurrentRound(), 1);
    EXPECT_FALSE(dialog->getField()->isPlayingRound());

    newRound(kBattle, 2, live("round1").asString(), now() + 30);
    EXPECT_EQ(dialog->getCurrentRound(), 2);
    // The controls are off while the round plays and come back by themselves when it has played
    // out.
    EXPECT_FALSE(dialog->getBottomPanel()->isControlsOn());
    stepUntil([&] { return !dialog->getField()->isPlayingRound(); }, 2000);
    EXPECT_TRUE(dialog->getBottomPanel()->isControlsOn()) << "the next command phase";

    newRound(kBattle, 3, live("round2").asString(), now() + 30);
    ASSERT_TRUE(dialog->getField()->isPlayingRound());
    MemBattleResult result;
    result.result = 1;
    result.attackUid = playerUid();
    result.resistUid = kOpponent;
    // The end arrives in the middle of round 3. The dialog takes note of it at once, with 31 as
    // the report id, but holds back the result until the animation is done.
    bus()->trigger(BattleEnded, {kBattle, 31, &result});
    EXPECT_TRUE(dialog->isEnded());
    EXPECT_EQ(dialog->getReportId(), 31);
    step();
    EXPECT_EQ(view()->getDialog(BattleDialogTypeStrategyResult), nullptr) << "waits for the playing round";
    stepUntil([&] { return !dialog->getField()->isPlayingRound(); }, 2000);
    stepFor(0.5);
    EXPECT_EQ(view()->getDialog(BattleDialogTypeStrategyResult), nullptr) << "then a second more";
    // The result is still absent half a second after the round has played and is there at 1.2
    // seconds, which brackets the one-second delay.
    stepFor(0.7);
    EXPECT_NE(view()->getDialog(BattleDialogTypeStrategyResult), nullptr);
}

TEST_F(BattleCommand, ARoundNoticeOfExtremeNumbersPlaysThroughWithCountsAndClockHeldInRange) {
    BattleStrategyControlDialog* dialog = openLive();
    ASSERT_NE(dialog, nullptr);
    // The resister's archers strike the attacker's spearmen counted at the lowest int; the
    // spearmen strike a trap losing the lowest int; a group and a tower of no known side strike.
    const std::string play =
        "2,1,6,0,0,1,0,1,4,-2147483648,1,5,0,0,0,0,0;"
        "1,1,4,0,0,1,0,2,1,5,-2147483648,5,0,0,0,0,0;"
        "-2147483648,1,4,0,0,1,7,1,6,5,1,4,1,3,5,1,4;"
        "-2147483645,2,3,0,0,1,7,1,7,5,1,4,1,3,5,1,4";
    // The notice goes in as raw JSON and not through newRound, so the reading of the extreme
    // numbers is tested as well as their use.
    Json::Value notice(Json::objectValue);
    notice["type"] = "Notify";
    notice["action"] = "Notify";
    notice["notifyType"] = 2029;
    notice["battleId"] = kBattle;
    notice["round"] = 2;
    notice["oneRoundPlay"] = play;
    // Subtracting the clock from the lowest 64-bit value would overflow, so the dialog has to
    // limit the time before it works out what is left.
    notice["nextRoundTime"] = Json::Int64(std::numeric_limits<int64_t>::min());
    ASSERT_NE(feedReply(notice), nullptr);
    ASSERT_EQ(dialog->getCurrentRound(), 2);
    stepUntil([&] { return !dialog->getField()->isPlayingRound(); }, 4000);
    EXPECT_FALSE(dialog->getField()->isPlayingRound());
    dialog->updateRoundLeftTime(0);
    auto* left = dynamic_cast<engine::ui::Text*>(dialog->getWidget("panel_round_info/text_left_time"));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->getStringValue(), "0S") << "a round time long past counts as now";
    const std::vector<BattleSoldierControlData>& rows = dialog->getAttackRows();
    const auto spearmen = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.sid == 4; });
    ASSERT_NE(spearmen, rows.end());
    // One less than -2147483648 does not fit an int, so the subtraction has to stop at the end of
    // the range and not wrap round to a large positive count.
    EXPECT_EQ(spearmen->count, std::numeric_limits<int>::min()) << "the lowest count less one stays the lowest";
    EXPECT_FALSE(spearmen->enabled);
    const std::vector<MemBattleSoldier>& defences = dialog->getDefenceRows();
    const auto trap = std::find_if(defences.begin(), defences.end(), [](const auto& d) { return d.sid == 1; });
    ASSERT_NE(trap, defences.end());
    // 5 - (-2147483648) = 2147483653, which is 6 above the highest int.
    EXPECT_EQ(trap->count, std::numeric_limits<int>::max()) << "five less the lowest int stops at the highest";
    // The panel still shows the second step although two more were played after it.
    EXPECT_NE(dialog->getBottomPanel()->getLogItem()->getStringValue().find("Trap5--2147483648=5"), std::string::npos)
        << "steps of no known side add no line to the panel";
    // The battle log writes every step; the steps of no known side carry no side label.
    BattleStrategyLogDialog* log = BattleStrategyLogDialog::create();
    ASSERT_NE(log, nullptr);
    view()->showDialog(log);
    // Steps count from 0, so step 3 is the last of the four, and the two steps of no known side
    // are 2 and 3.
    log->prepareShow(2, 3, dialog->getField()->getReplayInfo());
    int unlabelled = 0;
    for (const LogItemDataHolder& line : log->getLines())
        if (line.round == 2 && line.step >= 2) {
            ASSERT_FALSE(line.text.empty());
            EXPECT_NE(line.text.front(), '[') << line.text;
            ++unlabelled;
        }
    // Without this count the loop would also pass if the log had left those two steps out.
    EXPECT_EQ(unlabelled, 2);
    view()->removeDialog(log);

    // The highest round time waits, the lock three seconds off the shown time.
    dialog->setCurrentRound(2, std::numeric_limits<int64_t>::max());
    dialog->updateRoundLeftTime(0);
    // Three seconds come off here as in a normal round, and the sum stays within range because the
    // clock is taken from the highest value.
    EXPECT_EQ(left->getStringValue(), std::to_string(std::numeric_limits<int64_t>::max() - now() - 3) + "S");
}

TEST_F(BattleCommand, ASpectatorsTouchDoesNothingAndTheOwnRowOpensTheBar) {
    // Neither uid is the player's, so the dialog opens without a side of its own to command.
    BattleStrategyControlDialog* watch = openLive(70001, kOpponent);
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(watch->getMySide(), BattleStrategyControlDialog::Side::Spectator);
    // The touch is on a real group, so it is the missing side and not an empty touch that keeps
    // the bar shut.
    watch->onReplaySoldierTouched(watch->getField()->getAttackSoldier(4), nullptr);
    EXPECT_EQ(watch->getEditBar(), nullptr);
    EXPECT_FALSE(watch->getAttackRows()[0].selected);
    view()->removeAllDialogs();
    step();

    BattleStrategyControlDialog* dialog = openLive();
    ASSERT_NE(dialog, nullptr);
    dialog->onReplaySoldierTouched(dialog->getField()->getAttackSoldier(4), nullptr);
    ASSERT_NE(dialog->getEditBar(), nullptr);
    EXPECT_TRUE(dialog->getAttackRows()[0].selected);
    // Resister groups 2 and 6, defences 1 (trap, never offered) and 3 (tower, not for sid 4), the wall.
    EXPECT_EQ(dialog->getEditBar()->getTargetsGroup()->getTargets(), (std::vector<int>{2, 6, 18}));
    // A touch that hits no group closes the bar and takes the selection off the row.
    dialog->onReplaySoldierTouched(nullptr, nullptr);
    EXPECT_EQ(dialog->getEditBar(), nullptr);
    EXPECT_FALSE(dialog->getAttackRows()[0].selected);
}

TEST_F(BattleCommand, ARefusedBattleShowsTheWarningThenCloses) {
    BattleStrategyControlDialog* dialog = BattleStrategyControlDialog::create();
    ASSERT_NE(dialog, nullptr);
    view()->showDialog(dialog);
    dialog->prepareShow(kBattle);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Battle.getBattleData {"battleId":77})"}));
    feedReply(parseJson(R"({"type":"Battle","action":"getBattleData","ret":1})"));
    step();
    auto* warning = view()->getDialogOf<CommonWarningDialog>(CommonWarningDialog::kDialogType);
    ASSERT_NE(warning, nullptr);
    // The battle stays open behind the warning, and only confirming the warning closes it.
    EXPECT_NE(view()->getDialog(BattleDialogTypeStrategyControl), nullptr);
    tapWidget(warning->getConfirmButton());
    stepFor(1.0);
    EXPECT_EQ(view()->getDialog(BattleDialogTypeStrategyControl), nullptr);
}

// ---- the tutorial ----

TEST_F(BattleCommand, TheTutorialBattleBuildsSortedRowsAndPlaysTheReportRoundByRound) {
    BattleStrategyGuideDialog* dialog = BattleStrategyGuideDialog::create();
    ASSERT_NE(dialog, nullptr);
    view()->showDialog(dialog);
    // The tutorial asks by city id; the battle id used in its later requests comes with the reply.
    dialog->prepareShowGuide(205030);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Report.getGuideBattleReport {"cityId":205030})"}));
    Json::Value reply = reportReply("Report", "getGuideBattleReport");
    // The text starts with the number of groups, followed by pairs of sid and count: three groups,
    // 50 of sid 7, 100 of sid 4 and 10 of sid 1, out of order so that the sorting shows.
    reply["battleMainInfo"]["attacksoldiers"] = "3,7,50,4,100,1,10";
    reply["battleMainInfo"]["attackuid"] = playerUid();
    feedReply(reply);
    step();
    std::vector<int> sids;
    for (const BattleSoldierControlData& row : dialog->getAttackRows()) sids.push_back(row.sid);
    EXPECT_EQ(sids, (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(dialog->getResistRows()[0].sid, 2);
    EXPECT_EQ(dialog->getDefenceList()->getItemCount(), 0);
    fillList(dialog->getAttackList());

    // Changes go out with the tutorial battle's id; the all-buttons send nothing.
    dialog->onSoldierItemActionChange(true, 4, 1);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{
                               R"(Battle.setSoldierTactics {"battleId":77,"round":0,"soldierAction":1,"stype":4,"target":2})"}));
    tapWidget(dialog->getBottomPanel()->getButtonAllBackward());
    EXPECT_TRUE(sent->take().empty());
    // The rows are sorted as 1, 4, 7, so index 2 is sid 7, and backward is action 3.
    EXPECT_EQ(dialog->getAttackRows()[2].action, 3);

    // Scrolling keeps the bar open.
    dialog->onAttackSoldierItemClick(attackRow(dialog, 1), true, 4);
    ASSERT_NE(dialog->getEditBar(), nullptr);
    dialog->onSoldierItemsScroll(dialog->getAttackList(), engine::ui::ScrollviewEventType::SCROLLING);
    EXPECT_NE(dialog->getEditBar(), nullptr);

    for (int round = 1; round <= 2; ++round) {
        // No new round comes from a server here: ending the round moves straight on to the next
        // round of the report, and the number has changed as soon as the tap is handled.
        tapWidget(dialog->getBottomPanel()->getButtonEndRound());
        EXPECT_EQ(dialog->getCurrentRound(), round);
        stepUntil([&] { return !dialog->getField()->isPlayingRound(); }, 2000);
        if (round == 1) {
            EXPECT_TRUE(dialog->getBottomPanel()->isControlsOn());
            EXPECT_EQ(view()->getDialog(BattleDialogTypeStrategyResult), nullptr);
        }
    }
    // The result comes with a short delay after the last round, so it is looked for after 1.2
    // seconds.
    stepFor(1.2);
    EXPECT_NE(view()->getDialog(BattleDialogTypeStrategyResult), nullptr) << "the result follows the last round";
}

// ---- the report replay ----

TEST_F(BattleCommand, TheReplayJudgesTheResultFromTheViewersSide) {
    struct Case {
        bool live;
        int attackUid;
        int resistUid;
        int reportUid;
        int code;
        int seen;
    };
    const int me = playerUid();
    // In both live cases the code is passed on as it is, and so it is for a viewer who fought on
    // neither side. A code of 1 in a report that belongs to the other fighter is seen as 0.
    const Case cases[] = {
        {true, me, kOpponent, 0, 1, 1},          {true, kOpponent, me, 0, 0, 0},
        {false, me, kOpponent, me, 1, 1},        {false, me, kOpponent, kOpponent, 1, 0},
        {false, kOpponent, me, kOpponent, 1, 0}, {false, kOpponent, me, me, 0, 1},
        {false, 70001, kOpponent, 70001, 1, 1},  {false, 70001, kOpponent, kOpponent, 0, 0},
    };
    for (const Case& c : cases) {
        BattleStrategyReplayDialog* replay = BattleStrategyReplayDialog::create();
        ASSERT_NE(replay, nullptr);
        view()->showDialog(replay);
        // The first argument hides the city locations, which the loop over the two labels below
        // checks; the replay tests that pass false get real coordinates.
        replay->prepareShow(true, 902, kBattle);
        if (c.live)
            replay->setBattleControlResult(c.code);
        else
            replay->setBattleReportResult(c.reportUid, c.code);
        // The result is set before the reply arrives, so it has to be kept until the uids needed
        // to judge it are known.
        Json::Value reply = reportReply("Report", "getReportDetail");
        reply["battleMainInfo"]["attackuid"] = c.attackUid;
        reply["battleMainInfo"]["resistuid"] = c.resistUid;
        feedReply(reply);
        EXPECT_EQ(replay->judgeResult(), c.seen) << c.live << " " << c.attackUid << " " << c.reportUid;
        for (const char* path : {"panel_attack_info/text_citylocation", "panel_defend_info/text_citylocation"})
            EXPECT_EQ(dynamic_cast<engine::ui::Text*>(replay->getWidget(path))->getStringValue(), "( ???, ??? )");
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(BattleCommand, AReplaysSideTotalsStopAtTheEndsOfSixtyFourBits) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
    // With the highest int as hit points, a full group is worth 2147483647 * 2147483647, about
    // 4.6e18. Two such groups fit below the 64-bit limit of about 9.22e18, and three do not.
    for (int sid = 1; sid <= 3; ++sid) DataManager::getInstance()->getSoldierInfo(sid)->hp = 2147483647;
    struct Case {
        const char* attack;
        const char* resist;
        int wallLevel, wallHp;
        int64_t attackHp, resistHp;
    };
    // In the first case three full groups stop at the top, and one soldier plus the wall gives
    // twice the highest int. The second case mirrors this with negative counts and stops at the
    // bottom. The last must not be cut short: two groups lie 8589934589 below the top, which
    // leaves room for the wall.
    const Case cases[] = {
        {"3,1,2147483647,2,2147483647,3,2147483647", "1,1,1", 1, 2147483647, kMost, int64_t{2147483647} * 2},
        {"1,1,2", "3,1,-2147483648,2,-2147483648,3,-2147483648", 1, -2147483648, int64_t{2147483647} * 2, kLeast},
        // Two kinds and the wall stay just below the top: summed exactly.
        {"2,1,2147483647,2,2147483647", "2,1,2147483647,2,2147483647", 1, 2147483647,
         int64_t{2147483647} * 2147483647 * 2, int64_t{2147483647} * 2147483647 * 2 + 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attack);
        BattleStrategyReplayDialog* replay = BattleStrategyReplayDialog::create();
        ASSERT_NE(replay, nullptr);
        view()->showDialog(replay);
        replay->prepareShow(false, 902, kBattle);
        Json::Value reply = reportReply("Report", "getReportDetail");
        reply["battleMainInfo"]["attacksoldiers"] = c.attack;
        reply["battleMainInfo"]["resistsoldiers"] = c.resist;
        reply["battleMainInfo"]["walllevel"] = c.wallLevel;
        reply["battleMainInfo"]["wallhp"] = c.wallHp;
        feedReply(reply);
        // Read straight after the reply, before a frame can play a hit that would change the
        // totals.
        EXPECT_EQ(replay->getCurrentAttackHp(), c.attackHp);
        EXPECT_EQ(replay->getCurrentResistHp(), c.resistHp);
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(BattleCommand, ReplayingAgainStartsWithFullBarsAndTheHeadersDefences) {
    BattleStrategyReplayDialog* replay = BattleStrategyReplayDialog::create();
    ASSERT_NE(replay, nullptr);
    view()->showDialog(replay);
    replay->prepareShow(false, 902, kBattle);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Report.getReportDetail {"battleId":77,"reportId":902})"}));
    feedReply(reportReply("Report", "getReportDetail"));
    // The full values are taken before the first frame, while no hit has been played.
    const int64_t fullAttack = replay->getCurrentAttackHp();
    const int64_t fullResist = replay->getCurrentResistHp();
    // A copy, because the dialog's own rows change while the rounds play.
    const std::vector<MemBattleSoldier> defences = replay->getDefenceRows();
    ASSERT_EQ(defences.size(), 3u);
    EXPECT_EQ(defences[0].count, 500);
    EXPECT_NE(dynamic_cast<engine::ui::Text*>(replay->getWidget("panel_attack_info/text_citylocation"))->getStringValue(),
              "( ???, ??? )");
    // The replay moves on to round 2 by itself, without a call to startNextRound.
    stepUntil([&] { return replay->getField()->getCurrentRound() == 2 && !replay->getField()->isPlayingRound(); }, 4000);
    // Makes sure that the rounds did cost hit points, since otherwise the reset would have nothing
    // to restore and the checks below would prove nothing.
    ASSERT_LT(replay->getCurrentAttackHp() + replay->getCurrentResistHp(), fullAttack + fullResist);
    replay->resetReplay();
    EXPECT_EQ(replay->getCurrentAttackHp(), fullAttack);
    EXPECT_EQ(replay->getCurrentResistHp(), fullResist);
    ASSERT_EQ(replay->getDefenceRows().size(), defences.size());
    // The counts have to come back from the header, because the rows were changed in place during
    // play.
    for (std::size_t i = 0; i < defences.size(); ++i) EXPECT_EQ(replay->getDefenceRows()[i].count, defences[i].count);
    EXPECT_EQ(replay->getField()->getCurrentRound(), 1);
}

} // namespace
} // namespace varnhelm::test
