// The newcomer targets: the done rule and progress, rows opened one at a time, the reward box
// bright, dim or untouchable, the goods popup as claim or preview, the gain toast after the
// granted claim only, and a refused claim letting the player try again.

#include "Core/Dialog/BaseDialog.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Model/DataManager.h"
#include "Progress/TaskFixture.h"
#include "View/Progress/TargetDialog.h"
#include "View/Progress/TargetItem.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "common/ReplyFeeder.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using engine::ui::TouchEventType;

// Stands in for the goods-received popup where that is not registered: keeps what it was opened with.
class GoodsPopupProbe : public BaseDialog {
public:
    ENGINE_CREATE_FUNC(GoodsPopupProbe)
    int getDialogType() override { return DialogTypes::kGetGoods; }
    // The registry creates the popup, so the test holds no pointer to it; a static member lets the
    // arguments be read without one.
    void prepareShowWith(const BundleData& args) override { opened = args.getValue(); }
    static Json::Value opened;
};
// Shared by all tests in the program, so SetUp clears it before each one.
Json::Value GoodsPopupProbe::opened;

// Adds reply builders, row lookup and a box tap to the task fixture, and makes sure some popup is
// registered for the goods type, so that tapping the box has a dialog to open.
class TargetDialogTest : public TaskFixture {
protected:
    void SetUp() override {
        TaskFixture::SetUp();
        // A popup that is already registered is left in place. The flag remembers the answer,
        // because after the add below the lookup would succeed either way.
        probing = DialogRegistry::find(DialogTypes::kGetGoods) == nullptr;
        if (probing)
            DialogRegistry::add(DialogTypes::kGetGoods, "GoodsPopupProbe",
                                []() -> BaseDialog* { return GoodsPopupProbe::create(); }, false);
        GoodsPopupProbe::opened = Json::Value();
    }
    void TearDown() override {
        // Only the probe added by SetUp is removed. If it stayed, the next SetUp would find the
        // type registered, leave probing false and so skip the check on the arguments received.
        if (probing) DialogRegistry::remove("GoodsPopupProbe");
        TaskFixture::TearDown();
    }

    // A goal is measured in one of two ways: with useWhichData 0 the current value is set against
    // the count, with 1 the level against the target level. So goal(99, 1, 1, 4, 6) is 4 of 6, and
    // its 99 of 1 is ignored.
    static std::string goal(int current, int count, int useWhichData = 0, int level = 0, int target = 0) {
        return "{\"currentValue\":" + std::to_string(current) + ",\"targetCount\":" + std::to_string(count) +
               ",\"useWhichData\":" + std::to_string(useWhichData) + ",\"thisLevel\":" + std::to_string(level) +
               ",\"targetLevel\":" + std::to_string(target) + ",\"description\":\"Goal\"}";
    }
    // Goals are joined with commas here, while rewards must come as entries already joined,
    // without the outer brackets.
    static std::string body(const std::vector<std::string>& goals, int getReward, const std::string& rewards = "") {
        std::string list;
        for (const std::string& g : goals) list += (list.empty() ? "" : ",") + g;
        return "{\"targetList\":[" + list + "],\"rewardList\":[" + rewards + "],\"getReward\":" +
               std::to_string(getReward) + "}";
    }
    // Two entries without brackets, since body puts them inside its list.
    static constexpr const char* kTwoGoods =
        R"({"goods":{"gid":5,"name":"Axe","count":1}},{"goods":{"gid":6,"name":"Bow","count":2}})";

    // Gives null while the list has not created the row yet. Ask again after a change and a step
    // instead of keeping the pointer, as the tests below do, because the list may have replaced
    // the widget.
    TargetItem* row(TargetDialog* dialog, int index) {
        return dynamic_cast<TargetItem*>(dialog->getList()->getCreatedWidgetAt(index));
    }
    // Calls the handler directly, so a box with touch switched off would still get the tap; that
    // is why the tests check isTouchEnabled on its own.
    void tapBox(TargetDialog* dialog) { dialog->onButtonClick(dialog->getBox(), TouchEventType::ENDED); }

    bool probing = false;
};

