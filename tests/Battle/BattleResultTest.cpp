// The battle result dialog: the animation and text as the viewer sees the result, the heroes'
// experience bars level by level, losses, gains, the captives one after another and the replay
// and quit buttons.

#include <climits>

#include <gtest/gtest.h>

#include "Battle/BattleScreenFixture.h"
#include "View/Battle/BattleStrategyField.h"
#include "common/ReplyFeeder.h"
#include "View/Battle/BattleStrategyControlDialog.h"
#include "View/Battle/BattleStrategyReplayDialog.h"
#include "View/Battle/BattleStrategyResultCaptiveHeroDialog.h"
#include "View/Battle/BattleStrategyResultDialog.h"
#include "View/Battle/BattleStrategyResultWidgets.h"
#include "View/Widget/AcquireScrollEffectManager.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "spine/SkeletonAnimation.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Two uids that are meant to differ from playerUid(), so that a test can make the viewer one side
// or neither.
constexpr int kOtherA = 70001;
constexpr int kOtherB = 70002;

// Opens the result dialog in its two forms, as the result of a live battle and as a report being
// replayed, and reads back what it shows.
class BattleResult : public BattleScreenFixture {
protected:
    // The scroll effect manager is a singleton that outlives a test. Dropping it before and after
    // keeps the gains of one test out of the count of the next.
    void SetUp() override {
        BattleScreenFixture::SetUp();
        AcquireScrollEffectManager::destroyInstance();
    }
    void TearDown() override {
        AcquireScrollEffectManager::destroyInstance();
        BattleScreenFixture::TearDown();
    }

    // The live form, marked by the false argument. The dialog is put into the view before it is
    // filled, and 31 is the report id that a replay started from it must carry.
    BattleStrategyResultDialog* show(const MemBattleResult& result) {
        BattleStrategyResultDialog* dialog = BattleStrategyResultDialog::create();
        if (!dialog) return nullptr;
        view()->showDialog(dialog);
        dialog->prepareShow(false, 31, result);
        return dialog;
    }
    // The report form takes the uids and the result code directly instead of a MemBattleResult.
    // Its last three arguments stay empty.
    BattleStrategyResultDialog* showReport(int attackUid, int resistUid, int result) {
        BattleStrategyResultDialog* dialog = BattleStrategyResultDialog::create();
        if (!dialog) return nullptr;
        view()->showDialog(dialog);
        dialog->prepareShow(true, 31, attackUid, resistUid, result, reportHeader(), {}, {}, {});
        return dialog;
    }
    // Gives an empty string when there is no skeleton animation, which is what the cases with a
    // third party as viewer expect.
    static std::string skeletonFile(BattleStrategyResultDialog* dialog) {
        auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(dialog->getResultAnimation());
        return skeleton ? skeleton->getSkeletonFile() : "";
    }
    // The experience is a running total, not the part earned within the level, as the bar tests
    // below rely on.
    static MemHero hero(const char* name, int level, int exp) {
        MemHero h;
        h.name = name;
        h.level = level;
        h.exp = exp;
        h.face = 7;
        h.star = 3;
        return h;
    }
    static std::size_t gains() { return AcquireScrollEffectManager::getInstance()->getRecentElements().size(); }
};

