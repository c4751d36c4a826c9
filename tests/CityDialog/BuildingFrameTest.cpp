/*
 * Checks the frame shared by the building dialogs: its title, the request for its building's
 * records, the handling of replies and finished work, and the switching of tab panels. A small
 * derived frame counts the calls to the two reply hooks, which shows where a reply ended up. The
 * usual path is to show the frame, call prepareShow with a building id, then feed a reply or
 * trigger an event and look at the records held, the hook counts and the requests sent.
 */
#include "CityDialog/CityDialogFixture.h"

#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Protocol/BuildingMessages.h"
#include "View/Dialog/BuildingFunctionDialog.h"
#include "View/Dialog/BuildingInfoPanel.h"
#include "View/Dialog/BuildingTabPanel.h"
#include "View/Widget/GeneralTitleBar.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// A derived dialog as the feature dialogs make them: it counts what the frame hands it.
class CountingFrame : public BuildingFunctionDialog {
public:
    ENGINE_CREATE_FUNC(CountingFrame)
    int getDialogType() override { return -901; }
    // Reached when the reply about the frame's own building has been taken over. Replies of other
    // actions are counted in otherCalls instead.
    void extraBuildingInfo(const Protocol::Building::GetBuildingInfoResponse&) override { ++extraCalls; }
    void onOtherResponse(std::shared_ptr<AppMessage>) override { ++otherCalls; }
    int extraCalls = 0;
    int otherCalls = 0;
};

// Remembers the id it was prepared with. The start value of -1 is no building id of these tests,
// so a panel that was never prepared stands out.
class FeatureTab : public BuildingTabPanel {
public:
    ENGINE_CREATE_FUNC(FeatureTab)
    void prepareShow(int buildingId) override { preparedFor = buildingId; }
    int preparedFor = -1;
};

class BuildingFrame : public CityDialogFixture {
protected:
    // The frame is shown fully before prepareShow, so title and request come from a dialog that is
    // already on the stack.
    CountingFrame* open(int buildingId) {
        CountingFrame* frame = CountingFrame::create();
        EXPECT_NE(frame, nullptr);
        if (!frame) return nullptr;
        showAndOpen(frame);
        frame->prepareShow(buildingId, true);
        return frame;
    }
    // Only the id varies; kind and levels stay the same, so a test that feeds the reply for
    // building 11 differs from the one for 12 in nothing but the id. The current upgrade time of
    // 100 and the next one of 200 differ, which shows which of the two a value was worked out
    // from.
    std::string infoReply(int buildingId) {
        return R"({"building": {"id": )" + std::to_string(buildingId) +
               R"(, "bid": 6, "level": 4},
                  "currBuilding": {"bid": 6, "name": "Government", "level": 4, "upgradeTime": 100},
                  "nextBuilding": {"bid": 6, "name": "Government", "level": 5, "upgradeTime": 200,
                                   "foodNeed": 10, "description": "More|power"}})";
    }
};

TEST_F(BuildingFrame, PrepareShowTitlesAndAsksForTheBuilding) {
    CountingFrame* frame = open(12);
    EXPECT_EQ(frame->getTitleBar()->getTitleLabel()->getStringValue(), "Government Lv.4");
    // Looks only at the newest request, as opening may have sent others before it.
    EXPECT_EQ(sent->all().back(), R"(Building.getBuildingInfo {"cityId":205030,"uniqueId":12})");
}

TEST_F(BuildingFrame, MismatchedTitleFormatStaysUnfilled) {
    // The title is filled with a name and a level, so a format with two numbers does not fit and
    // has to be shown as it stands. The string is replaced before the frame opens.
    loadStrings(R"({"common_building_level": "%d at %d"})");
    CountingFrame* frame = open(12);
    step(2);
    EXPECT_EQ(frame->getTitleBar()->getTitleLabel()->getStringValue(), "%d at %d");
}

TEST_F(BuildingFrame, BuildingMissingFromTheStoreAsksNothing) {
    CountingFrame* frame = open(999);
    step(2);
    EXPECT_EQ(sent->count("Building.getBuildingInfo"), 0);
    // The frame still keeps the id it was given, although no record was found for it.
    EXPECT_EQ(frame->getBuildingId(), 999);
}

