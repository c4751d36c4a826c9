/*
 * Replays chat, mail and report replies against the handlers and checks what each one leaves
 * behind: lines in the store's chat lists, unread counters, raised events, history entries, toasts
 * and follow-up requests. The local player is "Ann", so a reply with that sender is the echo of
 * her own line and any other sender is another player. Each test first puts the store into a known
 * state, then calls feed() with a handler name, an action and a JSON body, and last compares the
 * recorded results as whole vectors. The parameterised tests share one body and take their input
 * and expected results from a table.
 */
#include "Handler/ChatHandler.h"
#include "Handler/MailHandler.h"

#include <gtest/gtest.h>

#include "Handler/ReplyHandlerFixture.h"
#include "support/CaseName.h"

namespace varnhelm::test {
namespace {

class SocialHandlerTest : public ReplyHandlerFixture {
protected:
    void SetUp() override {
        ReplyHandlerFixture::SetUp();
        // Flattens a line to "sender>target:text", such as "Bob>Ann:hi", so that a test can
        // compare the complete history with one vector.
        HandlerHooks::privateHistoryAdded.install([this](const MemChatMessageItem& line) {
            history.push_back(line.userName + ">" + line.targetName + ":" + line.chatMessage);
        });
        // The tests expect absolute numbers, such as 1 unread line after one reply, so both
        // counters and both lists have to start from nothing.
        store()->readGlobalMessage();
        store()->readUnionMessage();
        store()->getGlobalChatList().clear();
        store()->getUnionChatList().clear();
        // Tests compare the full result of take(), order included. An event added here can
        // therefore alter the expected vectors of other tests in this file.
        events->listen({ChatMessageArrived, PrivateChatSent, PrivateChatArrived, UnionChatArrived, GlobalChatArrived,
                        UnreadMailCountChanged, UnreadReportCountChanged});
    }
    // A line the player typed that waits for the server's echo.
    void pending(DataManager::ChatList& list, int channel, const std::string& text) {
        auto* line = new MemChatMessageItem();
        line->userName = "Ann";
        line->chatMessage = text;
        line->channel = channel;
        // False marks the line as still unconfirmed. The echo tests watch this flag turn true.
        line->storeLocally = false;
        list.emplace_back(line);
    }
    // Builds the reply by plain concatenation without escaping, so sender and text must not
    // contain quotes or backslashes. chat("Bob", 0) gives userName "Bob", targetName "Ann",
    // chatMessage "hi", channel 0 and id "m1".
    static std::string chat(const std::string& sender, int channel, const std::string& text = "hi") {
        return R"({"userName": ")" + sender + R"(", "targetName": "Ann", "chatMessage": ")" + text +
               R"(", "channel": )" + std::to_string(channel) + R"(, "id": "m1"})";
    }
    std::vector<std::string> history;
};

// The expected line counts include the one waiting line placed in each list beforehand: 1 means
// nothing was added, 2 means the reply was stored as a new line. sentChannel is what the reply
// claims, which may disagree with the action.
struct EchoCase {
    const char* name;
    const char* action;
    const char* sender;
    int sentChannel;
    int globalLines;
    int unionLines;
    int globalUnread;
    int unionUnread;
    std::vector<std::string> events;
};

class ChatEchoTest : public SocialHandlerTest, public ::testing::WithParamInterface<EchoCase> {};

TEST_P(ChatEchoTest, OwnLineConfirmsThePendingCopyAnotherPlayersLineIsStoredUnread) {
    const EchoCase& c = GetParam();
    // Both lists get a waiting line with the same text as the reply, so a line that lands in the
    // wrong list shows up in that list's size.
    pending(store()->getGlobalChatList(), 0, "hi");
    pending(store()->getUnionChatList(), 1, "hi");
    feed("Chat", c.action, chat(c.sender, c.sentChannel));
    EXPECT_EQ(static_cast<int>(store()->getGlobalChatList().size()), c.globalLines);
    EXPECT_EQ(static_cast<int>(store()->getUnionChatList().size()), c.unionLines);
    EXPECT_EQ(store()->getUnreadGlobalMessageCount(), c.globalUnread);
    EXPECT_EQ(store()->getUnreadUnionMessageCount(), c.unionUnread);
    EXPECT_EQ(events->take(), c.events);
    // The list to inspect follows from the action and not from the channel in the reply. In the
    // UnionSaidWorld row the reply says channel 0, yet the line must sit in the union list with
    // channel 1.
    const DataManager::ChatList& list = std::string(c.action) == "GlobalChat" ? store()->getGlobalChatList() : store()->getUnionChatList();
    const int channel = std::string(c.action) == "GlobalChat" ? 0 : 1;
    // The newest line is at the back and the waiting one stays in front. For Ann's echo the list
    // holds one line, so front and back are the same object.
    EXPECT_EQ(list.back()->channel, channel);
    // Ann's own echo confirms her waiting copy; another line leaves it waiting.
    EXPECT_EQ(list.front()->storeLocally, std::string(c.sender) == "Ann");
}

