// The store's operations on their own: resets, queues, chat caches and lookups.

#include <gtest/gtest.h>

#include "Model/DataManager.h"
#include "common/GameFixture.h"
#include "common/ReplyFeeder.h"

namespace varnhelm::test {
namespace {

// Works on the store directly, without handlers. The user is named Ann because private lines are
// sorted by comparing their names with the user's: the other name is the partner.
class StoreTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        s = DataManager::getInstance();
        s->init();
        s->getUser()->name = "Ann";
    }

    // Returns a heap record whose ownership passes to the store through the add and push calls.
    // With confirmed left false, the line counts as still pending for messageSendSuccess().
    static MemChatMessageItem* chat(int channel, const std::string& from, const std::string& to,
                                    const std::string& text, bool confirmed = false) {
        auto* m = new MemChatMessageItem();
        m->channel = channel;
        m->userName = from;
        m->targetName = to;
        m->chatMessage = text;
        m->storeLocally = confirmed;
        return m;
    }
    static MemBuilding building(int id, int bid, int level, int helpId = 0) {
        MemBuilding b;
        b.id = id;
        b.bid = bid;
        b.level = level;
        b.helpId = helpId;
        return b;
    }

    DataManager* s = nullptr;
};

TEST_F(StoreTest, ClearLoginResetsWhatItsTableNames) {
    // The reply and the setters below give the checked members values that differ from their reset
    // values, so each check shows that a reset took place.
    s->refreshLogin(parseJson(R"({"user": {"name": "Ann"}, "union": {"id": 12, "name": "Wolves", "tag": "WLF", "member": 9},
        "mailBinding": {"email": "a@example.test", "facebook": "fb-1"}, "nobilityInfo": {"id": 2},
        "userTaskList": {"taskInfos": []}, "cityList": [{"cid": 1}], "sysBuildings": [{"id": 1}],
        "invadeCityList": [{"id": 1}], "userDraftInfo": {"draftSoldier": 3}, "maxBuildingQueue": 4})"));
    s->setIsWar(true);
    // These two flags reset to true, unlike the other flags here, so they have to be false
    // beforehand.
    s->setIsSignToday(false);
    s->setIsNewDay(false);
    s->setOnlineStep(3);
    s->setNextOnlineRewardTime(99);
    s->setServerName("S1");
    s->setHelpQueueCount(2);
    s->setGiftCount(5);
    s->setTotalHeroCount(7);
    s->addUnreadGlobalMessage(3);
    s->addPrivateChatItem(chat(2, "Bo", "Ann", "hi"), false);

    s->clearLogin();

    EXPECT_FALSE(s->getAccountBinding()->emailBound);
    EXPECT_FALSE(s->getAccountBinding()->facebookBound);
    EXPECT_TRUE(s->getAccountBinding()->email.empty());
    EXPECT_TRUE(s->getAccountBinding()->facebook.empty());
    EXPECT_FALSE(s->getIsWar());
    EXPECT_TRUE(s->getIsSignToday());
    EXPECT_TRUE(s->getIsNewDay());
    EXPECT_EQ(s->getOnlineStep(), 0);
    // The reset value is -1, not 0, so code reading the time must not take 0 for "unset".
    EXPECT_EQ(s->getNextOnlineRewardTime(), -1);
    EXPECT_TRUE(s->getServerName().empty());
    // The limit falls from 4 to 1, not to 0: one building queue remains after a reset.
    EXPECT_EQ(s->getMaxBuildingQueue(), 1);
    EXPECT_EQ(s->getNobilityInfo(), nullptr);
    EXPECT_EQ(s->getTaskInfos(), nullptr);
    EXPECT_EQ(s->getUnionInfo()->id, 0);
    EXPECT_TRUE(s->getUnionInfo()->name.empty());
    EXPECT_TRUE(s->getUnionInfo()->tag.empty());
    EXPECT_EQ(s->getUnionInfo()->member, 9) << "the rest of the union record stays";
    EXPECT_EQ(s->getCityCount(), 0);
    EXPECT_EQ(s->getBuilding(1), nullptr);
    EXPECT_EQ(s->getUnreadGlobalMessageCount(), 0);
    EXPECT_EQ(s->getUnreadPrivateMessageCount(), 0);
    EXPECT_TRUE(s->getPrivateChatMap().empty());
    EXPECT_EQ(s->getInvadeCityCount(), 0);
    EXPECT_TRUE(s->getInvadeCityList().empty());
    EXPECT_EQ(s->getDraftSoldier(), 0);
    EXPECT_EQ(s->getHelpQueueCount(), 0);
    EXPECT_EQ(s->getGiftCount(), 0);
    EXPECT_EQ(s->getTotalHeroCount(), 7) << "not in the login reset";
    EXPECT_EQ(s->getUser()->name, "Ann") << "the user record is kept for the next decode";
}