TEST_F(BuildingFrame, OnlyItsOwnBuildingsReplyReplacesTheRecords) {
    struct Case {
        int replyFor;
        bool replaced;
    };
    for (const Case& c : {Case{11, false}, Case{12, true}}) {
        SCOPED_TRACE(c.replyFor);
        CountingFrame* frame = open(12);
        reply("Building", "getBuildingInfo", infoReply(c.replyFor));
        EXPECT_EQ(frame->hasBuildingInfo(), c.replaced);
        EXPECT_EQ(frame->extraCalls, c.replaced ? 1 : 0);
        // Level 0 is the untouched record; 5 comes from nextBuilding in the reply.
        EXPECT_EQ(frame->getNextBuildingInfo().level, c.replaced ? 5 : 0);
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(BuildingFrame, OtherRepliesGoToOnOtherResponse) {
    CountingFrame* frame = open(12);
    // Sends an action the frame does not treat as its own through onResponse. The cast makes the
    // target's type match the class of the member function.
    controller()->addResponseEventListener("Building", "allValid", static_cast<BuildingFunctionDialog*>(frame),
                                           &BuildingFunctionDialog::onResponse, false, 20000);
    reply("Building", "allValid", R"({"buildings": []})");
    EXPECT_EQ(frame->otherCalls, 1);
    EXPECT_EQ(frame->extraCalls, 0);
}

TEST_F(BuildingFrame, FinishedQueueOfItsBuildingClosesOrAsksAgain) {
    struct Case {
        int state;
        int buildingId;
        bool closes;
        int asks;
    };
    // State 2 on its own building closes the frame, state 1 asks for the records again, and either
    // state on building 11 changes nothing.
    const Case cases[] = {{2, 12, true, 0}, {2, 11, false, 0}, {1, 12, false, 1}, {1, 11, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << "/" << c.buildingId);
        CountingFrame* frame = open(12);
        sent->take();
        bus()->trigger(BuildingWorkFinished, {c.state, building(c.buildingId)});
        step(40);
        // The frame counts as closed once it is gone from the stack or has started hiding. The
        // stack is checked first, so the frame's state is not read after its removal.
        EXPECT_EQ(topDialogOf<CountingFrame>() == nullptr || frame->getDialogShowState() >= DialogShowHiding,
                  c.closes);
        EXPECT_EQ(sent->count("Building.getBuildingInfo"), c.asks);
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(BuildingFrame, TabsKeepOnePanelAndReturnToInfo) {
    CountingFrame* frame = open(12);
    reply("Building", "getBuildingInfo", infoReply(12));
    FeatureTab* tab = frame->switchToTabPanel<FeatureTab>();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->preparedFor, 12);
    EXPECT_EQ(frame->getCurrentTabPanel(), tab);
    // Switching to the panel class already shown gives back the same object instead of building a
    // second one.
    EXPECT_EQ(frame->switchToTabPanel<FeatureTab>(), tab);

    BuildingInfoPanel* info = frame->switchToInfoPanel();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(frame->getCurrentTabPanel(), info);
    // The replaced tab has been taken out of the frame, so just one panel is attached at a time.
    EXPECT_EQ(tab->getParent(), nullptr);
    EXPECT_FLOAT_EQ(info->getChildByName("pnl_back")->getPositionY(), -100.f);
    // Refreshed from the held records: the destroy time is half the current upgrade time.
    EXPECT_DOUBLE_EQ(info->getDestroyTime(), 50.0);
}

TEST_F(BuildingFrame, LeavingDropsListenersAndSubscriptions) {
    // The baselines are taken before opening. The two greater-than checks prove that the frame did
    // register something, without which the equal counts at the end would mean nothing.
    const std::size_t listeners = listenerCount();
    const std::size_t subscriptions = subscriptionCount();
    open(12);
    EXPECT_GT(listenerCount(), listeners);
    EXPECT_GT(subscriptionCount(), subscriptions);
    view()->removeAllDialogs();
    step();
    EXPECT_EQ(listenerCount(), listeners);
    EXPECT_EQ(subscriptionCount(), subscriptions);
}

} // namespace
} // namespace varnhelm::test
