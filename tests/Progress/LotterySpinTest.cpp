// The lottery wheel on the stepped clock: the ring and its lucky-spin counts, a slot's light for
// a direction outside the four, the free spin, the lock while a spin runs, the highlight's steps
// and intervals to the winning slot, a win that matches no slot, refused, lost (a late reply still
// played) and cut-off spins, and the chip count.

#include "Progress/ProgressFixture.h"

#include <climits>

#include "View/Progress/LotterySpinDialog.h"
#include "View/Progress/LotterySpinPossibleRewardItem.h"
#include "View/Progress/SweepLight.h"
#include "View/Widget/GeneralTitleBar.h"
#include "Core/Layout/UISoundButton.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// 16 prizes: id first + i, gid 10 + i, "<prefix><i>", count 1; slot 3 holds 12345 lucky spins.
std::string prizes(int first = 100, const char* prefix = "P") {
    // By default slot 0 has id 100 and slot 15 has id 115. Another first id and prefix give a
    // second set of prizes that can be told apart from the one on the wheel. Only slot 3 has a
    // count above 1.
    std::string out = "[";
    for (int i = 0; i < 16; ++i) {
        const bool spins = i == 3;
        out += std::string(i ? "," : "") + "{\"id\":" + std::to_string(first + i) + ",\"gid\":" +
               std::to_string(spins ? 999903 : 10 + i) + ",\"count\":" + (spins ? "12345" : "1") + ",\"name\":\"" +
               prefix + std::to_string(i) + "\"}";
    }
    return out + "]";
}

// Opens the wheel with chosen chips, cost and spins played, answers its requests and names the two
// states that the tests compare. A test taps the spin button, feeds or refuses the reply, and
// steps the clock until the wheel reaches the state it waits for.
class LotterySpin : public ProgressFixture {
protected:
    // The dialog sends two requests on opening, and both are answered here. A played count of 0
    // makes the next spin free.
    LotterySpinDialog* openWith(int chips, int cost, int played) {
        LotterySpinDialog* dialog = open<LotterySpinDialog>();
        if (!dialog) return nullptr;
        EXPECT_EQ(sent->take(),
                  (std::vector<std::string>{"Event.getTurntable", "Shop.getShopInfoByGids {\"gids\":\"999900\"}"}));
        reply("Event", "getTurntable",
              "{\"mySpinCount\":" + std::to_string(chips) + ",\"playCost\":" + std::to_string(cost) +
                  ",\"playCount\":" + std::to_string(played) + ",\"goodsList\":" + prizes() + "}");
        reply("Shop", "getShopInfoByGids", R"({"goodsList":[{"gid":999900,"id":31,"price":50}]})");
        return dialog;
    }
    // The winning id is looked up among the prizes now on the wheel, 100 to 115, while the reply's
    // own list, 200 to 215, is the next set. The reply's playCount is 1 in each call.
    void feedSpin(int winId, int chips) {
        reply("Event", "playTurntable",
              "{\"playCost\":500,\"mySpinCount\":" + std::to_string(chips) + ",\"winGoodsId\":" + std::to_string(winId) +
                  ",\"playCount\":1,\"goodsList\":" + prizes(200, "N") + "}");
    }
    // All four signs must hold together: the back key and the title's back button are off, the
    // covering panel is up and the wheel is spinning.
    static bool locked(LotterySpinDialog* dialog) {
        return !dialog->isBackable() && !dialog->getTitleBar()->getButtonBack()->isTouchEnabled() &&
               dialog->getBackPanel()->isVisible() && dialog->getState() == LotterySpinDialog::WheelSpinning;
    }
    // The reverse of locked(), with the spin button usable again as well. It is not simply
    // !locked(): while a win is shown neither of the two holds.
    static bool idleAndFree(LotterySpinDialog* dialog) {
        return dialog->isBackable() && dialog->getTitleBar()->getButtonBack()->isTouchEnabled() &&
               !dialog->getBackPanel()->isVisible() && dialog->getState() == LotterySpinDialog::WheelIdle &&
               dialog->getSpinButton()->isTouchEnabled();
    }
    // Counts the toasts whose first value is 0, the kind shown for a win, and leaves out other
    // kinds.
    int treasureToasts() const {
        int n = 0;
        for (const auto& toast : toasts) n += toast.first == 0;
        return n;
    }
};

