// The chat lists keep their newest messages: world and union lists of the login cache and of
// pushed lines, a partner's private list, the one log line a session, and the player's own
// line whose waiting copy the bound dropped.

#include <gtest/gtest.h>

#include <string>

#include "Handler/ReplyHandlerFixture.h"
#include "support/CaseName.h"

namespace varnhelm::test {
namespace {

// The bound is 200: the city change test below fills a list with 10 cached and 190 pushed lines
// and expects this size.
constexpr std::size_t kKept = DataManager::kMostChannelMessages;

class ChatListBound : public ReplyHandlerFixture {
protected:
    void SetUp() override {
        ReplyHandlerFixture::SetUp();
        // A fresh session of Ann's, with nothing held or counted.
        store()->refreshLogin(parseJson(R"({"user": {"name": "Ann", "uid": 501}})"));
        // Comes after the login refresh, so lines logged by the refresh are not counted by
        // dropLines().
        logs().clear();
        events->listen({ChatMessageArrived, GlobalChatArrived, UnionChatArrived, PrivateChatArrived, PrivateChatSent});
    }
    // The id is built from the text, so lines with different texts also differ in id. The target
    // is Ann throughout, which makes a private line from Bob belong to her list with Bob.
    static std::string line(const std::string& sender, int channel, const std::string& text) {
        return R"({"userName": ")" + sender + R"(", "targetName": "Ann", "chatMessage": ")" + text +
               R"(", "channel": )" + std::to_string(channel) + R"(, "id": "id-)" + text + R"("})";
    }
    // The channel picks the action by index, so it has to be 0, 1 or 2.
    void push(int channel, const std::string& sender, const std::string& text) {
        static const char* const kActions[] = {"GlobalChat", "UnionChat", "PrivateChat"};
        feed("Chat", kActions[channel], line(sender, channel, text));
    }
    // A reference must be returned even when there is no list with Bob yet; the static empty list
    // serves for that case.
    DataManager::ChatList& listOf(int channel) {
        if (channel == 0) return store()->getGlobalChatList();
        if (channel == 1) return store()->getUnionChatList();
        static DataManager::ChatList none;
        DataManager::ChatList* withBob = store()->getPrivateChatListByName("Bob");
        return withBob ? *withBob : none;
    }
    int unreadOf(int channel) {
        if (channel == 0) return store()->getUnreadGlobalMessageCount();
        if (channel == 1) return store()->getUnreadUnionMessageCount();
        return store()->getUnreadNumberByName("Bob");
    }
    // Adds 1 for a log line that holds the text and 0 for one that does not.
    int dropLines() {
        int n = 0;
        for (const std::string& l : logs().lines()) n += l.find("only the newest") != std::string::npos;
        return n;
    }
};

enum Path { Pushed, LoginCache };

// count is the number of lines sent in, not the number expected to stay.
struct BoundCase {
    Path path;
    int channel;
    int count;
};

class ChatListBoundTable : public ChatListBound, public ::testing::WithParamInterface<BoundCase> {};

