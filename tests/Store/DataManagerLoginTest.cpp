// The store as a login reply, a city change and a logout leave it, fed through the real
// factory, dispatch and handlers.

#include <gtest/gtest.h>

#include "Handler/HandlerFixture.h"
#include "Model/DataManager.h"

namespace varnhelm::test {
namespace {

// Replies go in through login(), feedFixture() or feedReply(), and the tests then read the store
// directly. The expected values come from the named entries of store/login_replies.json, so a
// change there has to be matched here.
class StoreLoginTest : public HandlerFixture {
protected:
    // Reduces a chat list to its texts, so that one comparison checks content, length and order
    // together.
    static std::vector<std::string> texts(const DataManager::ChatList& list) {
        std::vector<std::string> out;
        for (const auto& m : list) out.push_back(m->chatMessage);
        return out;
    }
    void changeCity() { feedFixture("store/login_replies.json", "changeCity"); }
};

TEST_F(StoreLoginTest, LoginReplyFillsEveryListedMember) {
    login();
    DataManager* s = store();

    // Plain values use EXPECT so that one mismatch doesn't hide the rest. Lookups that may return
    // null are guarded by ASSERT_NE before they are dereferenced.
    EXPECT_EQ(s->getTotalHeroCount(), 4);
    EXPECT_TRUE(s->getUserRenamed());
    EXPECT_TRUE(s->getFaceChanged());
    EXPECT_TRUE(s->getHasUnionOnce());
    EXPECT_TRUE(s->getCityRenamed());
    EXPECT_TRUE(s->getAccountBinding()->emailBound);
    EXPECT_EQ(s->getAccountBinding()->email, "ann@example.test");
    EXPECT_FALSE(s->getAccountBinding()->facebookBound);
    EXPECT_EQ(s->getUser()->uid, 501);
    EXPECT_EQ(s->getUser()->name, "Ann");
    EXPECT_EQ(s->getUser()->rank, 42) << "myRank overrides the user's rank";
    EXPECT_EQ(s->getCurrentCityId(), 205030);
    EXPECT_EQ(s->getCity()->name, "Harbour");
    EXPECT_TRUE(s->getMarkScoreMode());
    EXPECT_EQ(s->getPointHeroIdList(), (std::list<int>{8, 9}));
    EXPECT_EQ(s->getCityCount(), 2);
    ASSERT_NE(s->getCityListInfo(310040), nullptr);
    EXPECT_EQ(s->getCityListInfo(310040)->name, "Keep");
    EXPECT_FLOAT_EQ(s->getCityResource()->wood, 1200.5f);
    EXPECT_EQ(s->getCityResource()->tax, 20);

    std::vector<MemBuilding*> buildings;
    s->getBuildings(buildings);
    EXPECT_EQ(buildings.size(), 3u);
    ASSERT_NE(s->getBuilding(1), nullptr);
    EXPECT_EQ(s->getBuilding(1)->bid, 6);
    ASSERT_NE(s->getSoldierOwned(1), nullptr);
    EXPECT_EQ(s->getSoldierOwned(1)->count, 300);
    ASSERT_NE(s->getDefenceOwned(2), nullptr);
    EXPECT_EQ(s->getDefenceOwned(2)->count, 40);
    ASSERT_NE(s->getSoldierInfo(1), nullptr);
    EXPECT_EQ(s->getSoldierInfo(1)->name, "Spearman");
    ASSERT_NE(s->getDefenceInfo(2), nullptr);
    ASSERT_NE(s->getTechnicInfo(5), nullptr);
    ASSERT_NE(s->getSysTechnisById(5), nullptr);
    EXPECT_EQ(s->getSysTechnisById(5)->level, 2);

    EXPECT_EQ(s->getUnionInfo()->id, 12);
    EXPECT_EQ(s->getUnionInfo()->tag, "WLF");
    EXPECT_EQ(s->getEnemyAlarm(), 2);
    // The address is split at its last slash: ".../api/translate" gives the target ".../api" and
    // the path "/translate", which keeps its slash. The whole address stays available as well.
    EXPECT_EQ(s->getTranslateUrl(), "https://translate.example.test/api/translate");
    EXPECT_EQ(s->getTranslateTargetUrl(), "https://translate.example.test/api");
    EXPECT_EQ(s->getTranslateRequestPath(), "/translate");
    EXPECT_EQ(s->getHelpUrl(), "https://help.example.test/faq");
    ASSERT_NE(s->getNobilityInfo(), nullptr);
    EXPECT_EQ(s->getNobilityInfo()->name, "Baron");
    ASSERT_NE(s->getRealNobilityInfo(), nullptr);
    EXPECT_EQ(s->getRealNobilityInfo()->id, 2);
    ASSERT_NE(s->getTaskInfos(), nullptr);
    EXPECT_EQ(s->getTaskInfos()->taskInfos.size(), 3u);
    EXPECT_EQ(s->getTaskCompleteCount(), 1) << "the count stops at the first group with id 4";
    EXPECT_EQ(s->getDefaultBuildingQueue(), 2);
    EXPECT_EQ(s->getMaxBuildingQueue(), 3);
    EXPECT_EQ(s->getBuildingQueueEndtime(), 1700086400);
    EXPECT_EQ(s->getInvadeCityCount(), 2);
    // back() on an empty list is undefined, so the size has to be asserted before the last
    // attacker is read.
    ASSERT_EQ(s->getInvadeCityList().size(), 2u);
    EXPECT_EQ(s->getInvadeCityList().back().attacker, "Fay");
    EXPECT_EQ(s->getDraftSoldier(), 120);
    EXPECT_EQ(s->getDraftDefence(), 30);
}

TEST_F(StoreLoginTest, LoginReplyLeavesTheOtherMembersAtTheirInitialValues) {
    // These members get non-zero values before the login, so a 0 afterwards can only come from a
    // reset.
    store()->getForbidInfo().public1 = 1;
    store()->getForbidInfo().private1 = 1;
    store()->getForbidInfo().uid = 501;
    store()->setUnReadMailCount(5);
    login();
    DataManager* s = store();
    EXPECT_FALSE(s->getIsWar());
    EXPECT_TRUE(s->getIsSignToday());
    EXPECT_TRUE(s->getIsNewDay());
    EXPECT_EQ(s->getNextOnlineRewardTime(), -1);
    EXPECT_EQ(s->getUnReadMailCount(), 0) << "every refresh zeroes the unread mail count";
    EXPECT_EQ(s->getForbidInfo().public1, 0);
    EXPECT_EQ(s->getForbidInfo().private1, 0);
    EXPECT_EQ(s->getForbidInfo().uid, 501) << "only the channel bans are zeroed";
    EXPECT_EQ(s->getBuildingStateInfo(), nullptr);
    EXPECT_EQ(s->getBuildingQueueSise(), 0) << "queues come with their own reply";
}

TEST_F(StoreLoginTest, ChatCacheKeepsTheArrayOrderWithinEachChannel) {
    login();
    // The reply carries both channels in one array. Splitting it must keep the relative order, so
    // "first" stays ahead of "third" in the global list.
    EXPECT_EQ(texts(store()->getGlobalChatList()), (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(texts(store()->getUnionChatList()), (std::vector<std::string>{"union"}));
}

TEST_F(StoreLoginTest, CityChangePutsItsChatCacheInFrontAndReplacesTheCity) {
    login();
    changeCity();
    // Chat from a city change is placed before the lines already held, so "newer" comes ahead of
    // the two from the login. The chat lists are therefore not cleared along with the city tables.
    EXPECT_EQ(texts(store()->getGlobalChatList()), (std::vector<std::string>{"newer", "first", "third"}));
    EXPECT_EQ(store()->getCurrentCityId(), 310040);
    EXPECT_EQ(store()->getBuilding(1), nullptr) << "the old city's buildings are gone";
    ASSERT_NE(store()->getBuilding(7), nullptr);
    EXPECT_EQ(store()->getSoldierOwned(1), nullptr);
    EXPECT_EQ(store()->getSysTechnisById(5), nullptr);
    EXPECT_TRUE(store()->getPointHeroIdList().empty());
    ASSERT_NE(store()->getSoldierInfo(1), nullptr) << "configuration outlives a city change";
    EXPECT_EQ(store()->getUser()->name, "Ann") << "the user stays when the reply has none";
    EXPECT_NE(store()->getNobilityInfo(), nullptr);
}

TEST_F(StoreLoginTest, CityChangeWithoutChatCacheLeavesTheChatLists) {
    login();
    Json::Value reply = loadReply("store/login_replies.json", "changeCity");
    // Only chatCache is taken out and the rest of the reply is unchanged. An absent cache must
    // mean "no new lines" here, not "empty the lists".
    reply.removeMember("chatCache");
    feedReply(reply);
    EXPECT_EQ(texts(store()->getGlobalChatList()), (std::vector<std::string>{"first", "third"}));
}

TEST_F(StoreLoginTest, PrivateHistoryIsLoadedOncePerLoginOnly) {
    int loads = 0;
    // The hook counts its calls and adds one line each time, so an extra load would show twice: in
    // loads and as a second line in Bo's list.
    DataManager::privateHistoryLoader.install([&loads](DataManager& s) {
        ++loads;
        // The line is handed to the store, which frees it; the hook must not keep or delete it.
        auto* line = new MemChatMessageItem();
        line->channel = 2;
        line->userName = "Bo";
        // The logged-in user is Ann, so the line is filed under the other party, Bo.
        line->targetName = "Ann";
        line->chatMessage = "stored";
        s.addPrivateChatItem(line, true);
    });
    // Only the login may call the hook. Two city changes and a resync follow, and both the list
    // size and loads must still be 1.
    login();
    changeCity();
    changeCity();
    feedFixture("store/login_replies.json", "resync");
    ASSERT_NE(store()->getPrivateChatListByName("Bo"), nullptr);
    EXPECT_EQ(store()->getPrivateChatListByName("Bo")->size(), 1u);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(store()->getUnreadNumberByName("Bo"), 0) << "stored lines are read already";

    // The list is emptied before the hook runs again: loads rises to 2 while Bo's list still holds
    // one line, not two.
    login();
    EXPECT_EQ(store()->getPrivateChatListByName("Bo")->size(), 1u) << "a new login starts the history afresh";
    EXPECT_EQ(loads, 2);
}

TEST_F(StoreLoginTest, LoginAfterLoginStartsFromEmptyCityTables) {
    login();
    // The second login lacks exactly the two parts whose leftovers are checked. The first login
    // left two cities and two global lines, so either would show if the reset were skipped.
    Json::Value second = loadReply("store/login_replies.json", "login");
    second.removeMember("cityList");
    second.removeMember("chatCache");
    feedReply(second);
    EXPECT_EQ(store()->getCityCount(), 0) << "a login reply without a city list leaves it empty";
    EXPECT_TRUE(store()->getGlobalChatList().empty());
}

// Under the address sanitizer a record left behind here is reported as a leak.
TEST_F(StoreLoginTest, LoginCityChangeAndLogoutFreeEveryRecord) {
    login();
    changeCity();
    // One entry for each of the five queues, so that every queue type owns a record when the store
    // is destroyed.
    Json::Value queues = parseJson(R"({"buildingQueue": [{"id": 7, "bid": 6}], "troopQueue": [{"id": 3}],
                                      "soldierQueue": [{"qid": 4}], "defenceQueue": [{"qid": 5}],
                                      "technichQueue": [{"id": 6, "tid": 5}]})");
    store()->refreshQueues(queues);
    // Both records pass to the store here. Nothing in the test deletes them, so clearLogin() has
    // to free them when it empties the lists.
    store()->addGlobalChatItem(new MemChatMessageItem());
    store()->addPrivateChatItem(new MemChatMessageItem(), false);
    store()->clearLogin();
    EXPECT_TRUE(store()->getGlobalChatList().empty());
    EXPECT_TRUE(store()->getPrivateChatMap().empty());
    EXPECT_EQ(store()->getBuildingQueueSise(), 1) << "logging out leaves the queues to clearQueues";
    // The queue entries are still held at this point, so destroying the store is what frees them.
    // The store must not be used through an old pointer after this.
    DataManager::destroyInstance();
}

} // namespace
} // namespace varnhelm::test
