// The daily sign-in: the calendar's circles and today marker by sign count, day places, the stage
// thresholds with the progress bar and boxes, signing, claiming (toast on the reply), the cycle's
// restart, and stage tables that never read or write past their ends.

#include "Progress/ProgressFixture.h"
#include "Service/LogicMessageController.h"
#include "View/Progress/RewardItem.h"
#include "View/Progress/SignDialog.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using SignDialogTest = ProgressFixture;

// One stage goods of a sign count.
std::string stageGoods(int signCount, int gid, int count, const std::string& name) {
    // The name is pasted in without escaping, so it must hold no quotes or backslashes. For
    // example, (3, 10, 2, "Axe") gives {"signCount":3,"gid":10,"count":2,"name":"Axe"}.
    return "{\"signCount\":" + std::to_string(signCount) + ",\"gid\":" + std::to_string(gid) +
           ",\"count\":" + std::to_string(count) + ",\"name\":\"" + name + "\"}";
}

// Stages 3, 7, 14, 21 and 25; stage 14 has two goods.
const std::string kStages = "[" + stageGoods(3, 10, 2, "Axe") + "," + stageGoods(7, 11, 1, "Bow") + "," +
                            stageGoods(14, 12, 5, "Cap") + "," + stageGoods(14, 13, 1, "Dart") + "," +
                            stageGoods(21, 14, 1, "Egg") + "," + stageGoods(25, 15, 9, "Fan") + "]";

// Writes the days as the reply's list of claimed rewards: {3, 7} becomes [{"days":3},{"days":7}]
// and no days become an empty list.
std::string claimed(const std::vector<int>& days) {
    std::string out = "[";
    for (size_t i = 0; i < days.size(); ++i) out += (i ? ",{\"days\":" : "{\"days\":") + std::to_string(days[i]) + "}";
    return out + "]";
}

// Opens the dialog in a chosen state by feeding it one getSignInfo reply, so each test starts from
// a sign count, a signed-today flag, a stage table and the days already claimed.
class Sign : public SignDialogTest {
protected:
    // Taking the recorded requests proves that opening asks for the sign info and nothing else,
    // and it also empties the record, so later checks see only what the test itself caused. A
    // dialog that could not be made comes back as null, which callers must assert on before use.
    SignDialog* openWith(int count, bool signedToday, const std::string& stages = kStages,
                         const std::vector<int>& claimedDays = {}) {
        SignDialog* dialog = open<SignDialog>();
        if (!dialog) return nullptr;
        EXPECT_EQ(sent->take(), std::vector<std::string>{"Event.getSignInfo"});
        feedInfo(count, signedToday, stages, claimedDays);
        return dialog;
    }
    void feedInfo(int count, bool signedToday, const std::string& stages, const std::vector<int>& claimedDays) {
        reply("Event", "getSignInfo",
              "{\"userSignInfo\":{\"uid\":501,\"signCount\":" + std::to_string(count) +
                  ",\"todayIsSign\":" + (signedToday ? "true" : "false") + "},\"countRewardList\":" + stages +
                  ",\"userRewardList\":" + claimed(claimedDays) + "}");
    }
    // Counts the visible calendar children tagged 1 to 25. A day without a child counts as not
    // circled, because the null check comes before the visibility call.
    static int circles(SignDialog* dialog) {
        int n = 0;
        for (int day = 1; day <= 25; ++day) {
            engine::Node* circle = dialog->getCalendar()->getChildByTag(day);
            n += circle && circle->isVisible();
        }
        return n;
    }
};