// With 201 lines, 200 are kept, the walk starts at m1 and ends at m200, and one drop is logged.
// With 10000 it starts at m9800 and still one line is logged.
TEST_P(ChatListBoundTable, KeepsTheNewestInOrderLogsTheFirstDropOnceAndCountsEveryArrival) {
    const BoundCase& c = GetParam();
    if (c.path == Pushed) {
        for (int i = 0; i < c.count; ++i) push(c.channel, "Bob", "m" + std::to_string(i));
    } else {
        // The other channel's lines interleaved: each list keeps its own newest.
        Json::Value cache(Json::arrayValue);
        for (int i = 0; i < c.count; ++i) {
            cache.append(parseJson(line("Bob", c.channel, "m" + std::to_string(i))));
            // 1 - channel swaps world and union, so this path takes channels 0 and 1. A foreign
            // line goes in at 0, 50, 100 and so on.
            if (i % 50 == 0) cache.append(parseJson(line("Cy", 1 - c.channel, "other" + std::to_string(i))));
        }
        Json::Value login = parseJson(R"({"user": {"name": "Ann", "uid": 501}})");
        login["chatCache"] = cache;
        store()->refreshLogin(login);
        // The count divided by 50, rounded up: 199 lines bring 4 foreign ones and 201 bring 5. For
        // 10000 it is 200, which just fits the other list's bound.
        EXPECT_EQ(listOf(1 - c.channel).size(), static_cast<std::size_t>((c.count + 49) / 50));
    }
    const std::size_t kept = std::min<std::size_t>(static_cast<std::size_t>(c.count), kKept);
    const DataManager::ChatList& list = listOf(c.channel);
    ASSERT_EQ(list.size(), kept);
    // Index of the oldest line that should remain, 0 when nothing was dropped.
    int expected = c.count - static_cast<int>(kept);
    for (const auto& held : list) {
        ASSERT_EQ(held->chatMessage, "m" + std::to_string(expected++)) << "oldest first";
    }
    EXPECT_EQ(dropLines(), c.count > static_cast<int>(kKept) ? 1 : 0);
    if (c.path == Pushed) {
        EXPECT_EQ(unreadOf(c.channel), c.count) << "the count is of what arrived";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChatListBoundTable,
    ::testing::Values(BoundCase{Pushed, 0, 199}, BoundCase{Pushed, 0, 200}, BoundCase{Pushed, 0, 201},
                      BoundCase{Pushed, 0, 10000}, BoundCase{Pushed, 1, 199}, BoundCase{Pushed, 1, 200},
                      BoundCase{Pushed, 1, 201}, BoundCase{Pushed, 1, 10000}, BoundCase{Pushed, 2, 200},
                      BoundCase{Pushed, 2, 201}, BoundCase{LoginCache, 0, 199}, BoundCase{LoginCache, 0, 200},
                      BoundCase{LoginCache, 0, 201}, BoundCase{LoginCache, 0, 10000},
                      BoundCase{LoginCache, 1, 199}, BoundCase{LoginCache, 1, 200},
                      BoundCase{LoginCache, 1, 201}, BoundCase{LoginCache, 1, 10000}),
    CaseNameFrom([](const BoundCase& c) {
        static const char* const kChannels[] = {"World", "Union", "Private"};
        return caseName(c.path == Pushed ? "Pushed" : "LoginCache", kChannels[c.channel], c.count);
    }));

TEST_F(ChatListBound, ACityChangesCacheGoesInFrontOnlyWhileThereIsRoom) {
    // Leaves room for 10 lines. The cache below brings 20, so old0 to old9 find no place.
    for (int i = 0; i < 190; ++i) push(0, "Bob", "new" + std::to_string(i));
    Json::Value cache(Json::arrayValue);
    for (int i = 0; i < 20; ++i) cache.append(parseJson(line("Bob", 0, "old" + std::to_string(i))));
    Json::Value change(Json::objectValue);
    change["chatCache"] = cache;
    store()->refreshChangeCity(change);
    const DataManager::ChatList& world = store()->getGlobalChatList();
    ASSERT_EQ(world.size(), kKept);
    EXPECT_EQ(world.front()->chatMessage, "old10") << "the newest ten of the cache found room";
    EXPECT_EQ(world.back()->chatMessage, "new189");
    EXPECT_EQ(dropLines(), 1);
}

TEST_F(ChatListBound, ANewSessionLogsItsFirstDropAgain) {
    for (int i = 0; i < 205; ++i) push(0, "Bob", "a" + std::to_string(i));
    store()->refreshLogin(parseJson(R"({"user": {"name": "Ann", "uid": 501}})"));
    EXPECT_TRUE(store()->getGlobalChatList().empty());
    for (int i = 0; i < 205; ++i) push(0, "Bob", "b" + std::to_string(i));
    // Each run of 205 goes 5 over the bound but logs once. The log is not cleared in between, so
    // the total is 2; a mark that outlived the login would give 1.
    EXPECT_EQ(dropLines(), 2);
}

// arrival is the event expected for the channel when the echo is filed.
struct EchoCase {
    int channel;
    const char* arrival;
};

class DroppedCopyEcho : public ChatListBound, public ::testing::WithParamInterface<EchoCase> {};

// Puts the player's unsent copy in a list, pushes it out with newer lines, then feeds the server's
// echo. With no copy left to match, the echo must be added as a line of its own.
TEST_P(DroppedCopyEcho, IsFiledAndShownAsANewLineNotLost) {
    const EchoCase& c = GetParam();
    auto* mine = new MemChatMessageItem();
    mine->userName = "Ann";
    // A private copy needs Bob as target to land in the list that listOf(2) reads.
    mine->targetName = c.channel == 2 ? "Bob" : "";
    mine->chatMessage = "mine";
    mine->channel = c.channel;
    // Marks the waiting copy. The line filed from the echo is expected to have true here.
    mine->storeLocally = false;
    if (c.channel == 0) store()->addGlobalChatItem(mine);
    else if (c.channel == 1) store()->addUnionChatItem(mine);
    else store()->addPrivateChatItem(mine, false);
    // Exactly as many lines as the list holds: one fewer would leave the copy at the front.
    for (std::size_t i = 0; i < kKept; ++i) push(c.channel, "Bob", "x" + std::to_string(i));
    ASSERT_EQ(listOf(c.channel).front()->chatMessage, "x0") << "the copy is gone";
    const int unread = unreadOf(c.channel);
    // Takes away the events of the pushes above, so the last check sees those of the echo alone.
    events->take();

    // The echo names Bob as target on a private line, as the server sends it back.
    feed("Chat", c.channel == 0 ? "GlobalChat" : c.channel == 1 ? "UnionChat" : "PrivateChat",
         R"({"userName": "Ann", "targetName": "Bob", "chatMessage": "mine", "channel": )" + std::to_string(c.channel) +
             R"(, "id": "srv-1"})");
    const DataManager::ChatList& list = listOf(c.channel);
    // The list was already full, so the echo's place is won by dropping the oldest line.
    ASSERT_EQ(list.size(), kKept);
    EXPECT_EQ(list.back()->chatMessage, "mine");
    EXPECT_EQ(list.back()->id, "srv-1");
    EXPECT_TRUE(list.back()->storeLocally);
    EXPECT_EQ(unreadOf(c.channel), unread) << "the player's own line is never unread";
    // A private echo raises two events, the sent one before the arrival; world and union raise
    // just the arrival.
    std::vector<std::string> expected;
    if (c.channel == 2) expected.push_back("PrivateChatSent(ptr)");
    expected.push_back(std::string(c.arrival) + "(ptr)");
    EXPECT_EQ(events->take(), expected);
}

INSTANTIATE_TEST_SUITE_P(Channels, DroppedCopyEcho,
                         ::testing::Values(EchoCase{0, "GlobalChatArrived"}, EchoCase{1, "UnionChatArrived"},
                                           EchoCase{2, "PrivateChatArrived"}),
                         CaseNameFrom([](const EchoCase& c) { return caseName(c.arrival); }));

} // namespace
} // namespace varnhelm::test