TEST_F(TargetDialogTest, NoGoalLeftToDoLightsTheBoxAndATapClaimsWithThePopup) {
    TargetDialog* dialog = openTargets();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Target.getTargetList"});
    EXPECT_FALSE(dialog->getBox()->isBright()) << "dim until the list comes";
    EXPECT_FALSE(dialog->getList()->isEmptyPanelEnabled());
    // An empty list has no open goal, so everything counts as done and the reward can be claimed.
    reply("Target", "getTargetList", body({}, 0, kTwoGoods));
    EXPECT_TRUE(dialog->isAllDone());
    EXPECT_TRUE(dialog->getBox()->isBright());
    EXPECT_EQ(dialog->getBoxCaption()->getStringValue(), "Open it");
    EXPECT_TRUE(dialog->getList()->isEmptyPanelEnabled());
    EXPECT_EQ(dialog->getList()->getEmptyPanel()->getContentLabel()->getStringValue(), "No targets");

    tapBox(dialog);
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Target.getTargetReward"});
    EXPECT_TRUE(toasts.empty()) << "the gain is told once the server grants it";
    EXPECT_FALSE(dialog->getBox()->isTouchEnabled()) << "one claim at a time";
    EXPECT_EQ(view()->getTopDialog()->getDialogType(), DialogTypes::kGetGoods);
    // A claim passes the goods but neither the title nor the button key; those two are what turn
    // the popup into a preview.
    const Json::Value args = dialog->goodsPopupArgs().getValue();
    EXPECT_EQ(args[DialogTypes::kGetGoodsGoodsKey].size(), 2u);
    EXPECT_EQ(args[DialogTypes::kGetGoodsGoodsKey][1]["name"].asString(), "Bow");
    EXPECT_EQ(args[DialogTypes::kGetGoodsResourcesKey].size(), 0u);
    EXPECT_EQ(args[DialogTypes::kGetGoodsExperienceKey].asInt(), 0);
    EXPECT_FALSE(args.isMember(DialogTypes::kGetGoodsTitleKey));
    EXPECT_FALSE(args.isMember(DialogTypes::kGetGoodsButtonFalseKey));
    // When another popup is registered for the type, the probe is never opened and has nothing to
    // compare.
    if (probing) {
        EXPECT_EQ(GoodsPopupProbe::opened, args);
    }

    // The grant: the toast of what was claimed, then the next group.
    EventRecorder events(bus());
    // Listening starts after the claim was sent, so the one event counted below belongs to the
    // reply.
    events.listen({TargetRewardTaken});
    // Set to true first, so that finding it false afterwards proves the reply cleared it.
    DataManager::getInstance()->setIsAllTargetFinish(true);
    // The grant brings the next group in the same shape as a list reply, here with no rewards. The
    // toast still names the axe and the bow, so it has to be made from the rewards held before the
    // new group replaces them.
    reply("Target", "getTargetReward", body({goal(0, 3)}, 0));
    EXPECT_EQ(toasts, std::vector<std::string>{"You got Axe x 1,Bow x 2."});
    EXPECT_FALSE(DataManager::getInstance()->getIsAllTargetFinish());
    EXPECT_EQ(events.take().size(), 1u);
    EXPECT_FALSE(dialog->isAllDone());
    EXPECT_FALSE(dialog->getBox()->isBright());
    EXPECT_TRUE(dialog->getBox()->isTouchEnabled());
    EXPECT_EQ(dialog->getBoxCaption()->getStringValue(), "Finish first");
}

TEST_F(TargetDialogTest, TheFixtureListShowsItsGoalsAndReward) {
    TargetDialog* dialog = openTargets();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(feedFixture("tasks/replies.json", "targetList"), nullptr);
    // Rows are created over several frames, so the test steps until the third one exists before it
    // reads any.
    ASSERT_TRUE(stepUntil([&] { return row(dialog, 2) != nullptr; }, 30)) << "rows come as they show";
    ASSERT_EQ(dialog->getShownGoals().size(), 3u);
    EXPECT_TRUE(dialog->getShownGoals()[0].isDone()) << "levels compared";
    EXPECT_TRUE(dialog->getShownGoals()[1].isDone()) << "counts compared";
    EXPECT_FALSE(dialog->isAllDone());
    EXPECT_EQ(dialog->getBoxCaption()->getStringValue(), "Finish first");
    EXPECT_EQ(dialog->getRewardResources().size(), 1u);
    ASSERT_EQ(dialog->getRewardGoods().size(), 1u) << "an entry of neither kind is skipped";
    EXPECT_EQ(dialog->getRewardGoods().front().name, "Axe");
    ASSERT_NE(row(dialog, 2), nullptr);
    EXPECT_EQ(row(dialog, 2)->getTarget()->getStringValue(), "4 farms");
}

