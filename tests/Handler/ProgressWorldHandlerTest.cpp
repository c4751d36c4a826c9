/*
 * Feeds single replies through the event, task, target, world, test-command and HTTP handlers and
 * checks what each one leaves in the store and which events, toasts and signals go out. The set-up
 * logs in and picks the events to record. A test then puts the store into a known state, feeds a
 * reply and reads the store, draining the recorder with take(). Where it matters what is true
 * during delivery and not just afterwards, an EventProbe looks while the event is still being
 * raised.
 */
#include "Handler/EventHandler.h"
#include "Handler/HttpHandler.h"
#include "Handler/TaskHandler.h"
#include "Handler/WorldHandler.h"

#include <gtest/gtest.h>

#include "Handler/ReplyHandlerFixture.h"

namespace varnhelm::test {
namespace {

class ProgressWorldHandlerTest : public ReplyHandlerFixture {
protected:
    void SetUp() override {
        // Listening starts after the base set-up has logged in. The tests compare take() with
        // complete lists, so an event added to this list must also be added to the expectations of
        // every test whose reply raises it.
        ReplyHandlerFixture::SetUp();
        events->listen({TaskCountChanged, LotterySpun, UnionNoticeCountChanged, TargetRewardTaken, CityCreatedFromLand,
                        TroopQueueRemoved, FavouriteAdded, ChatShowTranslation});
    }
};

TEST_F(ProgressWorldHandlerTest, LoginFactsAreAllStoredBeforeTheCountersAreAnnounced) {
    // These stale values must all give way to the reply: the gift time falls from 5000 to 100, so
    // it is replaced and not kept as a maximum, and three event times shrink to one. The new-day
    // flag must be cleared although the reply has no field for it.
    store()->setMaxGiftTime(5000);
    store()->setIsNewDay(true);
    store()->getEventTimeList().resize(3);
    bool storedFirst = false;
    // The check has to run inside the delivery. Looking at the store after feed() would also pass
    // if some values were written after the event, when listeners had already read the old ones.
    EventProbe probe(bus(), UnionNoticeCountChanged, [this, &storedFirst](const TriggerArgs&) {
        DataManager* d = store();
        storedFirst = d->getApplyRelationCount() == 1 && d->getApplyMemberCount() == 2 && d->getUnionInvitedCount() == 3 &&
                      !d->getIsSignToday() && d->getTurnPlayFree() && d->getIsWar() && d->getIsAllTargetFinish() &&
                      d->getOnlineStep() == 4 && d->getNextOnlineRewardTime() == 600 && d->getCouldGetNobilityReward() &&
                      !d->getIsNewDay() && d->getTotalUnionTroopCount() == 7 && d->getGoldShopExpireTime() == 800 &&
                      d->getEventTimeList().size() == 1 && d->getHelpQueueCount() == 8 && d->getGiftCount() == 9 &&
                      d->getMaxGiftTime() == 100;
    });
    feed("Event", "getLoginShowInfo",
         R"({"applyRelationCount": 1, "applyMemberCount": 2, "unionInvitedCount": 3, "isSignToday": false,
             "turnPlayFree": true, "isWar": true, "isAllTargetFinish": true, "onlineStep": 4,
             "nextOnlineRewardTime": 600, "couldGetNobilityReward": true, "totalUnionTroopCount": 7,
             "goldShopExpireTime": 800, "eventTimeList": [{"starttime": 10, "endtime": 20}],
             "helpQueueCount": 8, "giftCount": 9, "maxGiftTime": 100})");
    EXPECT_TRUE(storedFirst);
    EXPECT_EQ(store()->getEventTimeList()[0].endtime, 20);
    EXPECT_EQ(events->take(), std::vector<std::string>{"UnionNoticeCountChanged()"});
}

TEST_F(ProgressWorldHandlerTest, TaskCountIsAnnouncedOnlyWhenItChanges) {
    store()->setTaskCompleteCount(2);
    feed("Task", "getTaskCompleteCount", R"({"taskComplete": 2})");
    // A reply repeating the held count of 2 stays silent. Since take() also empties the record,
    // the later expectation covers only the step from 2 to 6.
    EXPECT_TRUE(events->take().empty());
    feed("Task", "getTaskCompleteCount", R"({"taskComplete": 6})");
    EXPECT_EQ(store()->getTaskCompleteCount(), 6);
    EXPECT_EQ(events->take(), std::vector<std::string>{"TaskCountChanged()"});
}

TEST_F(ProgressWorldHandlerTest, RewardAddsOnlyGoldRewardsAndKeepsTasksWithoutTaskInfos) {
    store()->getUser()->money = 100;
    const MemTaskInfos* before = store()->getTaskInfos();
    // Only the entry with type 19 and sort 1 is paid out: 100 + 50 = 150. The 30 fails on its sort
    // and the 20 on its type.
    feed("Task", "getReward",
         R"({"rewardList": [{"type": 19, "sort": 1, "count": 50}, {"type": 19, "sort": 2, "count": 30},
                            {"type": 3, "sort": 1, "count": 20}]})");
    EXPECT_EQ(store()->getUser()->money, 150);
    // This compares addresses, not contents: without a taskInfos field the store must go on
    // holding the same object.
    EXPECT_EQ(store()->getTaskInfos(), before);
    EXPECT_EQ(signals, std::vector<std::string>{"get_reward"});
    EXPECT_EQ(syncs(), 1);
}