TEST_F(Sign, CountsPlaceTheCirclesTheTodayMarkerAndTheSignButton) {
    struct Case {
        int count;
        bool signedToday;
        int markerDay; // 0: no marker
        bool signable;
    };
    // With no signs, day 1 is marked and can be signed. With 24 signs and today's among them, the
    // marker stays on day 24 and the button is off. With 25 the cycle is full, so there is no day
    // to mark or sign even though today is unsigned.
    for (const Case& c : {Case{0, false, 1, true}, Case{24, true, 24, false}, Case{25, false, 0, false}}) {
        SignDialog* dialog = openWith(c.count, c.signedToday);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(circles(dialog), c.count) << c.count;
        EXPECT_EQ(dialog->getTodayMarker()->isVisible(), c.markerDay != 0) << c.count;
        if (c.markerDay) {
            EXPECT_EQ(dialog->getTodayMarker()->getPosition(), SignDialog::dayPosition(c.markerDay));
        }
        EXPECT_EQ(dialog->getSignButton()->isTouchEnabled(), c.signable) << c.count;
        EXPECT_EQ(dialog->getTotalLabel()->getStringValue(), std::to_string(c.count));
        // The glow is animated, so time has to pass before the brightness can rise above 1.2; a
        // button that cannot be used must still be at exactly 1.
        stepFor(0.5);
        const float brightness = dialog->getSignButton()->getVirtualRenderer()->getBrightness();
        if (c.signable)
            EXPECT_GT(brightness, 1.2f) << "the sign button glows";
        else
            EXPECT_FLOAT_EQ(brightness, 1.f) << c.count;
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(Sign, DaysSitInSevenColumnsFromTheTop) {
    struct Case {
        int day;
        float x, y;
    };
    // Columns are 85 apart and rows 70 apart, starting at (-253, 80). Day 25 has 24 days before
    // it, so it falls in column 3 of row 3, both counted from 0: x is -253 + 3 * 85 = 2 and y is
    // 80 - 3 * 70 = -130.
    for (const Case& c : {Case{1, -253, 80}, Case{7, 257, 80}, Case{8, -253, 10}, Case{25, 2, -130}})
        EXPECT_EQ(SignDialog::dayPosition(c.day), engine::Point(c.x, c.y)) << c.day;
}

TEST_F(Sign, TheBarAndBoxesFollowTheStagesAndTheFirstUnclaimedIsChosen) {
    SignDialog* dialog = openWith(10, true, kStages, {3, 7});
    ASSERT_NE(dialog, nullptr);
    // Stages count from 1 while the vector counts from 0. Six goods make five stages, because the
    // two adjacent goods of 14 days share one.
    for (int stage = 1; stage <= 5; ++stage)
        EXPECT_EQ(dialog->getThreshold(stage), (std::vector<int>{3, 7, 14, 21, 25})[stage - 1]);
    // Ten signs are three days into the seven between stages 7 and 14, so the bar gets 3/7 of that
    // 46 wide stretch on top of the 211 that stage 7 stands at.
    EXPECT_NEAR(dialog->getBar()->getSize().width, 211 + 3.0 / 7 * 46, 0.01);
    // Stages 1 and 2 are claimed, so stage 3 is chosen although its 14 days are not reached; being
    // chosen does not make a stage claimable.
    EXPECT_EQ(dialog->getSelectedStage(), 3);
    EXPECT_EQ(dialog->getStageBox(1)->getNormalFile(), SignDialog::kBoxAlready);
    EXPECT_EQ(dialog->getStageBox(2)->getNormalFile(), SignDialog::kBoxAlready);
    EXPECT_FALSE(dialog->getClaimButton()->isTouchEnabled()) << "14 days are not reached";
    EXPECT_EQ(dialog->getClaimButton()->getTitleText(), "Take");
    EXPECT_EQ(dialog->getShownRewards(), (std::vector<std::pair<std::string, int>>{{"Cap", 5}, {"Dart", 1}}));
    auto* second = dynamic_cast<RewardItem*>(dialog->getRewardBox()->getChildByTag(2));
    ASSERT_NE(second, nullptr);
    // Tiles are tagged from 1 and the second starts 155 to the right, level with the first.
    EXPECT_EQ(second->getPosition(), engine::Point(155, 0));
    EXPECT_EQ(second->getCount()->getStringValue(), "x1");
    EXPECT_FLOAT_EQ(dialog->getRewardBox()->getInnerContainerSize().width, 570.f);

    // Stage 1 has a single good, so a tile still tagged 2 would be a leftover from stage 3.
    tapWidget(dialog->getStageBox(1));
    EXPECT_EQ(dialog->getSelectedStage(), 1);
    EXPECT_EQ(dialog->getClaimButton()->getTitleText(), "Taken");
    EXPECT_EQ(dialog->getRewardBox()->getChildByTag(2), nullptr) << "the earlier tiles went";

    view()->removeAllDialogs();
    step();
    dialog = openWith(25, true, kStages, {3, 7, 14, 21, 25});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getSelectedStage(), 5) << "all claimed: the last stage";
    EXPECT_EQ(dialog->getClaimButton()->getTitleText(), "Taken");
    EXPECT_FALSE(dialog->getClaimButton()->isTouchEnabled());
    EXPECT_FLOAT_EQ(dialog->getBar()->getSize().width, 598.f);
}

TEST_F(Sign, SigningCirclesTheDayAndTellsTheTopBar) {
    // Listening starts before the dialog opens, so the single event expected at the end also shows
    // that opening and loading raise none.
    EventRecorder events(bus());
    events.listen({SignRewardTaken});
    SignDialog* dialog = openWith(2, false);
    ASSERT_NE(dialog, nullptr);
    tapWidget(dialog->getSignButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Event.signToday {\"diff\":0}"});
    // The reply carries no new count, so the dialog itself has to go from 2 to 3, and with that it
    // reaches the first threshold of 3 days.
    reply("Event", "signToday", "{\"retCode\":0}");
    EXPECT_EQ(dialog->getSignCount(), 3);
    EXPECT_TRUE(dialog->isSignedToday());
    EXPECT_EQ(circles(dialog), 3);
    EXPECT_FALSE(dialog->getSignButton()->isTouchEnabled());
    EXPECT_EQ(dialog->getTotalLabel()->getStringValue(), "3");
    EXPECT_TRUE(dialog->getClaimButton()->isTouchEnabled()) << "three days reach the first stage";
    EXPECT_EQ(events.take(), std::vector<std::string>{"SignRewardTaken()"});
}

TEST_F(Sign, AClaimToastsOnItsReplyAndARefusalLeavesItToTryAgain) {
    SignDialog* dialog = openWith(10, true);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->getSelectedStage(), 1);
    EXPECT_TRUE(dialog->getClaimButton()->isTouchEnabled());
    tapWidget(dialog->getClaimButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Event.getSignCountReward {\"signCount\":3}"});
    refuse("Event", "getSignCountReward");
    EXPECT_TRUE(dialog->getClaimButton()->isTouchEnabled());
    EXPECT_FALSE(dialog->isStageClaimed(1));
    // Toasts of type 0 are the ones that tell gains, as the check after the granted claim shows;
    // the refusal may show toasts of other types.
    for (const auto& toast : toasts) EXPECT_NE(toast.first, 0) << "no gains before the reply";

    tapWidget(dialog->getClaimButton());
    // The reply's goods list is empty, yet the toast names the axe, so its text comes from the
    // stage's goods in the earlier info reply. The separator after the last good stays in the
    // text.
    reply("Event", "getSignCountReward", "{\"userReward\":{\"days\":3},\"goodsList\":[]}");
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), std::make_pair(0, std::string("Signed gifts: Axex2,  ")));
    EXPECT_TRUE(dialog->isStageClaimed(1));
    EXPECT_TRUE(dialog->isCountClaimed(3));
    // With stage 1 claimed, the choice moves on to the first stage still unclaimed.
    EXPECT_EQ(dialog->getSelectedStage(), 2);
}