TEST_F(TargetDialogTest, OpenGoalsMakeThePopupAPreviewAndSendNothing) {
    TargetDialog* dialog = openTargets();
    ASSERT_NE(dialog, nullptr);
    // One goal is done and one is at 1 of 4; a single open goal is enough to keep the reward from
    // being claimed.
    reply("Target", "getTargetList", body({goal(5, 5), goal(1, 4)}, 0, R"({"res":{"type":3,"count":100}})"));
    sent->take();
    tapBox(dialog);
    EXPECT_TRUE(sent->take().empty());
    const Json::Value args = dialog->goodsPopupArgs().getValue();
    EXPECT_EQ(args[DialogTypes::kGetGoodsResourcesKey].size(), 1u);
    EXPECT_EQ(args[DialogTypes::kGetGoodsTitleKey].asString(), "target_ui_get_after_finish");
    EXPECT_TRUE(args[DialogTypes::kGetGoodsButtonFalseKey].asBool());
    EXPECT_EQ(view()->getTopDialog()->getDialogType(), DialogTypes::kGetGoods);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(TargetDialogTest, ProgressIsCutAtTheTargetAndANonPositiveTargetNeedsNoDivision) {
    struct Case {
        std::string goal;
        bool done;
        const char* text;
        int percent;
    };
    // Percentages drop their fraction: 1 of 3 gives 33 and 4 of 6 gives 66. A value past its
    // target is cut, so 9 of 5 shows 5/5. With a target of 0 nothing may be divided: 0 has reached
    // it and gives 100, while -1 has not and gives 0.
    const Case cases[] = {
        {goal(9, 5), true, "5/5", 100},           {goal(1, 3), false, "1/3", 33},
        {goal(0, 0), true, "0/0", 100},           {goal(-1, 0), false, "-1/0", 0},
        {goal(99, 1, 1, 4, 6), false, "4/6", 66}, {goal(0, 9, 1, 6, 6), true, "6/6", 100},
    };
    // One item serves every case, so prepareShow must reset the text, bar and mark left by the
    // case before.
    TargetItem* item = TargetItem::create();
    ASSERT_NE(item, nullptr);
    for (const Case& c : cases) {
        MemTargetGoal goal;
        goal.decode(parseJson(c.goal));
        // The progress part is switched on only in an opened row, so the goal is marked as opened
        // before it is shown.
        goal.expanded = true;
        EXPECT_EQ(goal.isDone(), c.done) << c.goal;
        item->prepareShow(goal);
        EXPECT_EQ(item->getProgressText()->getStringValue(), c.text) << c.goal;
        EXPECT_EQ(item->getProgressBar()->getPercent(), c.percent) << c.goal;
        EXPECT_EQ(item->getMark()->getTextureFile(), c.done ? "TarnholtUI/common_ui/common_icon_valid.png"
                                                            : "TarnholtUI/target_ui/target_ui_unfinish_mark.png");
    }
}

TEST_F(TargetDialogTest, ExtremeProgressValuesKeepTheBarWithinItsEnds) {
    struct Case {
        std::string goal;
        int percent;
    };
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int, so it
    // cannot simply be negated. At these ends a percentage worked out in int would overflow, for
    // example 2147483647 * 100.
    const Case cases[] = {
        {goal(-2147483647 - 1, 1), 0},
        {goal(-2147483647 - 1, 2147483647), 0},
        {goal(0, 1, 1, -2147483647 - 1, 7), 0},
        {goal(2147483647, 2147483647), 100},
    };
    for (const Case& c : cases) {
        TargetDialog* dialog = openTargets();
        ASSERT_NE(dialog, nullptr);
        reply("Target", "getTargetList", body({c.goal}, 0));
        step();
        TargetItem* first = row(dialog, 0);
        ASSERT_NE(first, nullptr) << c.goal;
        // The tap opens the row, which brings its bar into use; the row is then fetched anew after
        // the step.
        first->onButtonClick(first, TouchEventType::ENDED);
        step();
        ASSERT_NE(row(dialog, 0), nullptr);
        EXPECT_EQ(row(dialog, 0)->getProgressBar()->getPercent(), c.percent) << c.goal;
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(TargetDialogTest, OneRowOpensAtATimeWithItsHeight) {
    TargetDialog* dialog = openTargets();
    ASSERT_NE(dialog, nullptr);
    reply("Target", "getTargetList", body({goal(1, 3), goal(2, 3), goal(3, 3)}, 0));
    step();
    ASSERT_EQ(dialog->getList()->getItemCount(), 3);
    TargetItem* first = row(dialog, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->getSize().height, 90.f);
    EXPECT_FALSE(first->getProgressBack()->isEnabled());

    first->onButtonClick(first, TouchEventType::ENDED);
    step();
    EXPECT_TRUE(dialog->getShownGoals()[0].expanded);
    EXPECT_FLOAT_EQ(row(dialog, 0)->getSize().height, 116.f);
    EXPECT_TRUE(row(dialog, 0)->getProgressBack()->isEnabled());
    EXPECT_EQ(row(dialog, 0)->getBack()->getTextureFile(), "TarnholtUI/target_ui/target_ui_bright_back.png");
    EXPECT_EQ(row(dialog, 0)->getSpread()->getPosition(), engine::Point(35.f, 77.f));
    // Positions in the list are measured from the bottom, so the distance from the top edge down
    // to row 0 is that row's own height. It must be 116 too, or the list would still be laid out
    // for a closed row of 90.
    EXPECT_FLOAT_EQ(dialog->getList()->getInnerContainerSize().height - dialog->getList()->getItemPosYAt(0), 116.f);

    TargetItem* second = row(dialog, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getOrder(), 1);
    // Opening the second row has to close the first, both in the goals and in the heights on
    // screen.
    second->onButtonClick(second, TouchEventType::ENDED);
    step();
    EXPECT_FALSE(dialog->getShownGoals()[0].expanded);
    EXPECT_TRUE(dialog->getShownGoals()[1].expanded);
    EXPECT_FLOAT_EQ(row(dialog, 0)->getSize().height, 90.f);
    EXPECT_FLOAT_EQ(row(dialog, 1)->getSize().height, 116.f);
    // The goal changes within the tap itself, so no step is needed before the check; only the rows
    // on screen wait for one.
    row(dialog, 1)->onButtonClick(row(dialog, 1), TouchEventType::ENDED);
    EXPECT_FALSE(dialog->getShownGoals()[1].expanded) << "tapping an opened row closes it";
}

TEST_F(TargetDialogTest, ARefusedClaimTellsNoGainAndLetsThePlayerTryAgain) {
    TargetDialog* dialog = openTargets();
    ASSERT_NE(dialog, nullptr);
    reply("Target", "getTargetList", body({goal(3, 3)}, 0, kTwoGoods));
    ASSERT_TRUE(dialog->getBox()->isBright());
    tapBox(dialog);
    ASSERT_TRUE(dialog->isClaiming());
    EXPECT_TRUE(dialog->getBox()->isBright());
    // The refusal ends the claim but leaves the goals as they were, so the box stays bright and
    // can be tapped again.
    feedReply(parseJson(R"({"type":"Target","action":"getTargetReward","ret":5,"msg":"no"})"));
    for (const std::string& toast : toasts) EXPECT_EQ(toast.find("You got"), std::string::npos) << toast;
    EXPECT_FALSE(dialog->isClaiming());
    EXPECT_TRUE(dialog->getBox()->isTouchEnabled());
    EXPECT_TRUE(dialog->getBox()->isBright());

    // A claim that times out lets go of the box too.
    tapBox(dialog);
    ASSERT_TRUE(dialog->isClaiming());
    // The timeout names the same type and action as the claim and brings no reply, so the dialog
    // must let go on this event alone.
    bus()->trigger(ResponseTimeOut, {std::string("Target"), std::string("getTargetReward")});
    EXPECT_FALSE(dialog->isClaiming());
    EXPECT_TRUE(dialog->getBox()->isTouchEnabled());
}

TEST_F(TargetDialogTest, NothingLeftToShowDimsTheBoxAndKeepsTheRows) {
    TargetDialog* dialog = openTargets();
    ASSERT_NE(dialog, nullptr);
    reply("Target", "getTargetList", body({goal(3, 3), goal(1, 2)}, 0));
    // With getReward at 1 the goal sent along is not taken over. The reply reaches the dialog
    // twice, once through the pipeline and once by the direct call, and the outcome must hold
    // after both.
    dialog->onResponse(false, reply("Target", "getTargetList", body({goal(0, 1)}, 1)));
    EXPECT_FALSE(dialog->getBox()->isBright());
    EXPECT_FALSE(dialog->getBox()->isTouchEnabled());
    EXPECT_TRUE(dialog->getGoals().empty());
    EXPECT_EQ(dialog->getList()->getItemCount(), 2) << "the rows on screen stay";
}

} // namespace
} // namespace varnhelm::test
