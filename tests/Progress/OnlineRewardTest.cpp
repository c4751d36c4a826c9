// The online reward: the count-down in hours, minutes and seconds, the claim lighting up at
// zero, the tiles of the next gift (goods first) in a box of at least 500 points, the last gift,
// steps outside the list, and claims whose gains are told only by the server's reply.

#include "Progress/ProgressFixture.h"
#include "View/Progress/OnlineRewardDialog.h"
#include "View/Progress/RewardItem.h"
#include "View/Progress/SweepLight.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// One gift with goods gid 10 + i (count i + 2, "G<i>") and resources of types 1 + i (count 100 × (i + 1)).
std::string gift(int goods, int resources) {
    // For example, gift(2, 1) holds G0 (gid 10, x2), G1 (gid 11, x3) and 100 of resource type 1.
    // Counts of goods stay small and those of resources start at 100, so a tile's count tells
    // which kind it shows.
    std::string out = "{\"needOnlineTime\":60,\"goodsList\":[";
    for (int i = 0; i < goods; ++i)
        out += std::string(i ? "," : "") + "{\"gid\":" + std::to_string(10 + i) + ",\"count\":" + std::to_string(i + 2) +
               ",\"name\":\"G" + std::to_string(i) + "\"}";
    out += "],\"resList\":[";
    for (int i = 0; i < resources; ++i)
        out += std::string(i ? "," : "") + "{\"type\":" + std::to_string(1 + i) + ",\"count\":" +
               std::to_string(100 * (i + 1)) + "}";
    return out + "]}";
}

class OnlineReward : public ProgressFixture {
protected:
    // Opens the dialog and answers its first request. The step is the index of the next gift in
    // the list, and fromNow is the seconds until it can be claimed; zero or less means the time
    // has already come.
    OnlineRewardDialog* openWith(int step, long long fromNow, const std::vector<std::string>& gifts) {
        OnlineRewardDialog* dialog = open<OnlineRewardDialog>();
        if (!dialog) return nullptr;
        EXPECT_EQ(sent->take(), std::vector<std::string>{"Event.getOnlineRewardInfo"});
        feedInfo(step, fromNow, gifts);
        return dialog;
    }
    // Answers the dialog's latest request for the list, so it also serves after a claim, when the
    // dialog has asked again.
    void feedInfo(int step, long long fromNow, const std::vector<std::string>& gifts) {
        std::string list;
        for (const std::string& g : gifts) list += (list.empty() ? "" : ",") + g;
        reply("Event", "getOnlineRewardInfo",
              "{\"step\":" + std::to_string(step) + ",\"nextOnlineRewardTime\":" + std::to_string(second() + fromNow) +
                  ",\"onlineRewardInfoList\":[" + list + "]}");
    }
    // Reads the tiles in order by their tags, which run from 1 to the shown count. A missing tile
    // is left out, so the list comes back shorter and the comparison fails.
    static std::vector<std::string> tileCounts(OnlineRewardDialog* dialog) {
        std::vector<std::string> counts;
        for (int k = 1; k <= dialog->getShownItemCount(); ++k)
            if (auto* tile = dynamic_cast<RewardItem*>(dialog->getItemBox()->getChildByTag(k)))
                counts.push_back(tile->getCount()->getStringValue());
        return counts;
    }
    // Counts the toasts of kind 0, the kind that tells a claim's gains. Other toasts don't disturb
    // the tests.
    int treasureToasts() const {
        int n = 0;
        for (const auto& toast : toasts) n += toast.first == 0;
        return n;
    }
};

TEST_F(OnlineReward, TheCountDownRunsToTheClaim) {
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds, hence 01:02:05.
    OnlineRewardDialog* dialog = openWith(0, 3725, {gift(1, 0)});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTimeLabel()->getStringValue(), "01:02:05");
    EXPECT_FALSE(dialog->getClaimButton()->isTouchEnabled());
    stepFor(1.0);
    EXPECT_EQ(dialog->getTimeLabel()->getStringValue(), "01:02:04");
    EXPECT_TRUE(dialog->getGiftOff()->isVisible());
    EXPECT_FALSE(dialog->getGiftOn()->isVisible());

    // A second reply moves the end to two seconds from now. It has to replace the running
    // count-down, or the claim would stay more than an hour away.
    dialog->onResponse(false, reply("Event", "getOnlineRewardInfo",
                                    "{\"step\":0,\"nextOnlineRewardTime\":" + std::to_string(second() + 2) +
                                        ",\"onlineRewardInfoList\":[" + gift(1, 0) + "]}"));
    // Slightly more than two seconds, so that the count-down surely passes zero.
    stepFor(2.05);
    EXPECT_EQ(dialog->getRemaining(), 0);
    EXPECT_EQ(dialog->getTimeLabel()->getStringValue(), "00:00:00");
    EXPECT_TRUE(dialog->getClaimButton()->isTouchEnabled());
    EXPECT_TRUE(dialog->getGiftOn()->isVisible());
    EXPECT_FALSE(dialog->getGiftOff()->isVisible());
    EXPECT_TRUE(SweepLight::isRunning(dialog->getLight()));
}

