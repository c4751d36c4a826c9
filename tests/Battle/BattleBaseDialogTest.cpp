// The frame of the battle screens, through a small dialog made on it: the battle screen type,
// resolution policy, music and sheets while it is shown, the header, the health bars, the
// rows refreshed in place, defence hits and the fallen wall.

#include <gtest/gtest.h>

#include <cmath>

#include "Base/AudioManager.h"
#include "Battle/BattleScreenFixture.h"
#include "Core/BaseResource.h"
#include "Core/ResourceManager.h"
#include "Core/ResourceSetting.h"
#include "Util/ResourceName.h"
#include "View/Battle/BattleStrategyField.h"
#include "View/Battle/BattleStrategyLogDialog.h"
#include "View/Battle/BattleStrategyResultDialog.h"
#include "View/Guide/GuideManager.h"
#include "View/Battle/BattleStrategySoldierItems.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "base/Director.h"
#include "base/GLView.h"
#include "label/LabelAtlas.h"
#include "sprites/Sprite.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using BattleBaseDialog = BattleScreenFixture;

// The lookup key is a fresh local, so these checks can pass only if the loaded collection compares
// resources by content and not by address.
bool sheetLoaded(const char* plist) {
    const PlistImageRes sheet(plist, "");
    return ResourceManager::getInstance()->getLoaded().contains(&sheet);
}

// Gives null when the image draws through something other than a plain sprite, so callers assert
// the result first. The sprite is needed because the fill of a bar shows in its texture rectangle.
engine::Sprite* spriteOf(engine::ui::ImageView* image) { return dynamic_cast<engine::Sprite*>(image->getVirtualRenderer()); }

// Looks at direct children alone: a number attached deeper, for example inside a list row, would
// not be counted.
int floatingNumbers(engine::Node* dialog) {
    int count = 0;
    for (engine::Node* child : dialog->getChildren())
        if (dynamic_cast<engine::LabelAtlas*>(child)) ++count;
    return count;
}

// Covers the whole cycle twice, normal and tutorial, because screen type, resolution policy and
// music are global state that a dialog has to put back when it goes.
TEST_F(BattleBaseDialog, ShownItSwitchesToTheBattleScreenAndLeavingRestoresIt) {
    engine::GLView* gl = engine::Director::getInstance()->getOpenGLView();
    ASSERT_NE(gl, nullptr);
    EXPECT_EQ(gl->getResolutionPolicy(), engine::ResolutionPolicy::SHOW_ALL);
    TestBattleDialog* dialog = showBattleDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(sheetLoaded(ResourceName::Plist::BATTLEREPLAY_GROUND));
    EXPECT_TRUE(sheetLoaded(ResourceName::Plist::BATTLEREPLAY_SOLDIER_ANIMATION));
    EXPECT_EQ(view()->getScreenType(), ScreenTypeBattle);
    EXPECT_EQ(gl->getResolutionPolicy(), engine::ResolutionPolicy::EXACT_FIT);
    EXPECT_TRUE(AudioManager::getInstance()->isBackgroundMusicPlaying(BattleStrategyBaseDialog::kMusic));
    EXPECT_GT(dialog->getMusicAudioId(), 0);
    // If the dialog turns about its origin, a quarter turn anticlockwise at x 720 takes a local
    // point (x, y) to (720 - y, x). A layout 1280 wide and 720 high then covers a screen 720 wide
    // and 1280 high.
    EXPECT_FLOAT_EQ(dialog->getRotation(), -90.f);
    EXPECT_FLOAT_EQ(dialog->getPositionX(), 720.f);
    ASSERT_NE(dialog->getField(), nullptr);
    // The side margins are equal, 262 each, which leaves 1280 - 524 = 756 units for the field. The
    // top edge lies at 600.
    EXPECT_FLOAT_EQ(dialog->getField()->getViewFieldLeft(), 262.f);
    EXPECT_FLOAT_EQ(dialog->getField()->getViewFieldRight(), 1280.f - 262.f);
    EXPECT_FLOAT_EQ(dialog->getField()->getViewFieldTop(), 720.f - 120.f);
    EXPECT_FALSE(dialog->getWidget("panel_attack_soldiers/imageview_in_round")->isEnabled());

    tapWidget(dialog->getWidget("btn_quit"));
    // Closing takes some frames, so the dialog count and the restored state are read after a
    // second and not straight after the tap.
    stepFor(1.0);
    EXPECT_EQ(view()->getDialogCount(), 0) << "quit closes the battle";
    EXPECT_EQ(view()->getScreenType(), ScreenTypeNormal);
    EXPECT_EQ(gl->getResolutionPolicy(), engine::ResolutionPolicy::SHOW_ALL);
    EXPECT_FALSE(AudioManager::getInstance()->isBackgroundMusicPlaying(BattleStrategyBaseDialog::kMusic));

    // The tutorial plays its own sounds: no battle music then.
    GuideManager::getInstance()->setGuideState(true);
    // The guide state has to be on before the dialog is shown, since the choice to play no music
    // is checked from the start.
    TestBattleDialog* tutorial = showBattleDialog();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(view()->getScreenType(), ScreenTypeBattle);
    EXPECT_FALSE(AudioManager::getInstance()->isBackgroundMusicPlaying(BattleStrategyBaseDialog::kMusic));
    EXPECT_EQ(tutorial->getMusicAudioId(), 0);
    // The guide flag belongs to a singleton and would outlive this dialog. Clearing it while the
    // dialog is still open also shows, in the checks below, that the end of the tutorial does not
    // start the music late.
    GuideManager::getInstance()->setGuideState(false);
    view()->removeAllDialogs();
    step(2);
    EXPECT_EQ(view()->getScreenType(), ScreenTypeNormal);
    EXPECT_EQ(gl->getResolutionPolicy(), engine::ResolutionPolicy::SHOW_ALL);
    EXPECT_FALSE(AudioManager::getInstance()->isBackgroundMusicPlaying(BattleStrategyBaseDialog::kMusic));
    EXPECT_FALSE(sheetLoaded(ResourceName::Plist::BATTLEREPLAY_GROUND)) << "the sheets go with the dialog";
}

