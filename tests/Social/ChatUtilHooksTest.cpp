// The rest of the game reaches the private chat store through the handlers and the login: lines
// that arrive are filed, a rename rewrites the file, and each login reads the history once.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Handler/HandlerFixture.h"
#include "Social/ChatStoreFixture.h"

namespace varnhelm::test {
namespace {

// Builds on the handler fixture, so lines reach the store through fed server replies instead of
// direct calls. That is why it has its own small file helpers and does not use those of the chat
// store fixture.
class ChatUtilHooks : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        // The store is reached through static calls and outlives a single test, so it is emptied
        // here before the hooks can bring in new lines.
        ChatUtil::reset();
        ChatUtil::installHooks();
    }
    void TearDown() override {
        // The store goes before the handler fixture, the reverse of the order in SetUp.
        ChatUtil::reset();
        HandlerFixture::TearDown();
    }
    // The file as the writer thread leaves it once the last text is on disk.
    void writeHistory(const std::string& text) {
        // A text still waiting for the writer thread could otherwise land on top of the one
        // written here.
        EXPECT_TRUE(ChatUtil::waitForSave());
        std::ofstream out(ChatUtil::filePath(), std::ios::binary | std::ios::trunc);
        out << text;
    }
    static std::vector<std::string> fileLines() {
        EXPECT_TRUE(ChatUtil::waitForSave());
        std::ifstream in(ChatUtil::filePath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> lines;
        const Json::Value file = parseJson(text.str());
        // A missing "msg" member reads as null and loops zero times, so the result is then an
        // empty list.
        for (const Json::Value& m : file["msg"])
            lines.push_back(m["userName"].asString() + ">" + m["targetName"].asString() + ":" +
                            m["chatMessage"].asString() + "@" + std::to_string(m["chatTime"].asInt()));
        return lines;
    }
    // Arrival times are compared with this clock after the line was fed, so it must not move on
    // between the two.
    int now() { return static_cast<int>(controller()->getCurrentTimeSeconds()); }
    // A partner without a list counts as zero lines, so a failed check reports a number and
    // doesn't crash.
    static std::size_t heldLines(DataManager::ChatList* list) { return list ? list->size() : 0; }
};

// The file has to be in place before the login, since the login is what reads it. Old lines then
// count as read.
TEST_F(ChatUtilHooks, LoginHandsTheHistoryToTheChatListsAsRead) {
    writeHistory(chatFixture("history.json"));
    feedLoginFixture();

    EXPECT_EQ(heldLines(store()->getPrivateChatListByName("Bob")), 4u);
    EXPECT_EQ(heldLines(store()->getPrivateChatListByName("Cara")), 5u);
    EXPECT_EQ(store()->getPrivateChatListByName("Bob")->back()->chatMessage, "third");
    EXPECT_EQ(store()->getUnreadPrivateMessageCount(), 0);
    EXPECT_EQ(ChatUtil::getLoadedMessages().size(), 9u);
}

// The file is swapped for an empty list after the login, so a second read would wipe both
// conversations.
TEST_F(ChatUtilHooks, CityChangeAndResynchronisationDoNotReadTheHistoryAgain) {
    writeHistory(chatFixture("history.json"));
    feedLoginFixture();
    writeHistory(R"({"msg": [], "uid": 501})");

    feedFixture("store/login_replies.json", "changeCity");
    feedFixture("store/login_replies.json", "resync");

    EXPECT_EQ(ChatUtil::getConversations().size(), 2u);
    // The replies may shorten the list but not lengthen it; more than four lines would mean that
    // the history was handed over twice.
    EXPECT_LE(heldLines(store()->getPrivateChatListByName("Bob")), 4u);
}

// The reply says time 3, but the line is filed with the game's clock at arrival.
TEST_F(ChatUtilHooks, PrivateLineOfAnotherPlayerIsFiledWithItsArrivalTime) {
    feedLoginFixture();
    feed("Chat", "PrivateChat",
         R"({"userName": "Bob", "targetName": "Ann", "uid": 502, "targetUid": 501, "chatMessage": "hi", "chatTime": 3, "id": "m1"})");
    EXPECT_EQ(fileLines(), std::vector<std::string>{"Bob>Ann:hi@" + std::to_string(now())});
}

// The sender's uid is Ann's own, so the partner is the target, Bob, while the names in the line
// stay as sent.
TEST_F(ChatUtilHooks, EchoOfThePlayersLineIsFiledUnderTheTarget) {
    feedLoginFixture();
    feed("Chat", "PrivateChat",
         R"({"userName": "Ann", "targetName": "Bob", "uid": 501, "targetUid": 502, "chatMessage": "hey", "chatTime": 5, "id": "p9"})");
    ASSERT_NE(ChatUtil::getMessagesOf("Bob"), nullptr);
    EXPECT_EQ(fileLines(), std::vector<std::string>{"Ann>Bob:hey@" + std::to_string(now())});
}

// The two replies differ only in channel and id, so the channel decides: 1 is ignored and 2 is
// filed.
TEST_F(ChatUtilHooks, OnlyItemsSharedToThePrivateChannelAreFiled) {
    feedLoginFixture();
    feed("Chat", "ShareSth",
         R"({"userName": "Bob", "targetName": "Ann", "uid": 502, "shareType": 4, "data": 7003, "channel": 1, "id": "u1"})");
    EXPECT_TRUE(ChatUtil::getConversations().empty());
    feed("Chat", "ShareSth",
         R"({"userName": "Bob", "targetName": "Ann", "uid": 502, "shareType": 4, "data": 7003, "channel": 2, "id": "s1"})");
    ASSERT_NE(ChatUtil::getMessagesOf("Bob"), nullptr);
    // The place unpacks from 7003 as x = 7003 % 1000 = 3 and y = 7003 / 1000 = 7.
    EXPECT_EQ(ChatUtil::getMessagesOf("Bob")->back().sharedX, 3);
    EXPECT_EQ(ChatUtil::getMessagesOf("Bob")->back().sharedY, 7);
}

// The reply to the rename must reach the store too. Ann was the target of Bob's line, so only the
// target's name changes in the file.
TEST_F(ChatUtilHooks, RenameReplyRewritesTheHistory) {
    feedLoginFixture();
    feed("Chat", "PrivateChat",
         R"({"userName": "Bob", "targetName": "Ann", "uid": 502, "targetUid": 501, "chatMessage": "hi", "id": "m1"})");
    feed("User", "changeUserName", R"({"newName": "Anna"})");
    EXPECT_EQ(fileLines(), std::vector<std::string>{"Bob>Anna:hi@" + std::to_string(now())});
}

} // namespace
} // namespace varnhelm::test
