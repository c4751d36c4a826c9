/*
 * Drives the building info panel inside its frame dialog, from a canned server reply to the
 * requests that button presses send out. Tests set the city, user and queue state first, then open
 * the frame, since the panel's texts and buttons are checked against the state found at opening.
 * Presses go to the panel's own handler, and the recorded requests and the dialogs on top tell
 * which path was taken. The static helpers for level limits, bar percent and requirement rows are
 * also checked directly, without a frame.
 */
#include "CityDialog/CityDialogFixture.h"

#include <limits>
#include <list>

#include "Model/DataManager.h"
#include "common/ReplyFeeder.h"
#include "View/Admin/ProgressBoostDialog.h"
#include "View/Dialog/BuildingBoostDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Dialog/BuildingFunctionDialog.h"
#include "View/Dialog/BuildingInfoPanel.h"
#include "Core/Dialog/CommonWarningDialog.h"
#include "View/Widget/THNeedPanel.h"
#include "Core/Dialog/WarningDialogManager.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

constexpr const char* kOptions = "pnl_back/img_option_back/";

// Shared opening and lookup helpers. The lookups start from the panel in the frame's current tab
// and use its result unchecked, so a frame must be open with the info panel showing before they
// are called.
class InfoPanel : public CityDialogFixture {
protected:
    // Shows the frame, then feeds the building reply by hand. The reply offers currLevel + 1 with
    // food 10, wood 5 and one met condition, which gives three need rows when an upgrade is
    // possible. currLevel goes into the reply alone: a test that needs the model's building at
    // another level must set that itself.
    BuildingFunctionDialog* open(int buildingId, int currLevel, int kind) {
        BuildingFunctionDialog* frame = BuildingFunctionDialog::create();
        EXPECT_NE(frame, nullptr);
        if (!frame) return nullptr;
        showAndOpen(frame);
        frame->prepareShow(buildingId, true);
        const std::string k = std::to_string(kind);
        const std::string l = std::to_string(currLevel);
        reply("Building", "getBuildingInfo",
              R"({"building": {"id": )" + std::to_string(buildingId) + R"(},
                  "currBuilding": {"bid": )" + k + R"(, "name": "Kind", "level": )" + l + R"(, "upgradeTime": 60},
                  "nextBuilding": {"bid": )" + k + R"(, "name": "Kind", "level": )" + std::to_string(currLevel + 1) +
                  R"(, "upgradeTime": 120, "foodNeed": 10, "woodNeed": 5,
                   "conditions": [{"canUpgrade": true, "type": 0, "upgradeNeedLevel": 3, "currentOwn": 4,
                                   "upgradeNeedName": "Government"}]}})");
        step(2);
        // Drops the requests sent while opening, so a test's own take() returns just what its
        // presses caused.
        sent->take();
        return frame;
    }
    BuildingInfoPanel* panel(BuildingFunctionDialog* frame) {
        return dynamic_cast<BuildingInfoPanel*>(frame->getCurrentTabPanel());
    }
    engine::ui::Widget* widget(BuildingFunctionDialog* frame, const std::string& path) {
        return dynamic_cast<engine::ui::Widget*>(find(panel(frame), path));
    }
    // Paths are relative to the option area; widget() takes them from the panel's root, which is
    // why some callers add kOptions themselves.
    engine::ui::Button* button(BuildingFunctionDialog* frame, const std::string& path) {
        return dynamic_cast<engine::ui::Button*>(widget(frame, kOptions + path));
    }
    std::string title(BuildingFunctionDialog* frame) {
        auto* label = dynamic_cast<engine::ui::Text*>(
            widget(frame, "pnl_back/img_intro_back/img_next_level_intro/lbl_next_level_title"));
        return label ? label->getStringValue() : "";
    }
    std::size_t needRows(BuildingFunctionDialog* frame) {
        return panel(frame)->getNeedPanel()->getItemList()->getItems().size();
    }
    // Calls the handler directly and so gets past a button's touch state; tests about dimmed
    // buttons use tapWidget instead. A failed assertion here leaves this helper but not the
    // calling test.
    void press(engine::ui::Button* target) {
        ASSERT_NE(target, nullptr);
        panel(topDialogOf<BuildingFunctionDialog>())->onButtonClick(target, engine::ui::TouchEventType::ENDED);
        step(2);
    }
    // With room for a third queue, an upgrade press goes on to the confirmation or the request
    // instead of opening the boost dialog of a running queue.
    void freeQueue() { DataManager::getInstance()->setMaxBuildingQueue(3); }
};

