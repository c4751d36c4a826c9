// Each progress screen fed its full reply from the fixture file through the real pipeline.

#include "Model/DataManager.h"
#include "Progress/ProgressFixture.h"
#include "View/Progress/LotterySpinDialog.h"
#include "View/Progress/LotterySpinPossibleRewardItem.h"
#include "View/Progress/MainInfoDialog.h"
#include "View/Progress/NobilityDialog.h"
#include "View/Progress/OnlineRewardDialog.h"
#include "View/Progress/SignDialog.h"
#include "common/ReplyFeeder.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

constexpr const char* kReplies = "progress/progress_replies.json";

using ProgressReplies = ProgressFixture;

// The screens share one test and one store, so each is closed before the next one opens and its
// pointer is not used after that. A dialog is opened before its reply is fed, since it has to be
// there to take it.
TEST_F(ProgressReplies, EachScreenReadsItsFixtureReply) {
    NobilityDialog* nobility = open<NobilityDialog>();
    ASSERT_NE(nobility, nullptr);
    feedFixture(kReplies, "getNobilityInfo");
    EXPECT_EQ(nobility->getRealRank().id, 5);
    EXPECT_TRUE(nobility->isCountdownRunning());
    EXPECT_EQ(nobility->getCurrentRewards().size(), 3u);
    EXPECT_EQ(nobility->getNeedList()->getItems().size(), 1u);
    view()->removeAllDialogs();
    step();

    SignDialog* sign = open<SignDialog>();
    ASSERT_NE(sign, nullptr);
    feedFixture(kReplies, "getSignInfo");
    EXPECT_EQ(sign->getSelectedStage(), 2);
    // The same width SignDialogTest expects for ten signs: three of the seven days between stages
    // 7 and 14 add 3/7 of 46 to 211, about 230.71.
    EXPECT_NEAR(sign->getBar()->getSize().width, 211 + 3.0 / 7 * 46, 0.01);
    view()->removeAllDialogs();
    step();

    OnlineRewardDialog* online = open<OnlineRewardDialog>();
    ASSERT_NE(online, nullptr);
    feedFixture(kReplies, "getOnlineRewardInfo");
    EXPECT_EQ(online->getShownItemCount(), 5);
    EXPECT_FLOAT_EQ(online->getItemBox()->getInnerContainerSize().width, 630.f);
    view()->removeAllDialogs();
    step();

    LotterySpinDialog* lottery = open<LotterySpinDialog>();
    ASSERT_NE(lottery, nullptr);
    feedFixture(kReplies, "getTurntable");
    EXPECT_EQ(lottery->getSlot(15)->getGood().id, 115);
    // Slot 15 must hold the good with id 115, and the count is shown with a comma between
    // thousands.
    EXPECT_EQ(lottery->getSlot(3)->getCountLabel()->getStringValue(), "12,345");
    view()->removeAllDialogs();
    step();

    // The state belongs to the user in the store, not to the reply fed below, so it is set before
    // the dialog opens.
    DataManager::getInstance()->getUser()->state = 2;
    MainInfoDialog* profile = open<MainInfoDialog>();
    ASSERT_NE(profile, nullptr);
    feedFixture(kReplies, "getMianzhanpaiBuffer");
    // The value is above 2147483647, so a time cut to a signed 32-bit integer on its way would
    // fail here.
    EXPECT_EQ(profile->getProtectEndTime(), 4102444800LL);
}

} // namespace
} // namespace varnhelm::test