// A reply with an empty sender does not match "Ann", so it counts as another player's line: the
// global list grows from 1 to 2 and one line is unread.
INSTANTIATE_TEST_SUITE_P(
    Table, ChatEchoTest,
    ::testing::Values(EchoCase{"WorldEcho", "GlobalChat", "Ann", 0, 1, 1, 0, 0, {"ChatMessageArrived(ptr)"}},
                      EchoCase{"WorldOther", "GlobalChat", "Bob", 0, 2, 1, 1, 0, {"GlobalChatArrived(ptr)"}},
                      EchoCase{"UnionEcho", "UnionChat", "Ann", 1, 1, 1, 0, 0, {"ChatMessageArrived(ptr)"}},
                      EchoCase{"UnionOther", "UnionChat", "Bob", 1, 1, 2, 0, 1, {"UnionChatArrived(ptr)"}},
                      EchoCase{"UnionSaidWorld", "UnionChat", "Bob", 0, 1, 2, 0, 1, {"UnionChatArrived(ptr)"}},
                      EchoCase{"NoSenderIsAnother", "GlobalChat", "", 0, 2, 1, 1, 0, {"GlobalChatArrived(ptr)"}}),
    [](const ::testing::TestParamInfo<EchoCase>& info) { return info.param.name; });

// The reply brings its own chatTime of 5, which must be replaced by the calibrated clock's
// reading.
TEST_F(SocialHandlerTest, StoredLineCarriesTheArrivalTime) {
    controller()->calibrateTimeOffset(1700000000, 0);
    feed("Chat", "GlobalChat", R"({"userName": "Bob", "chatMessage": "yo", "chatTime": 5})");
    EXPECT_EQ(store()->getGlobalChatList().back()->chatTime, 1700000000);
}

TEST_F(SocialHandlerTest, PrivateLineFromAnotherPlayerIsStoredCountedAndKeptOnce) {
    feed("Chat", "PrivateChat", chat("Bob", 0));
    DataManager::ChatList* withBob = store()->getPrivateChatListByName("Bob");
    ASSERT_NE(withBob, nullptr);
    ASSERT_EQ(withBob->size(), 1u);
    // The reply said channel 0; a line that comes in through PrivateChat is stored with channel 2
    // regardless.
    EXPECT_EQ(withBob->back()->channel, 2);
    EXPECT_EQ(store()->getUnreadNumberByName("Bob"), 1);
    EXPECT_EQ(history, std::vector<std::string>{"Bob>Ann:hi"});
    EXPECT_EQ(events->take(), std::vector<std::string>{"PrivateChatArrived(ptr)"});
}

// The waiting pointer is kept so that the test can see the flag change on the very object handed
// to the store. The list size stays 1 because the echo confirms that object and is not added as a
// second line.
TEST_F(SocialHandlerTest, OwnPrivateEchoIsAnnouncedConfirmedAndKeptInTheHistory) {
    auto* waiting = new MemChatMessageItem();
    waiting->userName = "Ann";
    waiting->targetName = "Bob";
    waiting->chatMessage = "hey";
    waiting->channel = 2;
    waiting->storeLocally = false;
    store()->addPrivateChatItem(waiting, true);
    feed("Chat", "PrivateChat", R"({"userName": "Ann", "targetName": "Bob", "chatMessage": "hey", "channel": 2, "id": "p9"})");
    EXPECT_TRUE(waiting->storeLocally);
    EXPECT_EQ(store()->getPrivateChatListByName("Bob")->size(), 1u);
    EXPECT_EQ(history, std::vector<std::string>{"Ann>Bob:hey"});
    EXPECT_EQ(events->take(), (std::vector<std::string>{"ChatMessageArrived(ptr)", "PrivateChatSent(ptr)"}));
}

