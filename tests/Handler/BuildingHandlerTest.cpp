/*
 * Feeds building replies to the handler as JSON and checks what they leave in the store, which
 * events they raise and in what order, and which guide signals and toasts follow. The fixture logs
 * in before it starts listening, so the recorded events come from the replies fed afterwards.
 * Calling take() returns the recorded events and empties the list, which lets a later check see
 * just the newest ones. Two parameter tables cover the guide signals and the rating prompts.
 */
#include "Handler/BuildingHandler.h"

#include <gtest/gtest.h>

#include "Base/LocalStoreManager.h"
#include "Handler/HandlerFixture.h"
#include "support/CaseName.h"

namespace varnhelm::test {
namespace {

// City 205030 is the one held after login. Replies that carry its resources are applied, while a
// stop that names 310040 is ignored.
class BuildingHandlerTest : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        login();
        events->listen({BuildingWorkStarted, BuildingWorkFinished, BuildingWorkStopped, BuildingQueueAdded,
                        BuildingQueueRemoved, RatePromptFirstStep, RatePromptSecondStep});
    }
    // The state defaults to 1, as in a reply for a running upgrade; tests pass 0 for a building at
    // rest and 2 for one being demolished.
    static std::string building(int id, int bid, int level, int state = 1) {
        return R"({"id": )" + std::to_string(id) + R"(, "bid": )" + std::to_string(bid) + R"(, "level": )" +
               std::to_string(level) + R"(, "state": )" + std::to_string(state) + R"(, "xy": 131})";
    }
    static std::string resource(int cid, int wood) {
        return R"({"cid": )" + std::to_string(cid) + R"(, "wood": )" + std::to_string(wood) + "}";
    }
    // Wood is 77 here so that a later reply with 99 shows whether it was applied. Level 0 stands
    // for a building that is only now being built.
    void upgrade(int id, int bid, int level) {
        feed("Building", "upgrade",
             R"({"building": )" + building(id, bid, level) + R"(, "cityResource": )" + resource(205030, 77) + "}");
    }
};

// The handler must add building 40 to the store as well as queue it. Pointer arguments print as
// ptr, so the event list checks order, work kind and argument count, but not which object was
// passed.
TEST_F(BuildingHandlerTest, UpgradeOfAnUnknownBuildingAddsItAndQueuesIt) {
    upgrade(40, 2, 0);
    ASSERT_NE(store()->getBuilding(40), nullptr);
    EXPECT_NE(store()->getBuildingQueue(40), nullptr);
    EXPECT_FLOAT_EQ(store()->getCityResource()->wood, 77.f);
    EXPECT_EQ(events->take(), (std::vector<std::string>{"BuildingQueueAdded(ptr)", "BuildingWorkStarted(1, ptr)"}));
    EXPECT_EQ(signals, (std::vector<std::string>{"start_to_build_lumber"}));
}

struct SignalCase {
    int bid;
    int level;
    const char* signal; // null: none
};

class BuildingGuideSignalTest : public BuildingHandlerTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(BuildingGuideSignalTest, UpgradeSendsTheSignalOfKindAndLevel) {
    const SignalCase& c = GetParam();
    upgrade(50, c.bid, c.level);
    // A null signal becomes an empty list, so such a case fails if even one signal is sent.
    EXPECT_EQ(signals, c.signal ? std::vector<std::string>{c.signal} : std::vector<std::string>{});
}

// The signal depends on both columns: kind 5 sends one at level 0 and a different one at level 1,
// but none at level 2. Kind 11 sends one at level 0 and none at level 1, and kind 6 sends none at
// level 0.
INSTANTIATE_TEST_SUITE_P(Table, BuildingGuideSignalTest,
                         ::testing::Values(SignalCase{5, 0, "start_to_build_house"}, SignalCase{5, 1, "start_to_upgrade_house"},
                                           SignalCase{5, 2, nullptr}, SignalCase{1, 0, "start_to_build_farm"},
                                           SignalCase{3, 0, "start_to_build_quarry"}, SignalCase{4, 0, "start_to_build_mine"},
                                           SignalCase{10, 0, "start_to_build_hotel"}, SignalCase{11, 0, "start_to_build_office"},
                                           SignalCase{11, 1, nullptr}, SignalCase{6, 0, nullptr}),
                         CaseNameFrom([](const SignalCase& c) {
                             // Kind and level together are unique across the rows, as gtest needs
                             // distinct case names within a suite.
                             return caseName("Building", c.bid, "Level", c.level);
                         }));

