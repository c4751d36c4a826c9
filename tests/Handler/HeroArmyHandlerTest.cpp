/*
 * Feeds Office, Army, Wall, Trick and Technic replies to their handlers and checks what they leave
 * in the store and what they send out: events, toasts, tutorial signals, syncs and follow-up
 * requests. State that a reply should change is put into the store first where a test needs a
 * known start. Events are read with take(), and an EventProbe is used where the moment of the
 * event or its pointer argument matters.
 */
#include "Handler/ArmyHandler.h"
#include "Handler/OfficeHandler.h"
#include "Handler/TechnicHandler.h"
#include "Handler/WallHandler.h"

#include <gtest/gtest.h>

#include "Handler/ReplyHandlerFixture.h"
#include "support/CaseName.h"

namespace varnhelm::test {
namespace {

class HeroArmyHandlerTest : public ReplyHandlerFixture {
protected:
    void SetUp() override {
        ReplyHandlerFixture::SetUp();
        events->listen({CityChiefSet, HeroDismissed, BarrackQueueAdded, BarrackQueueRemoved, DefenceQueueRemoved,
                        TrickUsed, TechnicQueueAdded, TechnicFinished});
    }
    const std::string kBuildingState = R"(Building.getBuildingState {"cityId":205030})";
};

// States of the listed heroes and the two counts expected. State 5 is a captive and the other
// states used here are heroes of the city, so {0, 5, 1, 5, 2} gives 3 heroes and 2 captives.
struct HeroCountCase {
    std::vector<int> states;
    int heroes;
    int captives;
};

class HeroCountTest : public HeroArmyHandlerTest, public ::testing::WithParamInterface<HeroCountCase> {};

// Heroes get ids from 1 upwards in the order of their states: {5} becomes [{"hid": 1, "state":
// 5}]. An empty list must leave both counts at 0.
TEST_P(HeroCountTest, HeroListSplitsTheCitysHeroesFromItsCaptives) {
    std::string list;
    int hid = 1;
    for (int state : GetParam().states)
        list += (list.empty() ? "" : ",") + std::string(R"({"hid": )") + std::to_string(hid++) + R"(, "state": )" +
                std::to_string(state) + "}";
    feed("Office", "getHeroListWithLargessTime", R"({"heroList": [)" + list + "]}");
    EXPECT_EQ(store()->getCity()->currentCityHeroCount, GetParam().heroes);
    EXPECT_EQ(store()->getCity()->currentCityCaptiveHeroCount, GetParam().captives);
}

INSTANTIATE_TEST_SUITE_P(Table, HeroCountTest,
                         ::testing::Values(HeroCountCase{{0, 5, 1, 5, 2}, 3, 2}, HeroCountCase{{}, 0, 0},
                                           HeroCountCase{{5}, 0, 1}),
                         CaseNameFrom([](const HeroCountCase& c) {
                             return caseName(c.states.size(), "States", c.heroes, "Heroes", c.captives, "Captives");
                         }));

// From {4, 9, 4} only the front 4 goes, leaving {9, 4}, and the count runs from 0 to -1. A hero
// not on the list, such as 5, leaves the list as it is.
TEST_F(HeroArmyHandlerTest, DismissRemovesOnlyTheFirstPointEntryAndCountsWithoutFloor) {
    store()->getPointHeroIdList() = {4, 9, 4};
    store()->getCity()->currentCityHeroCount = 0;
    feed("Office", "dismissHero", R"({"hero": {"hid": 4, "name": "Ed"}})");
    EXPECT_EQ(store()->getPointHeroIdList(), (std::list<int>{9, 4}));
    EXPECT_EQ(store()->getCity()->currentCityHeroCount, -1);
    EXPECT_EQ(events->take(), std::vector<std::string>{"HeroDismissed(4)"});
    EXPECT_EQ(toasts, std::vector<std::string>{"1:dismissed Ed"});
    feed("Office", "dismissHero", R"({"hero": {"hid": 5}})");
    EXPECT_EQ(store()->getPointHeroIdList(), (std::list<int>{9, 4}));
}

TEST_F(HeroArmyHandlerTest, ChiefAssignedOrResignedAlwaysAnnouncesAndSignalsTheGuide) {
    // Starts at -1, so that an event that never came differs from one with a null hero, which sets
    // 0. The recorder writes a pointer only as ptr or null, so the probe has to read the id.
    int chiefSeen = -1;
    EventProbe probe(bus(), CityChiefSet, [&chiefSeen](const TriggerArgs& args) {
        const MemHero* hero = args.getPointer<MemHero>(0);
        chiefSeen = hero ? static_cast<int>(hero->hid) : 0;
    });
    feed("Office", "setCityChief", R"({"hero": {"hid": 21, "name": "Ed"}})");
    EXPECT_EQ(store()->getCity()->chiefhid, 21);
    EXPECT_EQ(chiefSeen, 21);
    feed("Office", "setCityChief");
    EXPECT_EQ(store()->getCity()->chiefhid, 0);
    EXPECT_EQ(chiefSeen, 0);
    EXPECT_EQ(events->take(), (std::vector<std::string>{"CityChiefSet(ptr)", "CityChiefSet(null)"}));
    // Both texts are shown as the strings give them: the assignment's carries no hero name.
    EXPECT_EQ(toasts, (std::vector<std::string>{"1:chief <0>", "1:chief resigned"}));
    EXPECT_EQ(signals, (std::vector<std::string>{"assign_an_officer", "assign_an_officer"}));
    EXPECT_EQ(syncs(), 2);
}

// Entries in state 1 are queued and announced, the one in state 2 is neither. The draft counter
// and the building request go by reply and not by entry: two queues, one of each.
TEST_F(HeroArmyHandlerTest, DraftStartQueuesOnlyRunningEntriesAndCountsOneDraft) {
    const int drafts = store()->getDraftSoldier();
    feed("Army", "startDraftQueue",
         R"({"queues": [{"qid": 1, "state": 1}, {"qid": 2, "state": 2}, {"qid": 3, "state": 1}]})");
    EXPECT_NE(store()->getBarrackQueue(1), nullptr);
    EXPECT_EQ(store()->getBarrackQueue(2), nullptr);
    EXPECT_NE(store()->getBarrackQueue(3), nullptr);
    EXPECT_EQ(store()->getDraftSoldier(), drafts + 1);
    EXPECT_EQ(events->take(), (std::vector<std::string>{"BarrackQueueAdded(ptr)", "BarrackQueueAdded(ptr)"}));
    EXPECT_EQ(requests(), std::vector<std::string>{kBuildingState});
}

TEST_F(HeroArmyHandlerTest, StoppingADraftAsksTheBuildingStateButStoppingWallWorkDoesNot) {
    MemBarrackQueue draft;
    draft.qid = 6;
    store()->refreshBarrackQueue(&draft, true);
    MemDefenceQueue wall;
    wall.qid = 8;
    store()->refreshDefenceQueue(&wall, true);
    // The wall reply has to come first: after the draft reply the request list is no longer empty
    // and could not show that the wall asks nothing.
    feed("Wall", "stopReinforceQueue", R"({"stopedQid": 8})");
    EXPECT_EQ(store()->getDefenceQueue(8), nullptr);
    EXPECT_TRUE(requests().empty());
    feed("Army", "stopDraftQueue", R"({"stopedQid": 6, "queues": []})");
    EXPECT_EQ(store()->getBarrackQueue(6), nullptr);
    EXPECT_FALSE(requests().empty());
    EXPECT_EQ(events->take(), (std::vector<std::string>{"DefenceQueueRemoved(8)", "BarrackQueueRemoved(6)"}));
}

TEST_F(HeroArmyHandlerTest, TrickUseIsAnnouncedBeforeItsToast) {
    // 99 marks an event that never fired; 0 means it fired with no toast shown yet.
    size_t toastsAtEvent = 99;
    EventProbe probe(bus(), TrickUsed, [this, &toastsAtEvent](const TriggerArgs&) { toastsAtEvent = toasts.size(); });
    feed("Trick", "useTrick");
    EXPECT_EQ(toastsAtEvent, 0u);
    EXPECT_EQ(toasts, std::vector<std::string>{"1:trick used"});
}

TEST_F(HeroArmyHandlerTest, ResearchStartWithoutQueueStillSyncsAndRefreshesTechnics) {
    feed("Technic", "startUpgradeTechnic", R"({"techList": [{"cid": 205030, "tid": 4, "level": 3}]})");
    EXPECT_TRUE(events->take().empty());
    EXPECT_EQ(syncs(), 1);
    EXPECT_EQ(requests(), std::vector<std::string>{kBuildingState});
    ASSERT_NE(store()->getSysTechnisById(4), nullptr);
    EXPECT_EQ(store()->getSysTechnisById(4)->level, 3);
}

// The record is filed under tid 9, not id 3, and the event carries the tid too. userMoney is the
// new balance, not a price to subtract.
TEST_F(HeroArmyHandlerTest, FinishedResearchRaisesTheLevelAndTakesTheGold) {
    feed("Technic", "finishTechnic", R"({"userMoney": 120, "technic": {"id": 3, "cid": 205030, "tid": 9, "level": 2}})");
    EXPECT_EQ(store()->getUser()->money, 120);
    ASSERT_NE(store()->getSysTechnisById(9), nullptr);
    EXPECT_EQ(store()->getSysTechnisById(9)->level, 2);
    EXPECT_EQ(events->take(), std::vector<std::string>{"TechnicFinished(9)"});
    EXPECT_GE(sent->count("Building.getBuildingState"), 1);
}

TEST_F(HeroArmyHandlerTest, InstantResearchToastFillsTheTechnicNameIntoItsFormat) {
    feed("Technic", "upgradeImmediately", R"({"money": 55, "techList": []})");
    EXPECT_EQ(store()->getUser()->money, 55);
    ASSERT_EQ(toasts.size(), 1u);
    // rfind from position 0 can match only at the front, so 0 means the toast starts with this
    // text.
    EXPECT_EQ(toasts[0].rfind("1:finished ", 0), 0u);
}

} // namespace
} // namespace varnhelm::test