// No waiting lines are placed for these cases, so the expected counts start from zero.
struct ShareCase {
    int channel;
    int globalLines;
    int unionLines;
    std::vector<std::string> events;
};

class ChatShareTest : public SocialHandlerTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(ChatShareTest, SharedItemGoesToItsOwnChannelEvenFromThePlayer) {
    feed("Chat", "ShareSth", chat("Ann", GetParam().channel));
    EXPECT_EQ(static_cast<int>(store()->getGlobalChatList().size()), GetParam().globalLines);
    EXPECT_EQ(static_cast<int>(store()->getUnionChatList().size()), GetParam().unionLines);
    EXPECT_EQ(events->take(), GetParam().events);
}

// Here the reply's channel does decide: 0 goes to the global list, 1 to the union list, and 2
// raises the private event and leaves both lists empty. Channel 5 matches none of these, so
// nothing is stored in the two lists or announced.
INSTANTIATE_TEST_SUITE_P(Table, ChatShareTest,
                         ::testing::Values(ShareCase{0, 1, 0, {"GlobalChatArrived(ptr)"}},
                                           ShareCase{1, 0, 1, {"UnionChatArrived(ptr)"}},
                                           ShareCase{2, 0, 0, {"PrivateChatArrived(ptr)"}}, ShareCase{5, 0, 0, {}}),
                         CaseNameFrom([](const ShareCase& c) { return caseName("Channel", c.channel); }));

struct UnreadCase {
    int mail;
    int report;
    std::vector<std::string> events;
};

class MailUnreadTest : public SocialHandlerTest, public ::testing::WithParamInterface<UnreadCase> {};

TEST_P(MailUnreadTest, EachCountIsAnnouncedOnlyWhenItChanged) {
    // The row {3, 1} repeats these values and expects no events, so the setters themselves must
    // not announce anything either.
    store()->setUnReadMailCount(3);
    store()->setUnReadReportCount(1);
    feed("Mail", "getUnreadCount",
         R"({"unReadMailCount": )" + std::to_string(GetParam().mail) + R"(, "unReadReportCount": )" +
             std::to_string(GetParam().report) + "}");
    EXPECT_EQ(store()->getUnReadMailCount(), GetParam().mail);
    EXPECT_EQ(store()->getUnReadReportCount(), GetParam().report);
    EXPECT_EQ(events->take(), GetParam().events);
}

// When both counts change, as from 3 and 1 to 5 and 2, the mail event comes before the report
// event.
INSTANTIATE_TEST_SUITE_P(
    Table, MailUnreadTest,
    ::testing::Values(UnreadCase{3, 1, {}}, UnreadCase{3, 4, {"UnreadReportCountChanged(4)"}},
                      UnreadCase{0, 1, {"UnreadMailCountChanged(0)"}},
                      UnreadCase{5, 2, {"UnreadMailCountChanged(5)", "UnreadReportCountChanged(2)"}}),
    CaseNameFrom([](const UnreadCase& c) { return caseName("Mail", c.mail, "Report", c.report); }));

// The reply names two mails, yet there must be one toast and one request, not one for each id.
TEST_F(SocialHandlerTest, DeletingInboxMailToastsOnceAndAsksTheCountsOnce) {
    feed("Mail", "deleteInboxMail", R"({"inboxMids": "1,2"})");
    EXPECT_EQ(toasts, std::vector<std::string>{"1:mail deleted"});
    EXPECT_EQ(requests(), std::vector<std::string>{"Mail.getUnreadCount"});
}

// The request goes to the Mail handler because its getUnreadCount reply carries the report count
// together with the mail count.
TEST_F(SocialHandlerTest, ReadingAReportAsksTheCounts) {
    feed("Report", "readReport", R"({"report": {}})");
    EXPECT_EQ(requests(), std::vector<std::string>{"Mail.getUnreadCount"});
}

} // namespace
} // namespace varnhelm::test