TEST_F(LotterySpin, TheRingShowsItsPrizesAndLuckySpinsWithCommas) {
    LotterySpinDialog* dialog = openWith(20, 500, 4);
    ASSERT_NE(dialog, nullptr);
    for (int i = 0; i < 16; ++i) {
        LotterySpinPossibleRewardItem* slot = dialog->getSlot(i);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->getGood().id, 100 + i);
        // The count label is for the lucky spins only and stays hidden on the fifteen other slots.
        EXPECT_EQ(slot->getCountLabel()->isVisible(), i == 3) << i;
    }
    EXPECT_EQ(dialog->getSlot(3)->getCountLabel()->getStringValue(), "12,345");
    // Neighbouring slots are 132 apart, and the ring runs clockwise from the top left, five to a
    // side. Slot 7 is four steps right and three down: 14 + 528 = 542 and 685 - 396 = 289. Slot 15
    // ends one step below slot 0.
    EXPECT_EQ(dialog->getSlot(0)->getPosition(), engine::Point(14, 685));
    EXPECT_EQ(dialog->getSlot(7)->getPosition(), engine::Point(542, 289));
    EXPECT_EQ(dialog->getSlot(15)->getPosition(), engine::Point(14, 553));
    EXPECT_EQ(dialog->getSlot(5)->getDirection(), LotterySpinDirectionBottom);
    EXPECT_TRUE(dialog->getSlot(0)->isFocused());
    EXPECT_EQ(dialog->getCostLabel()->getStringValue(), "500");
    EXPECT_EQ(dialog->getChipLabel()->getStringValue(), "20");
    EXPECT_FALSE(SweepLight::isRunning(dialog->getLight()));
    EXPECT_FALSE(dialog->getCentralPanel()->isVisible());

    EXPECT_EQ(dialog->getChipOffer().id, 31);
    // The event carries the new chip count, which replaces both the label and the stored number.
    raise(GoodsBoughtAndUsed, {77});
    EXPECT_EQ(dialog->getChipLabel()->getStringValue(), "77");
    EXPECT_EQ(dialog->getChips(), 77);
    // The idle lights take turns.
    const int before = dialog->getSlot(0)->getLight()->getOpacity();
    stepFor(0.45);
    EXPECT_NE(dialog->getSlot(0)->getLight()->getOpacity(), before);
}

TEST_F(LotterySpin, ASlotOfADirectionOutsideTheFourLightsItsTopEdge) {
    for (int direction : {-1, 4, INT_MIN, INT_MAX}) {
        LotterySpinPossibleRewardItem* slot = LotterySpinPossibleRewardItem::create();
        ASSERT_NE(slot, nullptr);
        // The cast lets through values that are no enumerator, so the slot has to fall back to the
        // top light. Otherwise getLight() would have no image to give for the blinking.
        slot->prepareShow(static_cast<LotterySpinPossibleRewardItemDirection>(direction), 0);
        const engine::Node* top = slot->getChildByName("img_item")->getChildByName("img_bright_top");
        EXPECT_EQ(slot->getLight(), top) << "direction " << direction;
        EXPECT_TRUE(top->isVisible()) << "direction " << direction;
    }
}