TEST_F(StoreTest, ClearChangeCityKeepsQueuesConfigurationAndChat) {
    // One row goes into each table that a city change empties, and one into cfgSoldier and the
    // chat cache, which it must leave alone. Soldier 2 appears in both cfgSoldier and
    // sysCitySoldiers: its owned count goes while its configuration row stays.
    s->refresh(parseJson(R"({"cityList": [{"cid": 1}], "sysBuildings": [{"id": 1}], "sysCitySoldiers": [{"sid": 2}],
        "sysCityDefences": [{"did": 3}], "sysTechnics": [{"tid": 4}], "pointHeroIdList": [5],
        "cfgSoldier": [{"sid": 2}], "chatCache": [{"channel": 0, "chatMessage": "x"}]})"));
    // The argument is a temporary that ends with this statement, so the store has to keep its own
    // copy. The getter returns null again after the city change.
    s->setBuildingStateInfo(MemBuildingState());
    // The queued entry has the same id as the building in the table. After the clear, building 1
    // is gone but queue entry 1 is still found, so the two are separate records.
    MemBuilding queued = building(1, 6, 2);
    s->refreshBuildingQueue(&queued, true);

    s->clearChangeCity();

    EXPECT_EQ(s->getCityCount(), 0);
    EXPECT_EQ(s->getBuilding(1), nullptr);
    EXPECT_EQ(s->getSoldierOwned(2), nullptr);
    EXPECT_EQ(s->getDefenceOwned(3), nullptr);
    EXPECT_EQ(s->getSysTechnisById(4), nullptr);
    EXPECT_TRUE(s->getPointHeroIdList().empty());
    EXPECT_EQ(s->getBuildingStateInfo(), nullptr);
    EXPECT_NE(s->getBuildingQueue(1), nullptr);
    EXPECT_NE(s->getSoldierInfo(2), nullptr);
    EXPECT_EQ(s->getGlobalChatList().size(), 1u);
}

TEST_F(StoreTest, RefreshKeepsTheFirstOfTwoEntriesWithOneKey) {
    // Within one reply the first row wins: the building keeps level 2, and the later row with
    // level 9 is dropped, not merged.
    s->refresh(parseJson(R"({"sysBuildings": [{"id": 1, "level": 2}, {"id": 1, "level": 9}]})"));
    ASSERT_NE(s->getBuilding(1), nullptr);
    EXPECT_EQ(s->getBuilding(1)->level, 2);
}

TEST_F(StoreTest, ConfigurationRowsAreRefreshedInPlace) {
    s->refresh(parseJson(R"({"cfgSoldier": [{"sid": 1, "name": "Spear"}]})"));
    // The pointer is kept across a city change on purpose. Configuration rows are overwritten
    // where they are, so pointers to them stay valid and show the new name. This differs from a
    // duplicate key inside one array, where the later row is ignored.
    MemSoldierInfo* held = s->getSoldierInfo(1);
    s->refreshChangeCity(parseJson(R"({"cfgSoldier": [{"sid": 1, "name": "Pike"}]})"));
    EXPECT_EQ(s->getSoldierInfo(1), held);
    EXPECT_EQ(held->name, "Pike");
}