// The result code is told from the attacker's side: 0 he won, 1 the resister won, 2 a draw. The
// resister therefore sees 0 as a defeat and 1 as a victory. A draw uses the losing animation with
// its own text, and a viewer on neither side gets no animation and no text.
TEST_F(BattleResult, TheViewerPicksTheAnimationAndTheText) {
    struct Case {
        const char* name;
        int viewer; // 0 attacker, 1 resister, 2 neither
        int result;
        const char* skeleton;
        const char* text;
    };
    const Case cases[] = {
        {"attacker wins", 0, 0, BattleStrategyResultDialog::kWinSkeleton, "Victory"},
        {"attacker loses", 0, 1, BattleStrategyResultDialog::kLoseSkeleton, "Defeat"},
        {"attacker draws", 0, 2, BattleStrategyResultDialog::kLoseSkeleton, "Draw"},
        {"resister loses", 1, 0, BattleStrategyResultDialog::kLoseSkeleton, "Defeat"},
        {"resister wins", 1, 1, BattleStrategyResultDialog::kWinSkeleton, "Victory"},
        {"resister draws", 1, 2, BattleStrategyResultDialog::kLoseSkeleton, "Draw"},
        {"third party, attacker won", 2, 0, "", ""},
        {"third party, resister won", 2, 1, "", ""},
        {"third party, draw", 2, 2, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // At most one of the two uids is the player's. With viewer 2 both stay foreign.
        const int attackUid = c.viewer == 0 ? playerUid() : kOtherA;
        const int resistUid = c.viewer == 1 ? playerUid() : kOtherB;
        BattleStrategyResultDialog* dialog = showReport(attackUid, resistUid, c.result);
        ASSERT_NE(dialog, nullptr);
        // Half a second falls inside the animation, so the skeleton is already set while the text
        // is still empty. Two more seconds go past its end.
        stepFor(0.5);
        EXPECT_EQ(skeletonFile(dialog), c.skeleton);
        EXPECT_EQ(dialog->getResultText(), "") << "the text comes when the animation ends";
        stepFor(2.0);
        EXPECT_EQ(dialog->getResultText(), c.text);
        EXPECT_EQ(gains(), 0u);
        EXPECT_EQ(dialog->getAttackHeroItem()->getQueuedBars().size(), 0u) << "a replay's heroes keep still bars";
        // The next case must start without this dialog, and the extra step lets the removal take
        // effect first.
        view()->removeAllDialogs();
        step();
    }
}

// The result holds the hero as he is after the battle, so the dialog has to work back to where he
// started and then play the way up, one bar for a level.
TEST_F(BattleResult, TheOwnHeroFillsABarPerLevelCrossedEachAtLeastHalfASecond) {
    MemBattleResult result;
    result.result = 0;
    result.attackUid = playerUid();
    result.resistUid = kOtherB;
    result.attackName = "Me";
    result.hasAttackHero = true;
    // Level 3 half way (250) to level 5 with a fifth (420).
    result.attackHero = hero("Aldric", 5, 420);
    // 420 - 170 = 250, which is where the first bar starts: level 3, half full.
    result.attackHeroExpAdd = 170;
    result.hasResistHero = true;
    result.resistHero = hero("Other", 3, 250);
    // The other hero earned experience as well, so his empty queue further down is due to his
    // owner and not to a gain of zero.
    result.resistHeroExpAdd = 50;
    BattleStrategyResultDialog* dialog = show(result);
    ASSERT_NE(dialog, nullptr);
    BattleStrategyResultHeroItem* item = dialog->getAttackHeroItem();
    // Before any bar moves the item already shows the starting level and fill, not the level 5
    // stored in the result.
    EXPECT_EQ(item->getLevelLabel()->getStringValue(), "Lv.3");
    EXPECT_EQ(item->getExpBar()->getPercent(), 50);
    EXPECT_EQ(item->getUserNameLabel()->getStringValue(), "Me");
    EXPECT_EQ(item->getUserNameLabel()->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(dialog->getResistHeroItem()->getUserNameLabel()->getColor(), engine::Color3B(36, 165, 247));

    stepFor(2.0); // the show (0.2 s) and the win animation (1.5 s): 0.3 s into the first bar
    const std::vector<ExpLoadingBarAnimateDataHolder>& bars = item->getQueuedBars();
    ASSERT_EQ(bars.size(), 3u);
    // Level, start and end of a bar as parts of the whole. Only the first starts part way, and
    // only the last ends before it is full.
    const float expected[][3] = {{3, 0.5f, 1.f}, {4, 0.f, 1.f}, {5, 0.f, 0.2f}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(bars[i].level, expected[i][0]) << i;
        EXPECT_NEAR(bars[i].from, expected[i][1], 1e-4) << i;
        EXPECT_NEAR(bars[i].to, expected[i][2], 1e-4) << i;
    }
    EXPECT_TRUE(item->getExpAddImage()->isEnabled());
    EXPECT_TRUE(dialog->getResistHeroItem()->getQueuedBars().empty()) << "another player's hero stays still";

    // Times from the start of the first bar: 0.3 s have passed, so this reaches 0.4 s, still
    // inside its half second. The next checks fall at 0.7 s and 1.3 s, inside the level 4 bar that
    // runs from 0.5 to 1.5 s, and then at 1.8 s in the level 5 bar.
    stepFor(0.1);
    EXPECT_EQ(item->getLevelLabel()->getStringValue(), "Lv.3") << "the first bar takes at least 0.5 s";
    stepFor(0.3);
    EXPECT_EQ(item->getLevelLabel()->getStringValue(), "Lv.4");
    stepFor(0.6);
    EXPECT_EQ(item->getLevelLabel()->getStringValue(), "Lv.4") << "a whole level takes 1 s";
    stepFor(0.5);
    EXPECT_EQ(item->getLevelLabel()->getStringValue(), "Lv.5");
    // Now at 2.6 s. The last bar covers only a fifth of a level but still takes the minimum of 0.5
    // s, so it ended at 2.0 s and rests at 20 percent.
    stepFor(0.8);
    EXPECT_EQ(item->getExpBar()->getPercent(), 20);
}

// A result may carry any int, so neither the subtraction of the gain nor the walk over the levels
// may depend on sensible values.
TEST_F(BattleResult, ExtremeLevelsAndExperienceQueueNoBarPastTheLevelTable) {
    // The fixture's table ends at level 7.
    struct Case {
        int level, exp, expAdd;
        std::size_t bars;
        int firstLevel, lastLevel;
    };
    // In the first case the start is 250 at level 3 and the end is held at 7, giving bars 3 to 7.
    // In the second, INT_MAX - INT_MIN does not fit an int and one bar at level 7 remains. In the
    // third the start lies below zero, so the bars run from level 0 to 5, six in all. In the last
    // the end level lies below the start and nothing is queued.
    const Case cases[] = {
        {INT_MAX, 420, 170, 5, 3, 7},
        {INT_MAX, INT_MAX, INT_MIN, 1, 7, 7},
        {5, INT_MIN, INT_MAX, 6, 0, 5},
        {INT_MIN, 420, 170, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SCOPED_TRACE(c.exp);
        // Cleared at the head of the loop, because the check for an empty queue below jumps to the
        // next case without reaching the end of the body.
        view()->removeAllDialogs();
        step();
        MemBattleResult result;
        result.attackUid = playerUid();
        result.resistUid = kOtherB;
        result.hasAttackHero = true;
        result.attackHero = hero("Aldric", c.level, c.exp);
        result.attackHeroExpAdd = c.expAdd;
        BattleStrategyResultDialog* dialog = show(result);
        ASSERT_NE(dialog, nullptr);
        stepFor(2.0);
        const std::vector<ExpLoadingBarAnimateDataHolder>& bars = dialog->getAttackHeroItem()->getQueuedBars();
        ASSERT_EQ(bars.size(), c.bars);
        // front() and back() must not be called on an empty vector.
        if (bars.empty()) continue;
        EXPECT_EQ(bars.front().level, c.firstLevel);
        EXPECT_EQ(bars.back().level, c.lastLevel);
    }
}

// Covers the two ends of the hero item: a side without a hero, and a hero at the last level of the
// table, where there is no next level to measure the fill against.
TEST_F(BattleResult, NoHeroAndNoNameShowDashesAndALevelWithoutUpgradeExperienceIsFull) {
    MemBattleResult result;
    result.attackUid = playerUid();
    result.resistUid = kOtherB;
    result.hasAttackHero = false;
    result.hasResistHero = true;
    result.resistName = "Rival";
    result.resistHero = hero("Old guard", 7, 600);
    BattleStrategyResultDialog* dialog = show(result);
    ASSERT_NE(dialog, nullptr);
    BattleStrategyResultHeroItem* none = dialog->getAttackHeroItem();
    EXPECT_EQ(none->getHeroNameLabel()->getStringValue(), "--");
    EXPECT_EQ(none->getUserNameLabel()->getStringValue(), "--");
    EXPECT_FALSE(none->getLevelLabel()->isEnabled());
    EXPECT_FALSE(none->getExpAddImage()->isEnabled());
    EXPECT_EQ(none->getExpBar()->getPercent(), 0);
    BattleStrategyResultHeroItem* full = dialog->getResistHeroItem();
    EXPECT_EQ(full->getLevelLabel()->getStringValue(), "Lv.7");
    EXPECT_EQ(full->getExpBar()->getPercent(), 100) << "a level that needs no experience shows a full bar";
    EXPECT_EQ(full->getSideLabel()->getStringValue(), "Defender");
}

// The lost count is the original count less what is left, 100 - 60 = 40. The wounded are shown in
// a column of their own and are not taken off the loss.
TEST_F(BattleResult, LossesPerKindSortedAndTheDefenceLosses) {
    MemBattleResult result;
    result.attackUid = kOtherA;
    result.resistUid = kOtherB;
    const auto lost = [](int sid, int original, int left, int wounded) {
        MemBattleResultSoldier s;
        s.sid = sid;
        s.originalCount = original;
        s.leftCount = left;
        s.woundedCount = wounded;
        return s;
    };
    // Given with the higher sid first, so the order of the rows can only come from sorting.
    result.attackSoldierList = {lost(5, 100, 60, 7), lost(2, 50, 50, 0)};
    // Sid 6 counts as wall, 500 - 200 = 300, and sid 1 as trap, 10 - 4 = 6. No tower is listed, so
    // its label must read 0 rather than stay blank.
    result.defenceList = {lost(6, 500, 200, 0), lost(1, 10, 4, 0)};
    BattleStrategyResultDialog* dialog = show(result);
    ASSERT_NE(dialog, nullptr);
    fillList(dialog->getAttackList());
    auto* first = dynamic_cast<BattleStrategyResultSoldierItem*>(dialog->getAttackList()->getCreatedWidgetAt(0));
    auto* second = dynamic_cast<BattleStrategyResultSoldierItem*>(dialog->getAttackList()->getCreatedWidgetAt(1));
    // A failed cast or a row that was not created gives null, and the checks below would read
    // through it.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getNameLabel()->getStringValue(), "Militia") << "ascending sid";
    EXPECT_EQ(second->getNameLabel()->getStringValue(), "Mauler");
    EXPECT_EQ(second->getOriginLabel()->getStringValue(), "100");
    EXPECT_EQ(second->getLostLabel()->getStringValue(), "40");
    EXPECT_EQ(second->getInjuredLabel()->getStringValue(), "7");
    // Neighbouring rows use different backgrounds.
    EXPECT_NE(first->getBackground()->getTextureFile(), second->getBackground()->getTextureFile());
    EXPECT_EQ(dialog->getDefenceLostLabel(DefenceTypeWall)->getStringValue(), "300");
    EXPECT_EQ(dialog->getDefenceLostLabel(DefenceTypeTrap)->getStringValue(), "6");
    EXPECT_EQ(dialog->getDefenceLostLabel(DefenceTypeTower)->getStringValue(), "0");
    // A live result offers no report button and cannot be left with the back key; its own buttons
    // close it.
    EXPECT_FALSE(dialog->getButtonViewReport()->isEnabled());
    EXPECT_FALSE(dialog->isBackable());
}

TEST_F(BattleResult, TheAttackerGainsAndTheCaptivesOpenOneAfterAnother) {
    MemBattleResult result;
    result.result = 0;
    result.attackUid = playerUid();
    result.resistUid = kOtherB;
    result.food = 100;
    result.gold = 5;
    // A resource of zero makes no element, so three are expected: food, gold and the goods.
    result.stone = 0;
    MemGood goods;
    goods.name = "Banner";
    goods.count = 2;
    result.attackDropGoodsList = {goods};
    result.captiveHeroList = {hero("First", 4, 300), hero("Second", 6, 510)};
    BattleStrategyResultDialog* dialog = show(result);
    ASSERT_NE(dialog, nullptr);
    // Long enough for the show and the win animation, after which the gains scroll and the first
    // captive's dialog opens.
    stepFor(2.2);
    const auto& elements = AcquireScrollEffectManager::getInstance()->getRecentElements();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].resourceType, 1);
    EXPECT_EQ(elements[0].amount, 100);
    EXPECT_EQ(elements[1].resourceType, 0) << "gold comes last of the resources";
    EXPECT_EQ(elements[2].name, "Banner");

    auto* captive = view()->getDialogOf<BattleStrategyResultCaptiveHeroDialog>(BattleDialogTypeStrategyCaptiveHero);
    ASSERT_NE(captive, nullptr);
    EXPECT_EQ(captive->getHero().name, "First");
    EXPECT_EQ(captive->getMessageLabel()->getStringValue(), "Hero captured");
    EXPECT_FALSE(captive->getIconMask()->isEnabled());
    EXPECT_EQ(captive->getLevelLabel()->getStringValue(), "Lv.4");
    // Closing one captive's dialog is what brings up the next, so the two are never open together.
    // After the last one none may remain.
    captive->hideDialog();
    stepFor(1.0);
    auto* next = view()->getDialogOf<BattleStrategyResultCaptiveHeroDialog>(BattleDialogTypeStrategyCaptiveHero);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, captive);
    EXPECT_EQ(next->getHero().name, "Second");
    next->hideDialog();
    stepFor(1.0);
    EXPECT_EQ(view()->getDialog(BattleDialogTypeStrategyCaptiveHero), nullptr);
}