TEST_F(LotterySpin, TheFreeSpinLocksTheWheelAndAWinAtPositionOneTakesSixtyFourSteps) {
    LotterySpinDialog* dialog = openWith(0, 500, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getCostLabel()->getStringValue(), "Free");
    EXPECT_TRUE(SweepLight::isRunning(dialog->getLight()));
    // There are no chips, but playCount is 0, so the cost is not checked and the wheel locks
    // before the reply is there.
    tapWidget(dialog->getSpinButton());
    EXPECT_TRUE(locked(dialog)) << "the free spin starts with no chips";
    EXPECT_FALSE(SweepLight::isRunning(dialog->getLight()));
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Event.playTurntable"});
    tapWidget(dialog->getTitleBar()->getButtonBack());
    EXPECT_EQ(topDialog(), dialog) << "no way out while it spins";

    // The Java method has to be registered before the reply, because the analytics call is made
    // while the reply is handled.
    JavaCallHelper::registerStatic(java::kCountlyUtilClass, "recordEvent", "(Ljava/lang/String;I)V",
                                   [](const JavaCall&) { return JavaValue(); });
    feedSpin(100, 3);
    const auto analytics = JavaCallHelper::callsTo("recordEvent");
    ASSERT_EQ(analytics.size(), 1u);
    EXPECT_EQ(analytics[0].args[0].asString(), "PLAY_CASINO");
    // A win in slot i takes i + 1 steps plus kTurnSteps. Slot 0 gives 64, four full turns of 16,
    // which makes kTurnSteps 63 and ends the highlight where it began.
    EXPECT_EQ(dialog->getTotalSteps(), 64);
    // While the wheel turns the label keeps the old count. The reply's 3 appears only with the
    // win, so that the number does not give the result away early.
    EXPECT_EQ(dialog->getChipLabel()->getStringValue(), "0") << "a free spin takes nothing off";
    ASSERT_TRUE(stepUntil([&] { return dialog->getState() == LotterySpinDialog::WheelShowingWin; }, 1200));
    EXPECT_EQ(dialog->getSteps(), 64);
    EXPECT_EQ(dialog->getCurrentSlot(), 0) << "four turns round the ring";
    EXPECT_TRUE(dialog->getSlot(0)->isFocused());
    EXPECT_EQ(dialog->getWonGoods().id, 100);
    ASSERT_EQ(treasureToasts(), 1);
    EXPECT_NE(toasts.back().second.find("P0 x 1"), std::string::npos) << toasts.back().second;
    EXPECT_TRUE(dialog->isBackable());
    EXPECT_EQ(dialog->getChipLabel()->getStringValue(), "3");
    // The reply already brought prizes 200 to 215, but the ring has to keep the won prize in view
    // until the win has been shown.
    EXPECT_EQ(dialog->getSlot(0)->getGood().id, 100) << "the next prizes wait for the end";
    // The win blinks faster than the idle wheel, once the idle tick has passed.
    stepFor(0.41);
    // First the tick still pending from the idle rhythm runs out. After that 0.17 seconds are
    // enough for a change.
    const int lit = dialog->getSlot(2)->getLight()->getOpacity();
    stepFor(0.17);
    EXPECT_NE(dialog->getSlot(2)->getLight()->getOpacity(), lit);

    // When the win has been shown for long enough, the wheel unlocks and the new prizes take their
    // slots.
    stepFor(2.1);
    EXPECT_TRUE(idleAndFree(dialog));
    EXPECT_EQ(dialog->getSlot(0)->getGood().id, 200);
    EXPECT_EQ(dialog->getSlot(0)->getGood().name, "N0");
}

TEST_F(LotterySpin, TheHighlightSlowsAtBothEndsOfTheSpin) {
    struct Case {
        int steps, total;
        float interval;
    };
    // The pairs sit on both sides of each change. The start goes by steps done: up to 5 slow, up
    // to 10 middling, then fast. The end goes by steps left: at 54 of 64 ten are left and it is
    // still fast, at 55 nine are left, and at 60 four are left and it is slow. With a total of 79
    // the same change falls between 69 and 70, so the end depends on what is left, not on a fixed
    // step.
    for (const Case& c : {Case{1, 64, 0.12f}, Case{5, 64, 0.12f}, Case{6, 64, 0.07f}, Case{10, 64, 0.07f},
                          Case{11, 64, 0.03f}, Case{54, 64, 0.03f}, Case{55, 64, 0.07f}, Case{59, 64, 0.07f},
                          Case{60, 64, 0.12f}, Case{63, 64, 0.12f}, Case{69, 79, 0.03f}, Case{70, 79, 0.07f}})
        EXPECT_FLOAT_EQ(LotterySpinDialog::stepInterval(c.steps, c.total), c.interval) << c.steps << "/" << c.total;
}