TEST_F(OnlineReward, TilesShowGoodsFirstInABoxOfAtLeastFiveHundred) {
    struct Case {
        int goods, resources;
        std::vector<std::string> counts;
        float width;
    };
    // Two goods and three resources give five tiles in a box 630 wide. A single tile of either
    // kind needs far less, and there the minimum of 500 shows.
    for (const Case& c : {Case{2, 3, {"x2", "x3", "x100", "x200", "x300"}, 630}, Case{1, 0, {"x2"}, 500},
                          Case{0, 1, {"x100"}, 500}}) {
        OnlineRewardDialog* dialog = openWith(0, 60, {gift(c.goods, c.resources)});
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(tileCounts(dialog), c.counts);
        EXPECT_FLOAT_EQ(dialog->getItemBox()->getInnerContainerSize().width, c.width);
        if (auto* last = dynamic_cast<RewardItem*>(dialog->getItemBox()->getChildByTag(dialog->getShownItemCount()))) {
            // Tiles start at 15 and stand 125 apart: the fifth is at 15 + 4 × 125 = 515, a lone
            // one at 15.
            EXPECT_EQ(last->getPosition(), engine::Point(15 + 125.f * (dialog->getShownItemCount() - 1), 20));
        }
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(OnlineReward, AStepOutsideTheGiftsMeansAllTaken) {
    // With two gifts only steps 0 and 1 are valid. 2 is the first past the end, and any negative
    // number counts the same as -1.
    for (int step : {-1, 2, -7}) {
        // The time passed 30 seconds ago, which would light the button if a gift were left.
        OnlineRewardDialog* dialog = openWith(step, -30, {gift(1, 1), gift(2, 0)});
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getStep(), OnlineRewardDialog::kAllTaken) << step;
        EXPECT_EQ(dialog->getShownItemCount(), 0) << step;
        EXPECT_EQ(dialog->getItemBox()->getChildByTag(1), nullptr) << step;
        EXPECT_FALSE(dialog->getClaimButton()->isTouchEnabled()) << "a passed time lights nothing";
        EXPECT_EQ(dialog->getTimeLabel()->getStringValue(), "00:00:00");
        view()->removeAllDialogs();
        // The loop variable hides the fixture's step(), so the call has to name the class.
        ProgressFixture::step();
    }
}

TEST_F(OnlineReward, EachClaimTellsItsGainsOnTheReplyAndTheListKeepsTheReplysLength) {
    EventRecorder events(bus());
    events.listen({OnlineRewardTaken});
    // Nothing to wait for, so the first gift can be claimed at once. The three gifts differ in
    // their tiles, which lets the checks tell them apart.
    OnlineRewardDialog* dialog = openWith(0, 0, {gift(1, 1), gift(2, 0), gift(0, 2)});
    ASSERT_NE(dialog, nullptr);
    for (int claim = 1; claim <= 2; ++claim) {
        ASSERT_TRUE(dialog->getClaimButton()->isTouchEnabled()) << claim;
        tapWidget(dialog->getClaimButton());
        // The button goes dead with the tap, not with the reply, so a second tap can't send the
        // same claim twice.
        EXPECT_FALSE(dialog->getClaimButton()->isTouchEnabled());
        EXPECT_EQ(sent->take(), std::vector<std::string>{"Event.getOnlineReward {\"cityId\":205030}"});
        EXPECT_EQ(treasureToasts(), claim - 1) << "nothing told before the reply";
        // The reply carries only the next step and its time. What was gained comes from the gift
        // the dialog already holds.
        reply("Event", "getOnlineReward", "{\"step\":" + std::to_string(claim) + ",\"nextOnlineRewardTime\":0}");
        EXPECT_EQ(treasureToasts(), claim);
        EXPECT_EQ(sent->count("Event.getOnlineRewardInfo"), 1) << "the next gift asked for";
        sent->take();
        // The list is sent whole each time, taken gifts included, so it must stay at three while
        // the step moves on.
        feedInfo(claim, 0, {gift(1, 1), gift(2, 0), gift(0, 2)});
        EXPECT_EQ(dialog->getGifts().size(), 3u) << claim;
    }
    EXPECT_NE(toasts.front().second.find("G0"), std::string::npos) << toasts.front().second;
    // After two claims the step is 2, the third gift, which holds resources only.
    EXPECT_EQ(tileCounts(dialog), (std::vector<std::string>{"x100", "x200"}));
    EXPECT_EQ(events.take(), (std::vector<std::string>{"OnlineRewardTaken()", "OnlineRewardTaken()"}));

    tapWidget(dialog->getClaimButton());
    // Step -1 says that was the last gift: the closing label takes the place of the time, and no
    // further list is asked for.
    reply("Event", "getOnlineReward", "{\"step\":-1,\"nextOnlineRewardTime\":0}");
    EXPECT_TRUE(dialog->getOverLabel()->isVisible());
    EXPECT_FALSE(dialog->getTimeLabel()->isVisible());
    EXPECT_FALSE(dialog->getClaimButton()->isTouchEnabled());
    EXPECT_EQ(sent->count("Event.getOnlineRewardInfo"), 0);
}

TEST_F(OnlineReward, ARefusedOrUnansweredClaimToldNothingAndCanBeTriedAgain) {
    OnlineRewardDialog* dialog = openWith(0, 0, {gift(2, 1)});
    ASSERT_NE(dialog, nullptr);
    tapWidget(dialog->getClaimButton());
    // A refusal must undo what the tap did: the button and its light come back, the step stays at
    // 0, and no gain is told.
    refuse("Event", "getOnlineReward");
    EXPECT_EQ(treasureToasts(), 0);
    EXPECT_TRUE(dialog->getClaimButton()->isTouchEnabled());
    EXPECT_TRUE(SweepLight::isRunning(dialog->getLight()));
    EXPECT_EQ(dialog->getStep(), 0);

    // A claim the server never answers gives the button back with the time-out.
    tapWidget(dialog->getClaimButton());
    EXPECT_FALSE(dialog->getClaimButton()->isTouchEnabled());
    // Longer than the request's time-out. Without it, a lost reply would leave the button dead for
    // as long as the dialog is open.
    stepFor(21.0);
    EXPECT_TRUE(dialog->getClaimButton()->isTouchEnabled());
    EXPECT_EQ(treasureToasts(), 0);
}

} // namespace
} // namespace varnhelm::test