// A stop at level 0 means the building was never finished, so it leaves the store as well as the
// queue. The next test stops at level 3, where the building stays and just its state returns to 0.
TEST_F(BuildingHandlerTest, StoppingANewBuildingRemovesItFromStoreAndQueue) {
    upgrade(40, 2, 0);
    events->take();
    feed("Building", "stopUpgrade", R"({"building": )" + building(40, 2, 0, 0) + R"(, "cityResource": )" +
                                        resource(205030, 99) + "}");
    EXPECT_EQ(store()->getBuilding(40), nullptr);
    EXPECT_EQ(store()->getBuildingQueue(40), nullptr);
    EXPECT_EQ(events->take(), (std::vector<std::string>{"BuildingQueueRemoved(40)", "BuildingWorkStopped(1, ptr)"}));
}

TEST_F(BuildingHandlerTest, StoppingAnUpgradeKeepsTheBuildingAtItsLevel) {
    upgrade(1, 6, 3);
    feed("Building", "stopUpgrade", R"({"building": )" + building(1, 6, 3, 0) + R"(, "cityResource": )" +
                                        resource(205030, 99) + "}");
    ASSERT_NE(store()->getBuilding(1), nullptr);
    EXPECT_EQ(store()->getBuilding(1)->state, 0);
}

// The reply names building 40, but its resources belong to city 310040, so the whole reply is
// dropped: the queue entry stays, wood remains 77 instead of 99, and no event is raised.
TEST_F(BuildingHandlerTest, StopForAnotherCityChangesNothing) {
    upgrade(40, 2, 0);
    events->take();
    feed("Building", "stopUpgrade", R"({"building": )" + building(40, 2, 0, 0) + R"(, "cityResource": )" +
                                        resource(310040, 99) + "}");
    EXPECT_NE(store()->getBuilding(40), nullptr);
    EXPECT_NE(store()->getBuildingQueue(40), nullptr);
    EXPECT_FLOAT_EQ(store()->getCityResource()->wood, 77.f);
    EXPECT_TRUE(events->take().empty());
}

// The first event argument is the kind of work: 2 for demolition, where upgrades carry 1. Removal
// from the queue is announced before the stop, as it is for upgrades.
TEST_F(BuildingHandlerTest, DemolitionStartAndStopCarryKindTwo) {
    feed("Building", "destroy", R"({"building": )" + building(3, 9, 5, 2) + "}");
    EXPECT_EQ(store()->getBuilding(3)->state, 2);
    feed("Building", "stopDestroy", R"({"building": )" + building(3, 9, 5, 0) + "}");
    EXPECT_EQ(store()->getBuilding(3)->state, 0);
    EXPECT_EQ(events->take(), (std::vector<std::string>{"BuildingQueueAdded(ptr)", "BuildingWorkStarted(2, ptr)",
                                                        "BuildingQueueRemoved(3)", "BuildingWorkStopped(2, ptr)"}));
}

TEST_F(BuildingHandlerTest, ImmediateUpgradeOfAnUnknownBuildingRaisesOneThenTwo) {
    // The gold held after login is read first, so the check needs only the difference of 40.
    const int money = store()->getUser()->money;
    feed("Building", "upgradeImmediately", R"({"building": )" + building(60, 10, 1, 0) + R"(, "goldCost": 40})");
    ASSERT_NE(store()->getBuilding(60), nullptr);
    EXPECT_EQ(events->take(), (std::vector<std::string>{"BuildingWorkStarted(1, ptr)", "BuildingWorkFinished(1, ptr)"}));
    EXPECT_EQ(store()->getUser()->money, money - 40);
    EXPECT_EQ(signals, (std::vector<std::string>{"start_to_build_hotel"}));
    ASSERT_EQ(toasts.size(), 1u);
    // Only the prefix is compared, so the wording of the toast can change without breaking the
    // test.
    EXPECT_EQ(toasts[0].substr(0, 2), "1:");

    // Signals are not emptied by events->take(), so the hotel signal from the first reply would
    // still be here. Building 60 is now held, so the second reply raises the finish without a
    // start.
    signals.clear();
    feed("Building", "upgradeImmediately", R"({"building": )" + building(60, 10, 2, 0) + R"(, "goldCost": 40})");
    EXPECT_EQ(events->take(), (std::vector<std::string>{"BuildingWorkFinished(1, ptr)"}));
    EXPECT_TRUE(signals.empty());
    EXPECT_EQ(store()->getBuilding(60)->level, 2);
}

