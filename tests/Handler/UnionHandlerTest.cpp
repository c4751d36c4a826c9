/*
 * Replays union replies and checks the membership, counters and queues they leave in the store,
 * along with the events and toasts they raise. Tests usually seed the store with a value that
 * differs from the expected result, feed one reply, and then read the store and take the recorded
 * events. Order matters in several places: the store has to be filled before an event goes out,
 * since listeners read their values from it. The tables cover the choices that depend on numbers
 * in the reply, such as the help type or the two relations.
 */
#include "Handler/UnionHandler.h"

#include <gtest/gtest.h>

#include "Handler/ReplyHandlerFixture.h"
#include "support/CaseName.h"

namespace varnhelm::test {
namespace {

class UnionHandlerTest : public ReplyHandlerFixture {
protected:
    void SetUp() override {
        ReplyHandlerFixture::SetUp();
        events->listen({UnionNoticeCountChanged, UnionInfoLoaded, UnionHelpAsked, UnionFlagChanged});
    }
    // Only the gift time varies. The other numbers all differ from each other, so a counter filled
    // from the wrong field is noticed: the 2 relation applications cannot be confused with the 9
    // in the field beside them.
    void loadUnionInfo(int minGiftTime) {
        feed("Union", "loadUnionInfo",
             R"({"unionPos": 3, "union": {"id": 44, "name": "Bears", "tag": "BRS", "applyCount": 5},
                 "minGiftTime": )" + std::to_string(minGiftTime) +
                 R"(, "relationApplyListCount": 2, "relationQueueListCount": 9, "helpQueueCount": 4, "giftCount": 6})");
    }
};

// The expected value is the larger of the two inputs: 200 held with 300 in the reply gives 300,
// 200 with 100 stays 200, and 0 with -5 stays 0.
struct GiftTimeCase {
    int held;
    int minGiftTime;
    int after;
};

class UnionGiftTimeTest : public UnionHandlerTest, public ::testing::WithParamInterface<GiftTimeCase> {};

TEST_P(UnionGiftTimeTest, RefreshRaisesTheGiftTimeButNeverLowersIt) {
    const GiftTimeCase& c = GetParam();
    store()->setMaxGiftTime(c.held);
    // The reply carries no invitation count, so this 3 shows that a refresh resets the count to 0.
    store()->setUnionInvitedCount(3);
    loadUnionInfo(c.minGiftTime);
    EXPECT_EQ(store()->getMaxGiftTime(), c.after);
    EXPECT_EQ(store()->getUnionInvitedCount(), 0);
    // The counters are announced before the gift state, which carries the reply's own values.
    EXPECT_EQ(events->take(), (std::vector<std::string>{"UnionNoticeCountChanged()",
                                                        "UnionInfoLoaded(6, " + std::to_string(c.minGiftTime) + ")"}));
}

INSTANTIATE_TEST_SUITE_P(Table, UnionGiftTimeTest,
                         ::testing::Values(GiftTimeCase{200, 100, 200}, GiftTimeCase{200, 200, 200},
                                           GiftTimeCase{200, 300, 300}, GiftTimeCase{0, -5, 0}),
                         CaseNameFrom([](const GiftTimeCase& c) {
                             // googletest accepts only letters, digits and underscores in a test
                             // name, so caseName has to render the -5 row without its minus sign.
                             return caseName("Held", c.held, "MinGiftTime", c.minGiftTime);
                         }));

TEST_F(UnionHandlerTest, RefreshStoresMembershipAndCountersBeforeAnnouncingThem) {
    bool storedFirst = false;
    // The check runs inside the event, because reading the store after the reply could not tell
    // whether it was filled before or after the announcement. The flag also stays false if the
    // event is not raised at all.
    EventProbe probe(bus(), UnionNoticeCountChanged, [this, &storedFirst](const TriggerArgs&) {
        storedFirst = store()->getUser()->unionId == 44 && store()->getApplyMemberCount() == 5 &&
                      store()->getApplyRelationCount() == 2 && store()->getHelpQueueCount() == 4 &&
                      store()->getGiftCount() == 6;
    });
    loadUnionInfo(0);
    EXPECT_TRUE(storedFirst);
    EXPECT_EQ(store()->getUser()->unionPos, 3);
    EXPECT_TRUE(store()->getHasUnionOnce());
    EXPECT_EQ(store()->getUnionInfo()->name, "Bears");
    EXPECT_EQ(store()->getUnionInfo()->tag, "BRS");
}

// The last two fields are the help ids expected in the building queue and the research queue
// afterwards; 0 means that queue was left alone.
struct HelpIdCase {
    const char* name;
    int helpType;
    int buildingHelp;
    int technicHelp;
};

class UnionHelpIdTest : public UnionHandlerTest, public ::testing::WithParamInterface<HelpIdCase> {};

TEST_P(UnionHelpIdTest, HelpIdGoesIntoTheQueueOfItsKind) {
    const HelpIdCase& c = GetParam();
    // Building 15 and research queue 15 share the id, so only the help type decides.
    MemBuilding building;
    building.id = 15;
    store()->refreshBuildingQueue(&building, true);
    MemTechnicQueue research;
    research.id = 15;
    store()->refreshTechnicQueue(&research, true);
    // Both queues must already be stored at this point, since the reply writes its help id into an
    // existing queue and does not create one.
    feed("Union", "askUnionHelp", R"({"helpId": 88, "helpType": )" + std::to_string(c.helpType) + R"(, "queueId": 15})");
    EXPECT_EQ(store()->getBuildingQueue(15)->helpId, c.buildingHelp);
    EXPECT_EQ(store()->getTechnicQueue(15)->helpId, c.technicHelp);
    EXPECT_EQ(events->take(), std::vector<std::string>{"UnionHelpAsked(" + std::to_string(c.helpType) + ", 15, 88)"});
}

// Types 1 and 2 select the building queue. Type 7 stands for a value outside the named kinds and
// falls through to the research queue, just as type 3 does.
INSTANTIATE_TEST_SUITE_P(Table, UnionHelpIdTest,
                         ::testing::Values(HelpIdCase{"Build", 1, 88, 0}, HelpIdCase{"Upgrade", 2, 88, 0},
                                           HelpIdCase{"Research", 3, 0, 88}, HelpIdCase{"OtherType", 7, 0, 88}),
                         [](const ::testing::TestParamInfo<HelpIdCase>& info) { return info.param.name; });

// With no queue 99 in the store there is nowhere to keep the help id. The event must still carry
// the type, queue id and help id from the reply, and no empty queue may appear.
TEST_F(UnionHandlerTest, HelpForAQueueNoLongerStoredStillAnnouncesIt) {
    feed("Union", "askUnionHelp", R"({"helpId": 88, "helpType": 1, "queueId": 99})");
    EXPECT_EQ(store()->getBuildingQueue(99), nullptr);
    EXPECT_EQ(events->take(), std::vector<std::string>{"UnionHelpAsked(1, 99, 88)"});
}

TEST_F(UnionHandlerTest, HelpCountLeavesOutThePlayersOwnRequests) {
    // The local player has uid 501, so the three entries count as 2.
    const char* list = R"({"helpList": [{"id": 1, "uid": 7}, {"id": 2, "uid": 501}, {"id": 3, "uid": 8}]})";
    feed("Union", "getUnionHelpList", list);
    EXPECT_EQ(store()->getHelpQueueCount(), 2);
    // A list that holds nothing but the player's own request counts as 0, although it is not
    // empty.
    feed("Union", "doUnionAllHelp", R"({"helpList": [{"id": 2, "uid": 501}]})");
    EXPECT_EQ(store()->getHelpQueueCount(), 0);
    // The count is already 0 here, so it is raised to 5 first; otherwise a reply without helpList
    // that changed nothing would pass as well.
    store()->setHelpQueueCount(5);
    feed("Union", "getUnionHelpList", "{}");
    EXPECT_EQ(store()->getHelpQueueCount(), 0);
    EXPECT_TRUE(events->take().empty());
}

// Holds the present relation, the requested one and the toast that the pair must produce.
struct RelationCase {
    int from;
    int to;
    const char* toast;
};

class UnionRelationToastTest : public UnionHandlerTest, public ::testing::WithParamInterface<RelationCase> {};

TEST_P(UnionRelationToastTest, TowardHostileSucceedsAtOnceOtherwiseWaits) {
    feed("Union", "addUnionRelation",
         R"({"relation": )" + std::to_string(GetParam().from) + R"(, "toRelation": )" + std::to_string(GetParam().to) + "}");
    EXPECT_EQ(toasts, std::vector<std::string>{GetParam().toast});
}

// In these rows a step to a higher number (1 to 2, 0 to 1) is reported as changed at once, while a
// lower or equal number (2 to 0, 1 to 1) has to wait.
INSTANTIATE_TEST_SUITE_P(Table, UnionRelationToastTest,
                         ::testing::Values(RelationCase{1, 2, "1:relation changed"}, RelationCase{0, 1, "1:relation changed"},
                                           RelationCase{2, 0, "1:relation waits"}, RelationCase{1, 1, "1:relation waits"}),
                         CaseNameFrom([](const RelationCase& c) { return caseName("From", c.from, "To", c.to); }));

TEST_F(UnionHandlerTest, LeavingClearsMembershipButKeepsHistoryAndCounters) {
    // Both values are set to something other than a cleared state, so the test can tell that
    // leaving preserved them.
    store()->setHasUnionOnce(true);
    store()->setApplyMemberCount(4);
    feed("Union", "leaveUnion");
    EXPECT_EQ(store()->getUser()->unionId, 0);
    EXPECT_EQ(store()->getUser()->unionPos, 0);
    EXPECT_EQ(store()->getUnionInfo()->id, 0);
    EXPECT_TRUE(store()->getUnionInfo()->tag.empty());
    EXPECT_TRUE(store()->getUnionChatList().empty());
    EXPECT_TRUE(store()->getHasUnionOnce());
    EXPECT_EQ(store()->getApplyMemberCount(), 4);
    EXPECT_EQ(toasts, std::vector<std::string>{"1:left"});
    EXPECT_TRUE(events->take().empty());
}

// userMoney is the balance after the charge. It replaces the stored amount and is not subtracted
// from it.
TEST_F(UnionHandlerTest, FlagChangeChargesGoldAndAnnouncesTheNewFlag) {
    feed("Union", "modifyFlag", R"({"userMoney": 340, "unionId": 12, "unionFlag": 70305})");
    EXPECT_EQ(store()->getUser()->money, 340);
    EXPECT_EQ(store()->getUnionInfo()->flag, 70305);
    EXPECT_EQ(toasts, std::vector<std::string>{"1:flag changed"});
    EXPECT_EQ(events->take(), std::vector<std::string>{"UnionFlagChanged(12, 70305)"});
}

// The two lists differ in length, 1 against 3, so counting the wrong one would fail. Empty objects
// still count as invitations.
TEST_F(UnionHandlerTest, InvitationsCountTheReceivedInvites) {
    feed("Union", "getUnionApplyInvite", R"({"applys": [{}], "invites": [{}, {}, {}]})");
    EXPECT_EQ(store()->getUnionInvitedCount(), 3);
    EXPECT_EQ(events->take(), std::vector<std::string>{"UnionNoticeCountChanged()"});
}

// Membership arrives with the loadUnionInfo reply, so accepting must leave the union id at 0 and
// show no toast of its own.
TEST_F(UnionHandlerTest, AcceptedInviteRecordsNoMembershipUntilTheUnionLoads) {
    store()->getUser()->unionId = 0;
    feed("Union", "acceptInvite");
    EXPECT_EQ(store()->getUser()->unionId, 0);
    EXPECT_TRUE(toasts.empty());
}

} // namespace
} // namespace varnhelm::test