TEST_F(LotterySpin, APaidSpinShowsTheOldCountLessFiveThousandAndAMissWinsNothing) {
    LotterySpinDialog* dialog = openWith(9000, 500, 2);
    ASSERT_NE(dialog, nullptr);
    tapWidget(dialog->getSpinButton());
    EXPECT_TRUE(locked(dialog));
    feedSpin(999, 8500);
    // During the spin the label shows 9000 - 5000 = 4000, whatever the cost of 500. The reply's
    // 8500 takes its place when the wheel stops.
    EXPECT_EQ(dialog->getChipLabel()->getStringValue(), "4000");
    // Id 999 is in no slot, so the wheel runs as if to the last one: 16 + 63 = 79 steps, which end
    // on slot 15 because 79 is 4 * 16 + 15.
    EXPECT_EQ(dialog->getTotalSteps(), 79);
    EXPECT_FALSE(dialog->hasWonGoods());
    // The central panel follows the highlight, with the lucky spins' count when it passes slot 3.
    ASSERT_TRUE(stepUntil([&] { return dialog->getCurrentSlot() == 3; }, 300));
    EXPECT_TRUE(dialog->getCentralPanel()->isVisible());
    EXPECT_TRUE(dialog->getCentralCount()->isVisible());
    EXPECT_EQ(dialog->getCentralCount()->getStringValue(), "12,345");
    ASSERT_TRUE(stepUntil([&] { return dialog->getState() == LotterySpinDialog::WheelShowingWin; }, 1200));
    EXPECT_EQ(dialog->getCurrentSlot(), 15);
    EXPECT_EQ(treasureToasts(), 0) << "no slot won, nothing toasted";
    EXPECT_EQ(dialog->getChipLabel()->getStringValue(), "8500");
}