struct RatingCase {
    const char* name;
    int bid;
    int level;
    bool firstStep;      // "score_first_step"
    bool firstStepValue; // "score_first_step_value"
    bool secondStep;     // "score_second_step"
    const char* event;   // null: none
};

class BuildingRatingTest : public BuildingHandlerTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(BuildingRatingTest, FinishedGovernmentPromptsTheRatingStep) {
    const RatingCase& c = GetParam();
    LocalStoreManager* prefs = LocalStoreManager::getInstance();
    // The flags live in a shared instance, so each case writes all three and does not depend on
    // what another case left there.
    prefs->setBoolean(StoreKey::SCORE_FIRST_STEP, c.firstStep);
    prefs->setBoolean(StoreKey::SCORE_FIRST_STEP_VALUE, c.firstStepValue);
    prefs->setBoolean(StoreKey::SCORE_SECOND_STEP, c.secondStep);
    events->take();
    feed("Building", "finishBuilding", R"({"userMoney": 123, "building": )" + building(1, c.bid, c.level, 0) + "}");
    std::vector<std::string> rating;
    // Finishing a building may raise other events too; rfind with position 0 matches the prefix
    // alone and keeps just the rating prompts.
    for (const std::string& e : events->take())
        if (e.rfind("RatePrompt", 0) == 0) rating.push_back(e);
    EXPECT_EQ(rating, c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
    // Here userMoney replaces the held gold, unlike goldCost in an immediate upgrade, which is
    // subtracted.
    EXPECT_EQ(store()->getUser()->money, 123);
    EXPECT_EQ(store()->getBuilding(1)->level, c.level);
}

// Level 3 prompts while the first step is still open. Level 5 prompts when the first step is done,
// its value is false and the second step is open; changing either of the last two silences it.
// Level 4 and kind 9 stay silent.
INSTANTIATE_TEST_SUITE_P(
    Table, BuildingRatingTest,
    ::testing::Values(RatingCase{"Level3First", 6, 3, false, true, false, "RatePromptFirstStep()"},
                      RatingCase{"Level3AfterFirstStep", 6, 3, true, true, false, nullptr},
                      RatingCase{"Level5Second", 6, 5, true, false, false, "RatePromptSecondStep()"},
                      RatingCase{"Level5FirstValueStillTrue", 6, 5, true, true, false, nullptr},
                      RatingCase{"Level5AfterSecondStep", 6, 5, true, false, true, nullptr},
                      RatingCase{"Level4", 6, 4, false, false, false, nullptr},
                      RatingCase{"NotGovernment", 9, 3, false, true, false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// No flag is set here, so the first step must still be open when the test starts. Building 1 is
// already held, hence no start event, and the prompt follows the finish.
TEST_F(BuildingHandlerTest, ImmediateUpgradeOfTheGovernmentPromptsTheRatingToo) {
    feed("Building", "upgradeImmediately", R"({"building": )" + building(1, 6, 3, 0) + R"(, "goldCost": 0})");
    EXPECT_EQ(events->take(), (std::vector<std::string>{"BuildingWorkFinished(1, ptr)", "RatePromptFirstStep()"}));
}

// Even an empty reply creates the summary, so a null pointer means that no such reply has arrived
// yet.
TEST_F(BuildingHandlerTest, StateSummaryIsCopiedIntoTheStore) {
    EXPECT_EQ(store()->getBuildingStateInfo(), nullptr);
    feed("Building", "getBuildingState", "{}");
    EXPECT_NE(store()->getBuildingStateInfo(), nullptr);
}

} // namespace
} // namespace varnhelm::test