// Follows one chain of screens: live battle, its result, the replay of the report, the result
// again, and quit.
TEST_F(BattleResult, ReplayFromALiveBattleReplacesItByAReportReplayOfTheSameBattle) {
    BattleStrategyControlDialog* live = BattleStrategyControlDialog::create();
    ASSERT_NE(live, nullptr);
    view()->showDialog(live);
    // Battle id 77 is known only to the live dialog, not to the result. The replay must take it
    // over before that dialog is closed.
    live->prepareShow(77);
    MemBattleResult result;
    result.result = 1;
    result.attackUid = playerUid();
    result.resistUid = kOtherB;
    BattleStrategyResultDialog* dialog = show(result);
    ASSERT_NE(dialog, nullptr);
    // The show is over but the animation still runs, so the button has to work before the result
    // text appears.
    stepFor(0.5);
    tapWidget(dialog->getButtonReplay());
    stepFor(1.0);
    EXPECT_EQ(view()->getDialog(BattleDialogTypeStrategyControl), nullptr);
    EXPECT_EQ(view()->getDialog(BattleDialogTypeStrategyResult), nullptr);
    auto* replay = view()->getDialogOf<BattleStrategyReplayDialog>(BattleDialogTypeStrategyReplay);
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->getBattleId(), 77);
    EXPECT_EQ(replay->getReportId(), 31);
    EXPECT_TRUE(replay->isLiveResult());
    EXPECT_EQ(replay->getResultCode(), 1);
    // The replay asks for the report's detail and has no rounds to play until this reply is in.
    feedReply(reportReply("Report", "getReportDetail"));
    stepFor(1.0);
    // A current round other than 0 shows that playing has begun, which the next part needs in
    // order to play it again.
    ASSERT_NE(replay->getField()->getCurrentRound(), 0);

    // From the report replay the same button plays the battle again.
    BattleStrategyResultDialog* again = show(result);
    ASSERT_NE(again, nullptr);
    stepFor(0.5);
    tapWidget(again->getButtonReplay());
    stepFor(1.0);
    EXPECT_EQ(replay->getField()->getCurrentRound(), 1) << "played again from its first round";
    // The same dialog object is used again; no second replay is opened on top of it.
    EXPECT_EQ(view()->getDialog(BattleDialogTypeStrategyReplay), replay);

    // Quit closes the battle screens and itself.
    BattleStrategyResultDialog* last = show(result);
    ASSERT_NE(last, nullptr);
    stepFor(0.5);
    tapWidget(last->getButtonQuit());
    stepFor(1.0);
    EXPECT_EQ(view()->getDialog(BattleDialogTypeStrategyReplay), nullptr);
    EXPECT_EQ(view()->getDialog(BattleDialogTypeStrategyResult), nullptr);
}

} // namespace
} // namespace varnhelm::test