TEST_F(Sign, ClaimingTheLastBoxOfAFullCycleStartsTheNext) {
    SignDialog* dialog = openWith(25, false, kStages, {3, 7, 14, 21});
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->getSelectedStage(), 5);
    sent->take();
    tapWidget(dialog->getClaimButton());
    // Day 25 is the last of the five claims, so the dialog empties the calendar and the boxes by
    // itself: no new info reply is fed before the checks below. It does ask for fresh info, which
    // is the second request expected.
    reply("Event", "getSignCountReward", "{\"userReward\":{\"days\":25},\"goodsList\":[]}");
    EXPECT_EQ(circles(dialog), 0);
    EXPECT_TRUE(dialog->getSignButton()->isTouchEnabled()) << "not signed today: the new cycle's first day";
    EXPECT_EQ(dialog->getTodayMarker()->getPosition(), SignDialog::dayPosition(1));
    for (int stage = 1; stage <= 5; ++stage) {
        EXPECT_FALSE(dialog->isStageClaimed(stage));
        EXPECT_EQ(dialog->getStageBox(stage)->getNormalFile(), SignDialog::kBoxUnreached);
    }
    EXPECT_EQ(sent->take(), (std::vector<std::string>{"Event.getSignCountReward {\"signCount\":25}", "Event.getSignInfo"}));
    stepFor(0.5);
    EXPECT_GT(dialog->getSignButton()->getVirtualRenderer()->getBrightness(), 1.2f);
}

TEST_F(Sign, CountsOutsideTheTablesAndASixthStageAreLeftOut) {
    // Counts 3, 7, 3 make three stages; 45 and 0 do not fit; a sixth distinct count is one too many.
    const std::string stages = "[" + stageGoods(3, 10, 1, "A") + "," + stageGoods(7, 11, 1, "B") + "," +
                               stageGoods(3, 12, 1, "C") + "," + stageGoods(45, 13, 1, "D") + "," +
                               stageGoods(10, 14, 1, "E") + "," + stageGoods(12, 15, 1, "F") + "," +
                               stageGoods(14, 16, 1, "G") + "," + stageGoods(-2, 17, 1, "H") + "]";
    // Read in order, 3, 7 and the second 3 fill stages 1 to 3, as equal counts are joined only
    // when adjacent; 45 is skipped, 10 and 12 fill stages 4 and 5, 14 finds no place left and -2
    // is skipped. Of the claimed days only 12 matches a stage, the fifth.
    SignDialog* dialog = openWith(39, false, stages, {50, -1, 0, 12});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ((std::vector<int>{dialog->getThreshold(1), dialog->getThreshold(2), dialog->getThreshold(3),
                                dialog->getThreshold(4), dialog->getThreshold(5), dialog->getThreshold(6)}),
              (std::vector<int>{3, 7, 3, 10, 12, 40}));
    EXPECT_TRUE(dialog->isStageClaimed(5));
    EXPECT_FALSE(dialog->isCountClaimed(50));
    EXPECT_EQ(circles(dialog), 25) << "the calendar holds one cycle";
    EXPECT_EQ(dialog->getSelectedStage(), 1);
    // Goods are looked up by the stage's day count, so the two separate stages of 3 days both own
    // A and C.
    EXPECT_EQ(dialog->getShownRewards(), (std::vector<std::pair<std::string, int>>{{"A", 1}, {"C", 1}}));
    // Asking beyond the tables answers 0 or null rather than reading past their ends.
    EXPECT_EQ(dialog->getThreshold(7), 0);
    EXPECT_EQ(dialog->getStageBox(6), nullptr);
}

} // namespace
} // namespace varnhelm::test