// Neither dialog is shown here: creating one is enough to load the sheets, and they go when the
// last one is destroyed.
TEST_F(BattleBaseDialog, TheSheetsStayWhileAnyBattleDialogExists) {
    TestBattleDialog* first = TestBattleDialog::create();
    ASSERT_NE(first, nullptr);
    // By the engine's convention create() returns an autoreleased object. The extra reference
    // keeps it alive over a frame, so the test decides when each dialog dies.
    first->retain();
    TestBattleDialog* second = TestBattleDialog::create();
    ASSERT_NE(second, nullptr);
    second->retain();
    first->release();
    step(); // the autorelease pool lets it go
    EXPECT_TRUE(sheetLoaded(ResourceName::Plist::BATTLEREPLAY_SOLDIER_ANIMATION)) << "the second dialog still uses them";
    // The frame stepped above has already drained the pool, so this reference is the last one on
    // the second dialog.
    second->release();
    step();
    EXPECT_FALSE(sheetLoaded(ResourceName::Plist::BATTLEREPLAY_SOLDIER_ANIMATION));
}

// Closing the older dialog comes after the newer one has switched the screen. If leaving restored
// the normal screen without looking for another battle dialog, the replay would go on in the wrong
// resolution and without music.
TEST_F(BattleBaseDialog, AReplacedBattleDialogLeavesTheBattleScreenToTheNewOne) {
    TestBattleDialog* live = showBattleDialog();
    TestBattleDialog* replay = showBattleDialog();
    ASSERT_TRUE(live && replay);
    live->instantHideDialog();
    step(2);
    EXPECT_EQ(view()->getScreenType(), ScreenTypeBattle);
    EXPECT_EQ(engine::Director::getInstance()->getOpenGLView()->getResolutionPolicy(), engine::ResolutionPolicy::EXACT_FIT);
    EXPECT_TRUE(AudioManager::getInstance()->isBackgroundMusicPlaying(BattleStrategyBaseDialog::kMusic));
    replay->instantHideDialog();
    step(2);
    EXPECT_EQ(view()->getScreenType(), ScreenTypeNormal);
    EXPECT_FALSE(AudioManager::getInstance()->isBackgroundMusicPlaying(BattleStrategyBaseDialog::kMusic));
}