// present says whether entry 5 is held beforehand, and add is passed on to the refresh. inserted
// is the expected return value: true only when a new entry was made, so an update of a held entry
// returns false.
struct QueueCase {
    const char* name;
    bool present;
    bool add;
    bool inserted;
    int level;  // of the held entry afterwards; 0 when none
    int helpId; // likewise
};

class StoreBuildingQueueTest : public StoreTest, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(StoreBuildingQueueTest, RefreshUpdatesOrInsertsKeepingTheHeldHelpId) {
    const QueueCase& c = GetParam();
    if (c.present) {
        // The held entry starts with level 1 and helpId 77, and the update brings level 2 and
        // helpId 12. The pair found afterwards tells which fields were taken over.
        MemBuilding held = building(5, 6, 1, 77);
        s->refreshBuildingQueue(&held, true);
    }
    MemBuilding update = building(5, 6, 2, 12);
    EXPECT_EQ(s->refreshBuildingQueue(&update, c.add), c.inserted);
    MemBuilding* entry = s->getBuildingQueue(5);
    // A missing entry is read as 0, which matches the zeros in the AbsentIgnored case.
    EXPECT_EQ(entry ? entry->level : 0, c.level);
    EXPECT_EQ(entry ? entry->helpId : 0, c.helpId);
}

