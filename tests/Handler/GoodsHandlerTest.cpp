/*
 * Feeds goods, market and shop replies to their handlers and checks queues, gold, toasts and
 * events. Several handlers raise an event before or after a particular store change, and listeners
 * depend on that order. Such tests use an EventProbe, which looks at the store or the arguments
 * while the event is being raised, since a check after the reply would see only the final state.
 * The other tests compare the recorded events and the store once the reply has been handled.
 */
#include "Handler/GoodsHandler.h"
#include "Handler/MarketHandler.h"
#include "Handler/ShopHandler.h"

#include <gtest/gtest.h>

#include "Handler/ReplyHandlerFixture.h"
#include "support/CaseName.h"

namespace varnhelm::test {
namespace {

class GoodsHandlerTest : public ReplyHandlerFixture {
protected:
    void SetUp() override {
        ReplyHandlerFixture::SetUp();
        events->listen({GoodsUsed, GoodsBought, GoodsBoughtAndUsed, TechnicQueueSpedUp, BarrackQueueSpedUp,
                        DefenceQueueSpedUp, BuildingWorkFinished, DefenceQueueRemoved, TroopMarchChanged, SwitchToCity,
                        BoughtFromPlayer});
    }
    // Level 4 is not zero, so a level of 0 seen later must have been set by the handler.
    MemBuilding* holdBuilding(int id, int bid) {
        MemBuilding building;
        building.id = id;
        building.bid = bid;
        building.level = 4;
        return store()->addBuilding(building);
    }
};

TEST_F(GoodsHandlerTest, BuildingSpeedUpKeepsTheAskedHelpId) {
    holdBuilding(31, 2);
    MemBuilding queued;
    queued.id = 31;
    queued.helpId = 77;
    // The queue entry shares its id with the building, and its helpId of 77 is missing from the
    // reply below. The handler has to carry it over when it replaces the entry.
    store()->refreshBuildingQueue(&queued, true);
    feed("Goods", "useMojiaGoods", R"({"useType": 0, "queue": {"id": 31, "bid": 2, "level": 4, "state": 1, "stateEndtime": 900}})");
    EXPECT_EQ(store()->getBuildingQueue(31)->helpId, 77);
    EXPECT_EQ(store()->getBuildingQueue(31)->stateEndtime, 900);
    // The new end time must reach both the queue entry and the building itself, or the two would
    // disagree about when the work ends.
    EXPECT_EQ(store()->getBuilding(31)->stateEndtime, 900);
    EXPECT_EQ(events->take(), std::vector<std::string>{"GoodsUsed()"});
}

TEST_F(GoodsHandlerTest, ResearchSpeedUpKeepsTheAskedHelpIdAndAnnouncesTheQueue) {
    MemTechnicQueue queued;
    queued.id = 12;
    queued.helpId = 64;
    store()->refreshTechnicQueue(&queued, true);
    int seenHelp = 0;
    // The probe reads helpId during the event, which shows that the old value of 64 is restored
    // before listeners are told, not afterwards.
    EventProbe probe(bus(), TechnicQueueSpedUp,
                     [&seenHelp](const TriggerArgs& args) { seenHelp = args.getPointer<MemTechnicQueue>(0)->helpId; });
    feed("Goods", "useMojiaGoods", R"({"useType": 1, "queue": {"id": 12, "tid": 3}})");
    EXPECT_EQ(store()->getTechnicQueue(12)->helpId, 64);
    EXPECT_EQ(seenHelp, 64);
    EXPECT_EQ(events->take(), (std::vector<std::string>{"TechnicQueueSpedUp(ptr)", "GoodsUsed()"}));
}

struct SpeedUpKindCase {
    const char* action;
    int useType;
    std::vector<std::string> events;
};

class GoodsSpeedUpKindTest : public GoodsHandlerTest, public ::testing::WithParamInterface<SpeedUpKindCase> {};

// The same useType means different queues for different actions: 1 is research for useMojiaGoods
// but defence for useXunlianshi. The reply gives both qid and id because the queues use different
// key names. With an unknown type no queue event is raised, yet the use is still reported.
TEST_P(GoodsSpeedUpKindTest, OnlyKnownKindsChangeAQueue) {
    feed("Goods", GetParam().action, R"({"useType": )" + std::to_string(GetParam().useType) + R"(, "queue": {"qid": 5, "id": 5}})");
    EXPECT_EQ(events->take(), GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GoodsSpeedUpKindTest,
    ::testing::Values(SpeedUpKindCase{"useMojiaGoods", 2, {"GoodsUsed()"}},
                      SpeedUpKindCase{"useXunlianshi", 0, {"BarrackQueueSpedUp(ptr)", "GoodsUsed()"}},
                      SpeedUpKindCase{"useXunlianshi", 1, {"DefenceQueueSpedUp(ptr)", "GoodsUsed()"}},
                      SpeedUpKindCase{"useXunlianshi", 2, {"GoodsUsed()"}}),
    CaseNameFrom([](const SpeedUpKindCase& c) { return caseName(c.action, "UseType", c.useType); }));

// Building 20 is of kind 20, the wall, whose loss also ends the queued defences. The order is
// fixed: both defence entries go first, then the finish event is raised while the wall is still
// held, and the wall is removed last.
TEST_F(GoodsHandlerTest, FireBarrelOnTheWallClearsDefencesBeforeRemovingIt) {
    holdBuilding(20, 20);
    for (int qid : {1, 2}) {
        MemDefenceQueue defence;
        defence.qid = qid;
        store()->refreshDefenceQueue(&defence, true);
    }
    bool defencesGoneFirst = false;
    // The value -1 marks a probe that never ran, so it cannot be mistaken for the expected level
    // 0.
    int levelSeen = -1;
    EventProbe probe(bus(), BuildingWorkFinished, [&](const TriggerArgs& args) {
        defencesGoneFirst = store()->getDefenceQueueTable().empty() && store()->getBuilding(20) != nullptr;
        // Argument 0 is the kind of work, 2 for demolition, so the building is argument 1.
        levelSeen = args.getPointer<MemBuilding>(1)->level;
    });
    feed("Goods", "useFireBarrel", R"({"buildingId": 20})");
    EXPECT_TRUE(defencesGoneFirst);
    EXPECT_EQ(levelSeen, 0);
    EXPECT_EQ(store()->getBuilding(20), nullptr);
    EXPECT_EQ(events->take(), (std::vector<std::string>{"DefenceQueueRemoved(1)", "DefenceQueueRemoved(2)",
                                                        "BuildingWorkFinished(2, ptr)", "GoodsUsed()"}));
}

// Kind 9 is not the wall, so defence 1 stays queued while the building itself is still removed.
TEST_F(GoodsHandlerTest, FireBarrelOnAnotherBuildingKeepsTheDefences) {
    holdBuilding(33, 9);
    MemDefenceQueue defence;
    defence.qid = 1;
    store()->refreshDefenceQueue(&defence, true);
    feed("Goods", "useFireBarrel", R"({"buildingId": 33})");
    EXPECT_NE(store()->getDefenceQueue(1), nullptr);
    EXPECT_EQ(store()->getBuilding(33), nullptr);
    EXPECT_EQ(events->take(), (std::vector<std::string>{"BuildingWorkFinished(2, ptr)", "GoodsUsed()"}));
}

// There is no building to finish or remove, so the finish event is left out and only the use is
// reported.
TEST_F(GoodsHandlerTest, FireBarrelOnAnUnknownBuildingOnlyReportsTheUse) {
    feed("Goods", "useFireBarrel", R"({"buildingId": 404})");
    EXPECT_EQ(events->take(), std::vector<std::string>{"GoodsUsed()"});
}

// The held troop ends at 500 and the reply says 300. The probe still sees 500 in the first
// argument, so the event must be raised before the held entry is overwritten.
TEST_F(GoodsHandlerTest, MarchSpeedUpShowsTheHeldTroopBeforeItChanges) {
    MemReportTroop held;
    held.troop.id = 9;
    held.troop.endtime = 500;
    store()->refreshTroopQueue(&held, true);
    int64_t endSeen = 0;
    EventProbe probe(bus(), TroopMarchChanged,
                     [&endSeen](const TriggerArgs& args) { endSeen = args.getPointer<MemReportTroop>(0)->troop.endtime; });
    feed("Goods", "useJiXingjun", R"({"queue": {"id": 9, "endtime": 300}})");
    EXPECT_EQ(endSeen, 500);
    EXPECT_EQ(events->take(), (std::vector<std::string>{"TroopMarchChanged(ptr, ptr)", "GoodsUsed()"}));
}

struct NobilityCase {
    int nobility;
    const char* toast;
};

class GoodsNobilityTest : public GoodsHandlerTest, public ::testing::WithParamInterface<NobilityCase> {};

TEST_P(GoodsNobilityTest, PromotionStoresTheRankAndNamesItWithinTheTable) {
    // The rank is stored exactly as received, even when it has no name of its own. Only the toast
    // falls back to the lowest name.
    feed("Goods", "useTuiEnLing", R"({"nobility": )" + std::to_string(GetParam().nobility) + "}");
    EXPECT_EQ(store()->getUser()->nobility, GetParam().nobility);
    EXPECT_EQ(toasts, std::vector<std::string>{GetParam().toast});
}

// Rank 11 is the last with its own name; 12 lies past the end and -1 before the start, so both
// show Commoner.
INSTANTIATE_TEST_SUITE_P(Table, GoodsNobilityTest,
                         ::testing::Values(NobilityCase{3, "1:nobility Viscount"}, NobilityCase{11, "1:nobility Legend"},
                                           NobilityCase{12, "1:nobility Commoner"}, NobilityCase{-1, "1:nobility Commoner"}),
                         CaseNameFrom([](const NobilityCase& c) { return caseName("Nobility", c.nobility); }));

struct MerchantCase {
    const char* action;
    int gold;
    int after;
    const char* toast;
};

class MarketMerchantTest : public GoodsHandlerTest, public ::testing::WithParamInterface<MerchantCase> {};

// The reply carries no gold, so the fee of 100 comes from the handler, for selling as well as
// buying. It may take the balance below zero: 50 becomes -50.
TEST_P(MarketMerchantTest, EveryMerchantTradeCostsAFixedFeeWithoutFloor) {
    store()->getUser()->money = GetParam().gold;
    feed("Market", GetParam().action, R"({"cityResource": {"cid": 205030, "wood": 640}})");
    EXPECT_EQ(store()->getUser()->money, GetParam().after);
    EXPECT_FLOAT_EQ(store()->getCityResource()->wood, 640.f);
    EXPECT_EQ(toasts, std::vector<std::string>{GetParam().toast});
}

INSTANTIATE_TEST_SUITE_P(Table, MarketMerchantTest,
                         ::testing::Values(MerchantCase{"sellToMerchant", 500, 400, "1:sold"},
                                           MerchantCase{"sellToMerchant", 50, -50, "1:sold"},
                                           MerchantCase{"buyFromMerchant", 100, 0, "1:bought"}),
                         CaseNameFrom([](const MerchantCase& c) { return caseName(c.action, "Gold", c.gold); }));

TEST_F(GoodsHandlerTest, BuyingFromAPlayerAnnouncesTheTradeBeforeAskingTheBuildingState) {
    // The count starts at -1, so a 0 proves that the event was raised and that no request had been
    // sent by then. The building state is requested only after listeners have heard of trade 73.
    int requestsAtEvent = -1;
    EventProbe probe(bus(), BoughtFromPlayer,
                     [this, &requestsAtEvent](const TriggerArgs&) { requestsAtEvent = static_cast<int>(sent->all().size()); });
    feed("Market", "buyFromUser", R"({"trade": {"id": 73}})");
    EXPECT_EQ(requestsAtEvent, 0);
    EXPECT_EQ(events->take(), std::vector<std::string>{"BoughtFromPlayer(73)"});
    EXPECT_EQ(requests(), std::vector<std::string>{R"(Building.getBuildingState {"cityId":205030})"});
}

// The gold drops by moneyCost, from 900 to 650. The event passes the goods with the number bought,
// 5, followed by the spin count of 14 from the reply.
TEST_F(GoodsHandlerTest, BuyingGoodsChargesGoldAndAnnouncesTheNumberBought) {
    store()->getUser()->money = 900;
    int countSeen = 0;
    EventProbe probe(bus(), GoodsBought, [&countSeen](const TriggerArgs& args) { countSeen = args.getPointer<MemGood>(0)->count; });
    feed("Shop", "buyGoods", R"({"mySpinCount": 14, "moneyCost": 250, "buyCount": 5, "goods": {"gid": 13, "name": "Parchment", "count": 5}})");
    EXPECT_EQ(store()->getUser()->money, 650);
    EXPECT_EQ(countSeen, 5);
    EXPECT_EQ(toasts, std::vector<std::string>{"1:bought Parchment x5"});
    EXPECT_EQ(events->take(), std::vector<std::string>{"GoodsBought(ptr, 14)"});
}

// The goods in this reply carry only an id, so the name and the amount in the toast do not come
// from its goods entry. The event passes the new spin count, 7014, and one synchronisation is
// requested.
TEST_F(GoodsHandlerTest, BuyingSpinsNamesTheSpinResource) {
    store()->getUser()->money = 900;
    feed("Shop", "buyGoodsAndUse", R"({"mySpinCount": 7014, "moneyCost": 100, "goods": {"gid": 60}})");
    EXPECT_EQ(store()->getUser()->money, 800);
    EXPECT_EQ(toasts, std::vector<std::string>{"1:used Spins +7000"});
    EXPECT_EQ(events->take(), std::vector<std::string>{"GoodsBoughtAndUsed(7014)"});
    EXPECT_EQ(syncs(), 1);
}

TEST_F(GoodsHandlerTest, UsingGoodsPassesEmptyTextWithoutMessage) {
    // Starting from a text other than empty shows that the hook really was called with an empty
    // one. The hook must not be left without text just because the reply has none.
    std::string shownMsg = "unset";
    int shownType = -1;
    HandlerHooks::useGoodsShown.install([&](int itemType, const Json::Value&, const MemGood&, const std::string& msg) {
        shownType = itemType;
        shownMsg = msg;
    });
    feed("Goods", "useGoods", R"({"itemType": 3, "value": 10, "goods": {"gid": 2}})");
    EXPECT_EQ(shownType, 3);
    EXPECT_EQ(shownMsg, "");
    EXPECT_EQ(events->take(), std::vector<std::string>{"GoodsUsed(ptr)"});
}

// The second argument, 1, asks for the inner city of the target, so the player lands inside the
// city at its new position.
TEST_F(GoodsHandlerTest, MovingTheCityEntersItsInnerCity) {
    feed("Goods", "changeCityPosition", R"({"targetCid": 250250})");
    EXPECT_EQ(events->take(), std::vector<std::string>{"SwitchToCity(250250, 1)"});
}

} // namespace
} // namespace varnhelm::test