TEST_F(BattleBaseDialog, TheHeaderFillsBothSidesAndNoWallHidesTheDefences) {
    TestBattleDialog* dialog = showBattleDialog();
    ASSERT_NE(dialog, nullptr);
    // A copy of the sample header; fields not set here, such as the battlefield distance, keep the
    // sample's values.
    MemBattleMainInfo header = reportHeader();
    header.attackuser = "Ansel";
    header.resistuser = "Bryn";
    header.attackcity = "Holt";
    header.attackcid = 123045; // x 45, y 123
    header.resistcid = 7;
    header.originalTotalAttackHp = 900;
    dialog->prepareShowBattleMainInfo(&header);
    // A missing widget or one of another type gives "?", so a wrong path shows up as a failed
    // comparison and not as a crash.
    const auto text = [&](const char* path) {
        auto* label = dynamic_cast<engine::ui::Text*>(dialog->getWidget(path));
        return label ? label->getStringValue() : std::string("?");
    };
    EXPECT_EQ(text("panel_attack_info/text_username"), "Ansel");
    EXPECT_EQ(text("panel_defend_info/text_username"), "Bryn");
    EXPECT_EQ(text("panel_attack_info/text_cityname"), "Holt");
    // The city id packs both coordinates: 123045 % 1000 = 45 is x and 123045 / 1000 = 123 is y. An
    // id below 1000, like the 7 of the other side, gives y 0.
    EXPECT_EQ(text("panel_attack_info/text_citylocation"), "(45, 123)");
    EXPECT_EQ(text("panel_defend_info/text_citylocation"), "(7, 0)");
    EXPECT_EQ(text("panel_info/text_battlefield_distance"), "Range 400");
    // The starting hit points come from the header's original total and not from a sum over the
    // rows, which are still empty here.
    EXPECT_EQ(dialog->getInitialAttackHp(), 900);
    EXPECT_TRUE(dialog->getWidget("panel_defences")->isEnabled());
    EXPECT_FALSE(dialog->getWidget("panel_round_info")->isEnabled());

    TestBattleDialog* noWall = showBattleDialog();
    ASSERT_NE(noWall, nullptr);
    // Wall level 0 stands for a city without a wall. The same header is reused, so the level is
    // the one difference between the two dialogs.
    header.walllevel = 0;
    noWall->prepareShowBattleMainInfo(&header);
    EXPECT_FALSE(noWall->getWidget("panel_defences")->isEnabled());
}