TEST_F(ProgressWorldHandlerTest, EventListReplacesTheEventTimes) {
    // Two entries are held beforehand, so a handler that appended would end with four instead of
    // two.
    store()->getEventTimeList().resize(2);
    feed("Event", "getEventList", R"({"eventList": [{"starttime": 1, "endtime": 2}, {"starttime": 3, "endtime": 4}]})");
    ASSERT_EQ(store()->getEventTimeList().size(), 2u);
    EXPECT_EQ(store()->getEventTimeList()[1].starttime, 3);
    // An empty list is a valid answer and clears the held times; it is not treated as a missing
    // field.
    feed("Event", "getEventList", R"({"eventList": []})");
    EXPECT_TRUE(store()->getEventTimeList().empty());
}

TEST_F(ProgressWorldHandlerTest, EveryTurnTablePlayUsesTheFreeTurn) {
    // The second round starts with the flag already false, yet the event is expected again. Unlike
    // the task count, a play is announced even when the stored value does not change.
    for (bool wasFree : {true, false}) {
        store()->setTurnPlayFree(wasFree);
        feed("Event", "playTurntable", R"({"playCost": 0})");
        EXPECT_FALSE(store()->getTurnPlayFree());
    }
    EXPECT_EQ(events->take(), (std::vector<std::string>{"LotterySpun()", "LotterySpun()"}));
}

TEST_F(ProgressWorldHandlerTest, TargetRewardReopensTheTargets) {
    store()->setIsAllTargetFinish(true);
    // The reply carries no finish flag; taking the reward is itself what resets it.
    feed("Target", "getTargetReward", R"({"thisGroup": 2})");
    EXPECT_FALSE(store()->getIsAllTargetFinish());
    EXPECT_EQ(events->take(), std::vector<std::string>{"TargetRewardTaken()"});
}

TEST_F(ProgressWorldHandlerTest, FoundingACityFromLandKeepsAnExistingEntry) {
    // Troops 3 and 4 are queued, while the reply names 3 and 99. So 3 leaves with an event, 4
    // stays, and 99, which was never queued, must cause no event.
    for (int id : {3, 4}) {
        MemReportTroop troop;
        troop.troop.id = id;
        store()->refreshTroopQueue(&troop, true);
    }
    feed("World", "createCityFromLand",
         R"({"newCityInfo": {"cid": 310040, "cityName": "Renamed"}, "enterCityTroops": [{"id": 3}, {"id": 99}]})");
    ASSERT_NE(store()->getCityListInfo(310040), nullptr);
    // City 310040 is already in the list under this name, and the name in the reply must not
    // overwrite it.
    EXPECT_EQ(store()->getCityListInfo(310040)->name, "Keep");
    EXPECT_EQ(store()->getTroopQueue(3), nullptr);
    EXPECT_NE(store()->getTroopQueue(4), nullptr);
    // The order is part of the check: the troop leaves the queue before the new city is announced.
    EXPECT_EQ(events->take(), (std::vector<std::string>{"TroopQueueRemoved(3)", "CityCreatedFromLand(ptr)"}));
}

TEST_F(ProgressWorldHandlerTest, FoundingANewCityListsIt) {
    // Counting before the feed keeps the test independent of how many cities the login data holds.
    const int cities = store()->getCityCount();
    feed("World", "createCityFromLand", R"({"newCityInfo": {"cid": 120300, "cityName": "Ford"}})");
    EXPECT_EQ(store()->getCityCount(), cities + 1);
    ASSERT_NE(store()->getCityListInfo(120300), nullptr);
    EXPECT_EQ(store()->getCityListInfo(120300)->name, "Ford");
}

TEST_F(ProgressWorldHandlerTest, RepliesWithoutARoutePassThrough) {
    feed("World", "startWar");
    feed("Qa", "completeTask", R"({"taskInfos": []})");
    EXPECT_TRUE(events->take().empty());
    EXPECT_TRUE(toasts.empty());
}

TEST_F(ProgressWorldHandlerTest, TranslationIsHandedToTheChatRowsAsACopy) {
    std::string text;
    // The text is copied out during delivery, so the test does not depend on how long the item
    // behind the pointer lives.
    EventProbe probe(bus(), ChatShowTranslation,
                     [&text](const TriggerArgs& args) { text = args.getPointer<ChatTranslateItem>(0)->text; });
    // The HTTP client builds this message itself and queues it like a game-server reply.
    auto reply = std::make_shared<Protocol::Http::GetTranslateRespons>();
    reply->translateItem.text = "bonjour";
    controller()->getNetMessageController()->getNetHandler("Http")->dispatch(reply);
    EXPECT_EQ(text, "bonjour");
    // The message must keep its own text; a handler that moved the item out instead of copying it
    // could leave this empty.
    EXPECT_EQ(reply->translateItem.text, "bonjour");
}

TEST_F(ProgressWorldHandlerTest, TestCommandResourcesReachTheCity) {
    // The cid is that of the logged-in city, whose resources are read back below.
    feed("Qa", "addResource", R"({"resource": {"cid": 205030, "wood": 9999}})");
    EXPECT_FLOAT_EQ(store()->getCityResource()->wood, 9999.f);
    EXPECT_EQ(toasts, std::vector<std::string>{"1:Qa::AddResource Success!"});
}

} // namespace
} // namespace varnhelm::test