TEST_F(LotterySpin, TooFewChipsSendsTheSpinWithoutLockingAndTheRefusalGivesTheButtonBack) {
    LotterySpinDialog* dialog = openWith(100, 500, 3);
    ASSERT_NE(dialog, nullptr);
    // After three plays the spin is no longer free, and 100 chips do not cover 500. The request
    // still goes out and the server decides, so only the button is held back, against a second
    // tap.
    tapWidget(dialog->getSpinButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Event.playTurntable"});
    EXPECT_TRUE(dialog->isBackable());
    EXPECT_FALSE(dialog->getBackPanel()->isVisible());
    EXPECT_EQ(dialog->getState(), LotterySpinDialog::WheelIdle);
    EXPECT_FALSE(dialog->getSpinButton()->isTouchEnabled());
    // The refusal has to enable the button again, or the player could not spin any more.
    refuse("Event", "playTurntable");
    EXPECT_TRUE(idleAndFree(dialog));
}

TEST_F(LotterySpin, ALostReplyOrAClosedConnectionEndsTheSpinAsRefused) {
    LotterySpinDialog* dialog = openWith(1000, 500, 0);
    ASSERT_NE(dialog, nullptr);
    tapWidget(dialog->getSpinButton());
    ASSERT_TRUE(locked(dialog));
    // The limit lies between 19.5 and 20.1 seconds after the tap. Just before it the wheel is
    // still locked, just after it the spin is given back.
    stepFor(19.5);
    EXPECT_TRUE(locked(dialog)) << "the reply may still come";
    stepFor(0.6);
    EXPECT_TRUE(idleAndFree(dialog));
    // The spin was given back, but the server may have played it, so its late reply still turns
    // the wheel and shows the win.
    feedSpin(100, 3000);
    EXPECT_EQ(dialog->getState(), LotterySpinDialog::WheelSpinning) << "a reply after the limit is played as any other";
    ASSERT_TRUE(stepUntil([&] { return idleAndFree(dialog); }, 2400));

    // The late reply left 3000 chips, enough for the 500 of a paid spin, so this tap locks the
    // wheel again. A closed connection then frees it at once, without waiting for the time limit.
    tapWidget(dialog->getSpinButton());
    ASSERT_TRUE(locked(dialog));
    raise(NetClosed, {});
    EXPECT_TRUE(idleAndFree(dialog));
}

TEST_F(LotterySpin, AReplyAfterTheGiveBackTurnsTheWheelWithTheLocksOfAnOnTimeOne) {
    LotterySpinDialog* dialog = openWith(1000, 500, 2);
    ASSERT_NE(dialog, nullptr);
    tapWidget(dialog->getSpinButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Event.playTurntable"});
    stepFor(20.1);
    ASSERT_TRUE(idleAndFree(dialog));
    // A spin counts as played only when its reply comes.
    EXPECT_EQ(dialog->getPlayCount(), 2) << "the spin given back does not count";

    // Nothing was locked when this reply came, so handling it has to set the locks itself. They
    // cannot be left to the tap alone.
    feedSpin(105, 500);
    EXPECT_TRUE(locked(dialog));
    EXPECT_FALSE(dialog->getSpinButton()->isTouchEnabled());
    stepFor(0.5);
    // The spin button, the title's back button and the back key are each tried while the wheel
    // turns. None may send a request or close the dialog.
    tapWidget(dialog->getSpinButton());
    tapWidget(dialog->getTitleBar()->getButtonBack());
    back();
    EXPECT_TRUE(sent->take().empty()) << "no second spin while the first one turns";
    EXPECT_EQ(topDialog(), dialog) << "no way out while it spins";
    ASSERT_TRUE(stepUntil([&] { return dialog->getState() == LotterySpinDialog::WheelShowingWin; }, 1200));
    // Id 105 is slot 5, so the wheel takes 6 steps plus kTurnSteps, 69 in all, and 69 is 4 * 16 +
    // 5.
    EXPECT_EQ(dialog->getSteps(), 6 + LotterySpinDialog::kTurnSteps);
    EXPECT_EQ(treasureToasts(), 1);
    // One more than the 2 before the spin, although the reply says playCount 1: the dialog keeps
    // this count itself.
    EXPECT_EQ(dialog->getPlayCount(), 3);
    ASSERT_TRUE(stepUntil([&] { return idleAndFree(dialog); }, 600));
    EXPECT_EQ(topDialog(), dialog);
}

TEST_F(LotterySpin, AFreeSpinGivenBackIsStillFreeWhenTriedAgain) {
    LotterySpinDialog* dialog = openWith(0, 500, 0);
    ASSERT_NE(dialog, nullptr);
    tapWidget(dialog->getSpinButton());
    stepFor(20.1);
    ASSERT_TRUE(idleAndFree(dialog));
    // The count must still be 0 here. Had the lost spin been counted, the next one would cost 500
    // and could not start without chips.
    EXPECT_EQ(dialog->getPlayCount(), 0);
    EXPECT_EQ(dialog->getCostLabel()->getStringValue(), "Free");
    EXPECT_TRUE(SweepLight::isRunning(dialog->getLight()));
    tapWidget(dialog->getSpinButton());
    EXPECT_TRUE(locked(dialog)) << "free again, so it starts with no chips";
    // Two entries, because the requests were not taken after the first tap.
    EXPECT_EQ(sent->take(), (std::vector<std::string>{"Event.playTurntable", "Event.playTurntable"}));
    feedSpin(100, 3);
    EXPECT_EQ(dialog->getChipLabel()->getStringValue(), "0") << "a free spin takes nothing off";
    // Only one of the two requests is answered, so there is one win, one toast and one spin
    // counted.
    ASSERT_TRUE(stepUntil([&] { return dialog->getState() == LotterySpinDialog::WheelShowingWin; }, 1200));
    EXPECT_EQ(treasureToasts(), 1);
    EXPECT_EQ(dialog->getPlayCount(), 1);
}

} // namespace
} // namespace varnhelm::test