TEST_F(BattleBaseDialog, HealthBarsFillByTheClampedShareAndTheResisterBarIsMirrored) {
    TestBattleDialog* dialog = showBattleDialog();
    ASSERT_NE(dialog, nullptr);
    engine::Sprite* attackBar = spriteOf(dialog->getAttackBar());
    engine::Sprite* resistBar = spriteOf(dialog->getResistBar());
    engine::Sprite* attackGlow = spriteOf(dialog->getAttackGlow());
    ASSERT_TRUE(attackBar && resistBar && attackGlow);
    // The full rectangles have to be read before the first refresh, because refreshHealthBar cuts
    // them and they are the measure for the expected values below.
    const engine::Rect bar = attackBar->getTextureRect();
    const engine::Rect glow = attackGlow->getTextureRect();
    // With a bar of zero width the comparisons of filled widths below would hold for any share.
    ASSERT_GT(bar.size.width, 0);
    struct Case {
        const char* name;
        int64_t initial;
        int64_t current;
        float ratio;
        bool glowShown;
    };
    // The share is current / initial held between 0 and 1, so 1500 of 1000 gives 1 and -20 gives
    // 0. An initial value of zero or less counts as empty, which also avoids the division. The
    // glow is hidden near the full end: shown at 0.93, gone at 0.95.
    const Case cases[] = {
        {"full", 1000, 1000, 1.f, false},  {"half", 1000, 500, 0.5f, true},  {"nearly full", 1000, 950, 0.95f, false},
        {"just below", 1000, 930, 0.93f, true}, {"above full", 1000, 1500, 1.f, false}, {"below empty", 1000, -20, 0.f, true},
        {"no initial", 0, 300, 0.f, true},  {"negative initial", -5, 300, 0.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides get the same numbers, so one case checks the plain bar and the mirrored one
        // together.
        dialog->setTotals(c.initial, c.initial, c.current, c.current);
        dialog->refreshHealthBar();
        const float filled = c.ratio * bar.size.width;
        EXPECT_FALSE(std::isnan(attackBar->getTextureRect().size.width));
        EXPECT_NEAR(attackBar->getTextureRect().size.width, filled, 1e-3);
        EXPECT_NEAR(attackBar->getTextureRect().origin.x, bar.origin.x, 1e-3);
        EXPECT_NEAR(resistBar->getTextureRect().size.width, filled, 1e-3);
        // At half, the attacker's rectangle keeps its origin and loses its right half, while the
        // resister's origin moves right by half the width and its left half is lost.
        EXPECT_NEAR(resistBar->getTextureRect().origin.x, bar.origin.x + bar.size.width * (1 - c.ratio), 1e-3)
            << "the resister's bar fills from its right edge";
        // The glow sits on the moving edge of the fill. The resister's offset is negative because
        // that bar is measured leftwards from its right end.
        EXPECT_NEAR(dialog->getAttackGlow()->getPositionX(), filled, 1e-3);
        EXPECT_NEAR(dialog->getResistGlow()->getPositionX(), -filled, 1e-3);
        // A fill shorter than the glow cuts the glow to the same width, down to nothing for an
        // empty bar, so that it does not reach past the bar's start.
        EXPECT_NEAR(attackGlow->getTextureRect().size.width, std::min(filled, glow.size.width), 1e-3);
        EXPECT_EQ(dialog->getAttackGlow()->isVisible(), c.glowShown);
        EXPECT_EQ(dialog->getResistGlow()->isVisible(), c.glowShown);
    }
}

TEST_F(BattleBaseDialog, RowsAreMergedSortedAndRefreshedInPlaceAndPressesReachTheDialog) {
    TestBattleDialog* dialog = showBattleDialog();
    ASSERT_NE(dialog, nullptr);
    // The groups are given out of order on purpose, and sid 2 has no soldiers left. A dead soldier
    // group keeps its row, unlike a new defence with a count of 0, which is dropped at the end of
    // this test.
    dialog->updateAttackSoldiers({soldier(6, 10), soldier(2, 0), soldier(4, 8)});
    dialog->sortAlignRefreshAllAttackSoldiersView();
    ASSERT_EQ(dialog->getAttackRows().size(), 3u);
    EXPECT_EQ(dialog->getAttackRows()[0].sid, 2);
    EXPECT_FALSE(dialog->getAttackRows()[0].enabled) << "a dead group is not pressable";
    EXPECT_TRUE(dialog->getAttackRows()[1].enabled);
    // The argument is a sid and the result its position among the sorted rows 2, 4, 6; a sid
    // without a row gives -1.
    EXPECT_EQ(dialog->getAttackIndexByIndex(6), 2);
    EXPECT_EQ(dialog->getAttackIndexByIndex(9), -1);
    EXPECT_EQ(dialog->getAttackList()->getItemCount(), 3);
    // The list's row widgets have to be built before getCreatedWidgetAt can return them further
    // down.
    fillList(dialog->getAttackList());

    dialog->updateAttackSoldiersExceptCount({soldier(4, 1, 3, 18)});
    EXPECT_EQ(dialog->getAttackRows()[1].count, 8) << "a new round keeps the played counts";
    EXPECT_EQ(dialog->getAttackRows()[1].target, 18);
    // An update is merged by sid: only group 4 is named, and the rows of 2 and 6 stay as they
    // were.
    dialog->updateAttackSoldiers({soldier(4, 3)});
    EXPECT_EQ(dialog->getAttackRows()[1].count, 3);
    dialog->toggleAttackSoldierItemsControlState(false);
    for (const BattleSoldierControlData& row : dialog->getAttackRows()) EXPECT_FALSE(row.enabled);
    // Switching the controls back on must not wake the dead group: the tap on row 0 below adds no
    // press.
    dialog->toggleAttackSoldierItemsControlState(true);
    auto* row = dynamic_cast<BattleStrategyAttackSoldierItem*>(dialog->getAttackList()->getCreatedWidgetAt(1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getSoldier().sid, 4);
    EXPECT_EQ(row->getCountLabel()->getStringValue(), "3") << "the shown row was refreshed";
    EXPECT_TRUE(row->isItemEnabled());

    // Through the dialog's -90 degree turn.
    tapWidget(row);
    EXPECT_EQ(dialog->presses, (std::vector<std::string>{"attack 4"}));
    auto* dead = dynamic_cast<BattleStrategyAttackSoldierItem*>(dialog->getAttackList()->getCreatedWidgetAt(0));
    ASSERT_NE(dead, nullptr);
    tapWidget(dead);
    EXPECT_EQ(dialog->presses.size(), 1u);

    // Fewer groups: the list shrinks to the vector.
    dialog->updateResistSoldiers({soldier(5, 4), soldier(1, 9)});
    dialog->sortAlignRefreshAllResistSoldiersView();
    EXPECT_EQ(dialog->getResistList()->getItemCount(), 2);
    EXPECT_EQ(dialog->getResistRows()[0].sid, 1);
    dialog->updateDefenceItems({soldier(3, 0), soldier(0, 100)});
    EXPECT_EQ(dialog->getDefenceRows().size(), 1u) << "a new defence without pieces is not added";
}

TEST_F(BattleBaseDialog, AFallenWallZeroesEveryDefenceWithoutNumbersAndHitsMoveTheTotals) {
    TestBattleDialog* dialog = showBattleDialog();
    ASSERT_NE(dialog, nullptr);
    // Sid 5 is worth 50 hit points a soldier and sid 4 is worth 40, so the sides start with 10 *
    // 50 = 500 and 20 * 40 = 800.
    dialog->updateAttackSoldiers({soldier(5, 10), soldier(13, 7)});
    dialog->updateResistSoldiers({soldier(4, 20)});
    // Kind 0 is the wall, and its count is its hit points. The other kinds are pieces and add
    // nothing to the resister's total.
    dialog->updateDefenceItems({soldier(0, 300), soldier(1, 5), soldier(3, 2), soldier(5, 4)});
    dialog->sortAlignRefreshAllDefencesView();
    fillList(dialog->getDefenceList());
    dialog->countCurrentSoldiersCount();
    EXPECT_EQ(dialog->getCurrentAttackHp(), 500) << "sid 13 has no configuration: 0 hit points";
    EXPECT_EQ(dialog->getCurrentResistHp(), 800 + 300) << "the wall's hit points count for the resister";
    EXPECT_EQ(dialog->getAttackSingleSoldierHP(13), 0);

    // A hit on a defence kind with no row changes only the bar.
    dialog->onReplayUnitHit(BattleReplaySideResist, BattleReplayDefence, 2, 40, 10, 3);
    EXPECT_EQ(floatingNumbers(dialog), 0);
    EXPECT_EQ(dialog->getCurrentResistHp(), 1100);

    dialog->onReplayUnitHit(BattleReplaySideResist, BattleReplayDefence, 1, 30, 5, 2);
    // The rows are sorted by kind as 0, 1, 3, 5, so index 1 is kind 1: 5 - 2 = 3 pieces remain.
    EXPECT_EQ(dialog->getDefenceRows()[1].count, 3);
    EXPECT_EQ(floatingNumbers(dialog), 1) << "a loss rises from the row";
    EXPECT_EQ(dialog->getCurrentResistHp(), 1100) << "only the wall's damage counts";
    // The first number has to be gone before the wall is hit, or the count of one after that hit
    // would prove nothing.
    stepFor(1.0);
    EXPECT_EQ(floatingNumbers(dialog), 0) << "the number removes itself";

    // The wall loses all of its 300, which takes the resister from 1100 to 800 and sets the kinds
    // 1, 3 and 5 to 0 although no hit names them.
    dialog->onReplayUnitHit(BattleReplaySideResist, BattleReplayDefence, 0, 300, 300, 300);
    for (const MemBattleSoldier& defence : dialog->getDefenceRows()) EXPECT_EQ(defence.count, 0) << "kind " << defence.sid;
    EXPECT_EQ(floatingNumbers(dialog), 1) << "only the wall's own loss shows a number";
    EXPECT_EQ(dialog->getCurrentResistHp(), 800);
    auto* trap = dynamic_cast<BattleStrategyDefenceItem*>(dialog->getDefenceList()->getCreatedWidgetAt(1));
    ASSERT_NE(trap, nullptr);
    EXPECT_EQ(trap->getCountLabel()->getStringValue(), "0");

    // Two soldiers of sid 5 cost 2 * 50 = 100 hit points; the damage of 99 would have given 401.
    dialog->onReplayUnitHit(BattleReplaySideAttack, BattleReplaySoldier, 5, 99, 10, 2);
    EXPECT_EQ(dialog->getCurrentAttackHp(), 400);
    dialog->onReplayUnitHit(BattleReplaySideAttack, BattleReplaySoldier, 13, 99, 7, 7);
    EXPECT_EQ(dialog->getCurrentAttackHp(), 400);
    // Five soldiers of sid 4 cost 5 * 40 = 200, from 800 down to 600.
    dialog->onReplayUnitHit(BattleReplaySideResist, BattleReplaySoldier, 4, 99, 20, 5);
    EXPECT_EQ(dialog->getCurrentResistHp(), 600);
    dialog->onReplayUnitHit(static_cast<BattleReplaySide>(3), BattleReplaySoldier, 4, 99, 20, 5);
    EXPECT_EQ(dialog->getCurrentResistHp(), 600) << "an unknown side subtracts nothing";
}

TEST_F(BattleBaseDialog, AReportPlaysInTheFrameWithItsRowsLogAndResult) {
    TestBattleDialog* dialog = showBattleDialog();
    ASSERT_NE(dialog, nullptr);
    MemBattleMainInfo header = reportHeader();
    // These totals are worked out by hand from the sample groups, 4000 + 3500 = 7500 and 5400 +
    // 1200 + 500 = 7100, so the sums counted from the rows are checked against independent
    // numbers.
    header.originalTotalAttackHp = 100 * 40 + 50 * 70;
    header.originalTotalResistHp = 90 * 60 + 60 * 20 + 500;
    dialog->prepareShowBattleMainInfo(&header);
    std::list<MemBattleSoldier> attackers;
    std::list<MemBattleSoldier> resisters;
    std::list<MemBattleSoldier> defences;
    for (const auto& group : header.attacksoldiers) attackers.push_back(soldier(group.first, group.second));
    for (const auto& group : header.resistsoldiers) resisters.push_back(soldier(group.first, group.second));
    for (const auto& kind : header.resistdefence) defences.push_back(soldier(kind.first, kind.second));
    // The header keeps the wall apart from the other defences, so it has to be added as kind 0 or
    // its 500 hit points would be missing from the total.
    defences.push_back(soldier(0, header.wallhp));
    dialog->updateAttackSoldiers(attackers);
    dialog->updateResistSoldiers(resisters);
    dialog->updateDefenceItems(defences);
    dialog->sortAlignRefreshAllAttackSoldiersView();
    dialog->sortAlignRefreshAllResistSoldiersView();
    dialog->sortAlignRefreshAllDefencesView();
    // The totals are summed from the rows, and the bar is drawn from the totals, so the calls have
    // to stay in this order.
    dialog->countCurrentSoldiersCount();
    dialog->refreshHealthBar();
    EXPECT_EQ(dialog->getCurrentAttackHp(), header.originalTotalAttackHp);
    EXPECT_EQ(dialog->getCurrentResistHp(), header.originalTotalResistHp);
    EXPECT_FALSE(dialog->getAttackGlow()->isVisible()) << "a full bar has no glow";
    EXPECT_EQ(dialog->getAttackRows().size(), 2u);
    EXPECT_EQ(dialog->getDefenceRows().size(), 3u) << "the wall and both defence kinds";

    const BattleReplayInfo rounds = reportRounds();
    // The field gets its groups from the header first; the rounds that follow move those groups.
    dialog->getField()->prepareShow(header);
    dialog->getField()->playFullReplay(rounds);
    ASSERT_TRUE(stepUntil([&] { return dialog->endedRounds.size() == 1; }, 4000));
    // The frame reports the end of a round and then waits: the next one starts only when it is
    // asked for.
    dialog->getField()->startNextRound();
    ASSERT_TRUE(stepUntil([&] { return dialog->endedRounds.size() == 2; }, 4000));
    EXPECT_LT(dialog->getCurrentAttackHp(), header.originalTotalAttackHp);
    EXPECT_LT(dialog->getCurrentResistHp(), header.originalTotalResistHp);
    for (const MemBattleSoldier& defence : dialog->getDefenceRows())
        EXPECT_EQ(defence.count, 0) << "the wall fell in round 2, kind " << defence.sid;

    dialog->showBattleLogDialog();
    auto* log = view()->getDialogOf<BattleStrategyLogDialog>(BattleDialogTypeStrategyLog);
    ASSERT_NE(log, nullptr);
    // The log is cut at the round and step the field has reached, which here is the end of round
    // 2.
    log->prepareShow(dialog->getField()->getCurrentRound(), dialog->getField()->getCurrentStep(), rounds);
    EXPECT_EQ(log->getLines().size(), 2u + 4u + 3u) << "two headers, four steps and three";
    dialog->hideBattleLogDialog();
    stepFor(1.0);
    EXPECT_EQ(view()->getDialog(BattleDialogTypeStrategyLog), nullptr);

    BattleStrategyResultDialog* result = BattleStrategyResultDialog::create();
    ASSERT_NE(result, nullptr);
    view()->showDialog(result);
    result->prepareShow(false, 902, header.attackuid, header.resistuid, 0, header, {}, {}, {});
    stepFor(2.5);
    EXPECT_EQ(view()->getTopDialog(), result);
    EXPECT_EQ(result->getResultText(), "") << "the player fought in neither side";
}

} // namespace
} // namespace varnhelm::test