TEST_F(InfoPanel, MaximumLevelFollowsKindAndCityType) {
    struct Case {
        int cityType;
        const char* title;
        std::size_t rows;
    };
    // Farmland 11 stands at level 15.
    const Case cases[] = {{2, "Max Lv.15", 0}, {3, "Farmland Lv.16", 3}, {1, "Max Lv.15", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cityType);
        setCityType(c.cityType);
        BuildingFunctionDialog* frame = open(11, 15, 1);
        EXPECT_EQ(title(frame), c.title);
        EXPECT_EQ(needRows(frame), c.rows);
        EXPECT_EQ(button(frame, "pnl_upgrade_btns/btn_upgrade")->isEnabled(), c.rows > 0);
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(InfoPanel, GovernmentCannotBeDestroyed) {
    struct Case {
        int id;
        int kind;
        bool destroyable;
    };
    for (const Case& c : {Case{12, 6, false}, Case{11, 1, true}}) {
        BuildingFunctionDialog* frame = open(c.id, building(c.id)->level, c.kind);
        engine::ui::Button* destroy = button(frame, "pnl_upgrade_btns/btn_destroy");
        // Hidden and untouchable are checked separately, since one does not imply the other.
        EXPECT_EQ(destroy->isVisible(), c.destroyable) << c.kind;
        EXPECT_EQ(destroy->isTouchEnabled(), c.destroyable) << c.kind;
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(InfoPanel, MaximumLevelTable) {
    struct Case {
        int kind;
        int cityType;
        int max;
    };
    // The limit rises with city types 1 to 4 as 12, 15, 18 and 20, while type 7 gives 10. Kinds 5
    // and 6 stay at 10 even in types 4 and 2, where kinds 4 and 2 reach 20 and 15.
    const Case cases[] = {{1, 1, 12}, {2, 2, 15}, {3, 3, 18}, {4, 4, 20}, {4, 7, 10}, {5, 4, 10}, {6, 2, 10}};
    for (const Case& c : cases) EXPECT_EQ(BuildingDialogUtil::maxLevel(c.kind, c.cityType), c.max) << c.kind;
}

TEST_F(InfoPanel, ProtectedGovernmentAtLevelFourConfirmsFirst) {
    freeQueue();
    struct Case {
        int level;
        bool asks;
    };
    for (const Case& c : {Case{4, true}, Case{5, false}}) {
        SCOPED_TRACE(c.level);
        // The model's level is set along with the reply's, so both agree on which side of the
        // limit the government stands: 4 asks, 5 does not.
        building(12)->level = c.level;
        BuildingFunctionDialog* frame = open(12, c.level, 6);
        press(button(frame, "pnl_upgrade_btns/btn_upgrade"));
        CommonWarningDialog* warning = topDialogOf<CommonWarningDialog>();
        EXPECT_EQ(warning != nullptr, c.asks);
        if (warning) {
            // Nothing may leave before the player confirms. This take() also empties the record,
            // so the comparison after the confirmation sees one request alone.
            EXPECT_EQ(sent->take().size(), 0u);
            tapWidget(warning->getConfirmButton());
            step(30);
        }
        // Both cases must end in the same request. Its buildingId carries the kind, 6, and not the
        // building's id, 12; the position tells which building is meant.
        EXPECT_EQ(sent->take(),
                  std::vector<std::string>{
                      R"(Building.upgrade {"buildingId":6,"cityId":205030,"inner":1,"x":5,"y":5})"});
        EXPECT_FALSE(isOpen<BuildingFunctionDialog>());
        view()->removeAllDialogs();
        step();
    }
}

// With every queue taken, the press sends nothing and leaves the frame open beneath the boost
// dialog. Ends of 3600 and 1800 seconds must pick farmland 14, ends of 900 and 1800 hotel 13.
TEST_F(InfoPanel, AllQueuesBusyOpensTheQueueFinishingFirst) {
    struct Case {
        int hotelEnd;
        int farmEnd;
        int expected;
    };
    // Hotel 13 and farmland 14 fill both queues; on a tie the smaller id wins.
    const Case cases[] = {{3600, 3600, 13}, {3600, 1800, 14}, {900, 1800, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        setRunning(13, 1, c.hotelEnd, 3600);
        setRunning(14, 1, c.farmEnd, 3600);
        BuildingFunctionDialog* frame = open(12, 4, 6);
        press(button(frame, "pnl_upgrade_btns/btn_upgrade"));
        BuildingBoostDialog* boost = topDialogOf<BuildingBoostDialog>();
        ASSERT_NE(boost, nullptr);
        EXPECT_EQ(boost->getBuilding().id, c.expected);
        EXPECT_TRUE(sent->take().empty());
        EXPECT_TRUE(isOpen<BuildingFunctionDialog>());
        view()->removeAllDialogs();
        step();
    }
}

// The same level 4 government as above, but without freeQueue(): the immediate upgrade must
// neither ask for a free queue nor open a boost dialog, and it closes the frame once sent.
TEST_F(InfoPanel, UpgradeNowSendsWithoutQueueCheck) {
    DataManager::getInstance()->getUser()->state = 0;
    BuildingFunctionDialog* frame = open(12, 4, 6);
    press(button(frame, "pnl_upgrade_btns/btn_upgrade_now"));
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Building.upgradeImmediately {"buildingId":6,"cityId":205030,"inner":1,"x":5,"y":5})"});
    EXPECT_EQ(topDialogOf<BuildingBoostDialog>(), nullptr);
    EXPECT_FALSE(isOpen<BuildingFunctionDialog>());
}

TEST_F(InfoPanel, UpgradeButtonsLightOnlyWhileEveryNeedIsMet) {
    freeQueue();
    BuildingFunctionDialog* frame = open(12, 4, 6);
    engine::ui::Button* upgrade = button(frame, "pnl_upgrade_btns/btn_upgrade");
    EXPECT_TRUE(upgrade->isBright());
    // Food drops to 1 against a need of 10. The field is written directly, so the row is refreshed
    // by hand to make the panel look at its needs again.
    DataManager::getInstance()->getCityResource()->food = 1;
    panel(frame)->getNeedPanel()->getItem(0)->refresh();
    step(2);
    EXPECT_FALSE(upgrade->isBright());
    EXPECT_FALSE(upgrade->isTouchEnabled());
}

TEST_F(InfoPanel, SpeedUpOrHelpByTimeLeftAndUnion) {
    struct Case {
        double secondsLeft;
        int helpId;
        int unionId;
        const char* label;
    };
    // Help is offered from 180 seconds left, and then only if no help was asked yet and the user
    // has a union. Each later row breaks one of these: 3000 seconds with help id 7, then 3000
    // seconds with union 0.
    const Case cases[] = {{179, 0, 12, "Speed up"}, {180, 0, 12, "Help"}, {3000, 7, 12, "Speed up"}, {3000, 0, 0, "Speed up"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        DataManager::getInstance()->getUser()->unionId = c.unionId;
        // The extra half second absorbs the frames that open() runs: 180.5 is still at least 180
        // when the label is set, and 179.5 is below it from the start.
        setRunning(13, 1, c.secondsLeft + 0.5, 3600, c.helpId);
        BuildingFunctionDialog* frame = open(13, 3, 10);
        auto* label = dynamic_cast<engine::ui::Text*>(
            widget(frame, std::string(kOptions) + "pnl_building_btns/btn_building_boost/lbl_building_boost_lbl"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getStringValue(), c.label);
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(InfoPanel, HelpAskedDimsUntilTheUnionAnswers) {
    setRunning(13, 1, 3000, 3600);
    BuildingFunctionDialog* frame = open(13, 3, 10);
    engine::ui::Button* boost = button(frame, "pnl_building_btns/btn_building_boost");
    press(boost);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.askUnionHelp {"cityId":205030,"helpType":1,"queueId":13})"});
    EXPECT_FALSE(boost->isBright());
    EXPECT_TRUE(panel(frame)->isHelpAsked());
    // An answer for queue 14 must not light the button of queue 13; the second value is matched
    // against the queue the panel shows.
    bus()->trigger(UnionHelpAsked, {1, 14, 9});
    step();
    EXPECT_FALSE(boost->isBright());
    bus()->trigger(UnionHelpAsked, {1, 13, 9});
    step();
    EXPECT_TRUE(boost->isBright());
    EXPECT_FALSE(panel(frame)->isHelpAsked());
}

TEST_F(InfoPanel, AnUnansweredHelpRequestLightsTheButtonAgain) {
    setRunning(13, 1, 3000, 3600);
    BuildingFunctionDialog* frame = open(13, 3, 10);
    engine::ui::Button* boost = button(frame, "pnl_building_btns/btn_building_boost");
    press(boost);
    // The wait ends about 20 seconds after the press: still dim at 19.9, lit again after 0.2 more.
    // The two frames run by press() count towards it as well.
    stepFor(19.9);
    EXPECT_FALSE(boost->isBright());
    stepFor(0.2);
    EXPECT_TRUE(boost->isBright());
    EXPECT_FALSE(panel(frame)->isHelpAsked());
}

TEST_F(InfoPanel, TheDimmedHelpButtonTakesNoSecondTapAndARefusalLightsItAgain) {
    setRunning(13, 1, 3000, 3600);
    BuildingFunctionDialog* frame = open(13, 3, 10);
    engine::ui::Button* boost = button(frame, "pnl_building_btns/btn_building_boost");
    // Real taps are needed here, because press() would reach the handler even with touch switched
    // off.
    tapWidget(boost);
    step(2);
    tapWidget(boost);
    step(2);
    EXPECT_EQ(sent->count("Union.askUnionHelp"), 1);
    EXPECT_FALSE(boost->isTouchEnabled());
    // A nonzero ret stands for the refusal, which has to undo the dimming at once instead of
    // leaving it to the timeout.
    feedReply(parseJson(R"({"type":"Union","action":"askUnionHelp","ret":1})"));
    step();
    EXPECT_TRUE(boost->isBright());
    EXPECT_TRUE(boost->isTouchEnabled());
    EXPECT_FALSE(panel(frame)->isHelpAsked());
    tapWidget(boost);
    step();
    EXPECT_EQ(sent->count("Union.askUnionHelp"), 2) << "asked again after the refusal";
}

TEST_F(InfoPanel, SpeedUpOpensTheBoostDialogOfTheQueue) {
    // 100 seconds is under the 180 from which help is offered, so the same button speeds up
    // instead.
    setRunning(13, 1, 100, 3600);
    BuildingFunctionDialog* frame = open(13, 3, 10);
    press(button(frame, "pnl_building_btns/btn_building_boost"));
    ProgressBoostDialog* boost = topDialogOf<ProgressBoostDialog>();
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->getKind(), ProgressBoostDialog::kKindBuilding);
    EXPECT_EQ(boost->getEndTime(), building(13)->stateEndtime);
    EXPECT_EQ(boost->getStartTime(), building(13)->stateStarttime);
    EXPECT_EQ(boost->getX(), 4);
    EXPECT_EQ(boost->getY(), 6);
    // Opened for the queue, the dialog asks for the building speed-up goods and nothing else.
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Goods.getMojiaGoods"});
}

// Shows that the result stays between 1 and 100 at the edges. Halfway through a span of 1000 gives
// 50; with 4000 left against that same span the bar holds at 1 instead of going to zero or below.
TEST_F(InfoPanel, BarPercentGuardsItsDivisorAndFloor) {
    struct Case {
        long long start, end, original;
        double now;
        float percent;
    };
    const Case cases[] = {
        {1000, 1000, 1000, 900, 100.f},  // start = original end: no divisor
        {1000, 1500, 900, 1200, 100.f},  // negative divisor
        {1000, 2000, 2000, 1500, 50.f},
        {1000, 5000, 2000, 1000, 1.f},   // more left than the whole span
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(BuildingDialogUtil::queueBarPercent(c.start, c.end, c.original, c.now), c.percent);
}

// Needs and stocks are reals: beyond the int range a row holds the range's end, NaN holds 0.
TEST_F(InfoPanel, RequirementRowsSaturateRealsPastTheIntRange) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    struct Case {
        double need;
        float own;
        int shownNeed, shownOwn;
    };
    const Case cases[] = {
        {1e30, 1e30f, kMost, kMost},
        {1e19, -1e19f, kMost, kLeast},
        {2147483647.5, 12.7f, kMost, 12},
        {500, std::numeric_limits<float>::quiet_NaN(), 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.need);
        // Food is the one need set, so exactly one row is expected and front() is that row.
        BuildingInfo next;
        next.foodNeed = c.need;
        DataManager::getInstance()->getCityResource()->food = c.own;
        const std::list<MemTHNeedItem> rows = BuildingDialogUtil::requirementItems(next);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows.front().need, c.shownNeed);
        EXPECT_EQ(rows.front().own, c.shownOwn);
    }
}

TEST_F(InfoPanel, RunningQueueWithoutSpanShowsAFullBar) {
    // A span of 0 puts the start on the end, which would make the bar's divisor zero; the full bar
    // is the agreed answer.
    setRunning(13, 1, 100, 0);
    BuildingFunctionDialog* frame = open(13, 3, 10);
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(
        widget(frame, std::string(kOptions) + "pnl_building_btns/img_building_bar_back/bar_building_bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercent(), 100);
    EXPECT_EQ(title(frame), "Hotel 3 to 4");
}

TEST_F(InfoPanel, CancelConfirmsAndStopsTheQueue) {
    setRunning(13, 1, 3000, 3600);
    BuildingFunctionDialog* frame = open(13, 3, 10);
    press(button(frame, "pnl_building_btns/btn_building_cancel"));
    CommonWarningDialog* warning = topDialogOf<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    tapWidget(warning->getConfirmButton());
    step(30);
    // As with upgrades, buildingId is the kind, here 10 for hotel 13. Unlike an upgrade, stopping
    // keeps the frame open.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Building.stopUpgrade {"buildingId":10,"cityId":205030,"inner":1,"x":4,"y":6})"});
    EXPECT_TRUE(isOpen<BuildingFunctionDialog>());
}

TEST_F(InfoPanel, LeavingForgetsItsWarnings) {
    BuildingFunctionDialog* frame = open(12, 4, 6);
    freeQueue();
    press(button(frame, "pnl_upgrade_btns/btn_upgrade"));
    // The warning must really be up and is left unanswered on purpose; with none open, the holder
    // count would be 0 anyway.
    ASSERT_NE(topDialogOf<CommonWarningDialog>(), nullptr);
    view()->removeAllDialogs();
    step();
    EXPECT_EQ(WarningDialogManager::getInstance()->getHolderCount(), 0u);
}

} // namespace
} // namespace varnhelm::test