// For a held entry the result is level 2 with helpId 77, whatever add says. An entry inserted
// fresh takes helpId 12 from the update, as there is no earlier value to keep.
INSTANTIATE_TEST_SUITE_P(Cases, StoreBuildingQueueTest,
                         ::testing::Values(QueueCase{"HeldUpdated", true, true, false, 2, 77},
                                           QueueCase{"HeldUpdatedWithoutAdd", true, false, false, 2, 77},
                                           QueueCase{"AbsentInserted", false, true, true, 2, 12},
                                           QueueCase{"AbsentIgnored", false, false, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, DefenceQueueRefreshWithoutAddLeavesAMissingEntryOut) {
    MemDefenceQueue q;
    q.qid = 4;
    // The return value alone would not show a stray insert, so the table is checked as well.
    EXPECT_FALSE(s->refreshDefenceQueue(&q, false));
    EXPECT_TRUE(s->getDefenceQueueTable().empty());
}

TEST_F(StoreTest, RefreshQueuesReplacesAllFiveAndToleratesMissingArrays) {
    MemBuilding old = building(9, 6, 1);
    s->refreshBuildingQueue(&old, true);
    // Three of the five arrays are absent. Entry 9 must still go, because a missing array counts
    // as an empty queue and not as "unchanged".
    s->refreshQueues(parseJson(R"({"technichQueue": [{"id": 6, "tid": 31}], "soldierQueue": [{"qid": 2}]})"));
    EXPECT_EQ(s->getBuildingQueue(9), nullptr);
    // The lookup goes from the technology's tid to the id of the queue entry: 31 gives 6. An
    // unknown tid gives 0, so 0 can't serve as a real queue id for callers.
    EXPECT_EQ(s->getTechQueueIdByTid(31), 6);
    EXPECT_EQ(s->getTechQueueIdByTid(32), 0);
    EXPECT_NE(s->getBarrackQueue(2), nullptr);
}

TEST_F(StoreTest, HighestBarrackIsTheFirstMetAmongEqualLevels) {
    EXPECT_EQ(s->getHighLevelBarrack(), nullptr);
    // Only buildings with bid 9 compete. Ids 3 and 4 tie at level 5 and id 8 is lower; id 2 has
    // the highest level, 9, but its bid is 6. The comparison must be strict, or the later of the
    // two equals would replace id 3.
    s->addBuilding(building(3, 9, 5));
    s->addBuilding(building(4, 9, 5));
    s->addBuilding(building(8, 9, 4));
    s->addBuilding(building(2, 6, 9));
    ASSERT_NE(s->getHighLevelBarrack(), nullptr);
    EXPECT_EQ(s->getHighLevelBarrack()->id, 3);
    EXPECT_EQ(s->getMemBuilding(6)->id, 2);
    EXPECT_EQ(s->getMemWall(), nullptr);
}

TEST_F(StoreTest, SoldierRefreshWithAnEmptyListZeroesEveryCountAndRemovesNone) {
    s->refresh(parseJson(R"({"sysCitySoldiers": [{"sid": 1, "count": 30}, {"sid": 2, "count": 5}]})"));
    // An empty list means that no soldiers are left, not that there is nothing to update. Counts
    // 30 and 5 become 0, but the records stay, so callers must test the count and not just the
    // pointer.
    s->refreshSoldierOwneds({});
    ASSERT_NE(s->getSoldierOwned(1), nullptr);
    ASSERT_NE(s->getSoldierOwned(2), nullptr);
    EXPECT_EQ(s->getSoldierOwned(1)->count, 0);
    EXPECT_EQ(s->getSoldierOwned(2)->count, 0);
}

TEST_F(StoreTest, SysTechListRefreshKeepsTheHeldIdAndAddsTheNew) {
    s->refresh(parseJson(R"({"sysTechnics": [{"tid": 5, "id": 61, "level": 1, "state": 1}]})"));
    // The update has another id and sets no state. Only the level moves, from 1 to 3, while id 61
    // and state 1 remain as held.
    MemSysTechnic update;
    update.tid = 5;
    update.id = 99;
    update.level = 3;
    // No technology with tid 6 is held, so this one is inserted instead of merged.
    MemSysTechnic added;
    added.tid = 6;
    added.level = 1;
    s->refreshSysTech(std::vector<MemSysTechnic>{update, added});
    EXPECT_EQ(s->getSysTechnisById(5)->id, 61);
    EXPECT_EQ(s->getSysTechnisById(5)->level, 3);
    EXPECT_EQ(s->getSysTechnisById(5)->state, 1);
    ASSERT_NE(s->getSysTechnisById(6), nullptr);
}

TEST_F(StoreTest, TranslateUrlWithoutSlashLeavesBothParts) {
    s->refresh(parseJson(R"({"translatorUrl": "https://t.example.test/v1"})"));
    s->refresh(parseJson(R"({"translatorUrl": "no-slash"})"));
    EXPECT_EQ(s->getTranslateUrl(), "no-slash");
    EXPECT_EQ(s->getTranslateTargetUrl(), "https://t.example.test");
    EXPECT_EQ(s->getTranslateRequestPath(), "/v1");
}

TEST_F(StoreTest, PrivateLinesGoToThePartnerAndCountOnlyWhatOthersSent) {
    EXPECT_EQ(s->getUnreadPrivateMessageCount(), 0);
    // Bo's line to Ann and Ann's reply land in the same list, under Bo. Only the received one
    // raises the unread count, so two lines give 1.
    s->addPrivateChatItem(chat(2, "Bo", "Ann", "hello"), false);
    s->addPrivateChatItem(chat(2, "Ann", "Bo", "hi back"), false);
    // The true flag marks a line that was read before, such as one from stored history. It is
    // listed under Cy without creating an unread entry.
    s->addPrivateChatItem(chat(2, "Cy", "Ann", "old"), true);
    ASSERT_NE(s->getPrivateChatListByName("Bo"), nullptr);
    EXPECT_EQ(s->getPrivateChatListByName("Bo")->size(), 2u);
    EXPECT_EQ(s->getUnreadNumberByName("Bo"), 1);
    EXPECT_EQ(s->getUnreadNumberByName("Cy"), 0);
    s->addUnreadMessage("Cy");
    EXPECT_EQ(s->getUnreadNumberByName("Cy"), 0) << "a partner without an unread entry gets none";
    EXPECT_EQ(s->getUnreadPrivateMessageCount(), 1);
    // Reading Bo's list clears his count, and the total, made up of the partners' counts, falls
    // from 1 to 0.
    s->readMessage("Bo");
    EXPECT_EQ(s->getUnreadPrivateMessageCount(), 0);
}

TEST_F(StoreTest, SendSuccessConfirmsOnlyTheOldestPendingCopyWithTheSameText) {
    // All three lines are pending, and the first and third have the same text, so text alone
    // doesn't settle which one an echo belongs to.
    s->addGlobalChatItem(chat(0, "Ann", "", "again"));
    s->addGlobalChatItem(chat(0, "Ann", "", "other"));
    s->addGlobalChatItem(chat(0, "Ann", "", "again"));
    // The echo stays owned by the test, and its fields are copied into the matching line. It is
    // reused further down with another id.
    MemChatMessageItem echo;
    echo.channel = 0;
    echo.userName = "Ann";
    echo.chatMessage = "again";
    echo.id = "srv-1";
    echo.unionFlag = 7;

    s->messageSendSuccess(&echo);

    std::vector<std::string> ids;
    std::vector<bool> confirmed;
    for (const auto& m : s->getGlobalChatList()) {
        ids.push_back(m->id);
        confirmed.push_back(m->storeLocally);
    }
    // Whole lists are compared, so a change to the wrong line would show too. Only the first line
    // may carry the id and the confirmed mark.
    EXPECT_EQ(ids, (std::vector<std::string>{"srv-1", "", ""}));
    EXPECT_EQ(confirmed, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(s->getGlobalChatList().front()->unionFlag, 7);

    // The first copy is now confirmed and therefore skipped, so the same text matches the third
    // line, which is the next one pending.
    echo.id = "srv-2";
    s->messageSendSuccess(&echo);
    EXPECT_EQ(s->getGlobalChatList().back()->id, "srv-2") << "the second echo confirms the second copy";
}

TEST_F(StoreTest, SendSuccessIgnoresOthersLinesAndPartnersWithoutAList) {
    // Bo's line agrees with the echo in channel and text and is still pending. Only its sender
    // differs from the user, and that alone must prevent a match.
    s->addUnionChatItem(chat(1, "Bo", "", "same"));
    MemChatMessageItem echo;
    echo.channel = 1;
    echo.chatMessage = "same";
    echo.id = "srv";
    s->messageSendSuccess(&echo);
    EXPECT_TRUE(s->getUnionChatList().front()->id.empty());

    // Looking up a partner without a list must not create an empty one as a side effect, as
    // indexing a std::map would.
    echo.channel = 2;
    echo.targetName = "Nobody";
    s->messageSendSuccess(&echo);
    EXPECT_TRUE(s->getPrivateChatMap().empty());
}

TEST_F(StoreTest, PushFrontDropsChannelsOtherThanWorldAndUnion) {
    s->pushFrontChatItem(chat(2, "Bo", "Ann", "private"));
    s->pushFrontChatItem(chat(1, "Bo", "", "u"));
    EXPECT_TRUE(s->getGlobalChatList().empty());
    EXPECT_EQ(s->getUnionChatList().size(), 1u);
    EXPECT_TRUE(s->getPrivateChatMap().empty());
    // Clearing the union lines must also drop their unread count of 4, or the count would refer to
    // lines that no longer exist.
    s->addUnreadUnionMessage(4);
    s->clearUnionChatItems();
    EXPECT_TRUE(s->getUnionChatList().empty());
    EXPECT_EQ(s->getUnreadUnionMessageCount(), 0);
}

TEST_F(StoreTest, CityListEntryIsRefreshedOrInserted) {
    CityListInfo entry;
    entry.cid = 4;
    entry.name = "A";
    s->addCityListInfo(&entry);
    // The second call must write into this same record: the pointer stays equal and its name turns
    // from "A" to "B".
    CityListInfo* held = s->getCityListInfo(4);
    entry.name = "B";
    s->addCityListInfo(&entry);
    EXPECT_EQ(s->getCityListInfo(4), held);
    EXPECT_EQ(held->name, "B");
    // The result says whether a row was there to remove, so repeating the call is harmless and
    // returns false.
    EXPECT_TRUE(s->removeCityListInfo(4));
    EXPECT_FALSE(s->removeCityListInfo(4));
}

} // namespace
} // namespace varnhelm::test
