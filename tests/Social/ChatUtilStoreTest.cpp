// Filing private lines: partner keys, the per-partner and partner limits, which lines reach the
// file, the rename, and the bottom strip's first lines.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Social/ChatStoreFixture.h"
#include "common/ReplyFeeder.h"
#include "platform/FileUtils.h"

namespace varnhelm::test {
namespace {

using ChatUtilStore = ChatStoreFixture;

// One line and the partner it must be filed under.
struct PartnerCase {
    const char* name;
    int senderUid;
    const char* from;
    const char* to;
    const char* partner; // "" when the line is not stored
};

class ChatUtilPartnerKey : public ChatStoreFixture, public ::testing::WithParamInterface<PartnerCase> {};

TEST_P(ChatUtilPartnerKey, FilesUnderTheTargetWhenThePlayerSentItElseTheSender) {
    const PartnerCase& c = GetParam();
    ChatUtil::addMessage(chatLine(c.senderUid, c.from, c.to, 10), false);
    // A line that is not stored must not cause a write either, so no file may appear.
    if (*c.partner == '\0') {
        EXPECT_TRUE(partners().empty());
        EXPECT_FALSE(historyExists());
    } else {
        EXPECT_EQ(partners(), std::vector<std::string>{c.partner});
    }
}

// In the last two cases the missing name is the partner's own: the sender of a received line, or
// the target of a sent one. Without it there is no key to file under.
INSTANTIATE_TEST_SUITE_P(
    Table, ChatUtilPartnerKey,
    ::testing::Values(PartnerCase{"SentByThePlayer", kAnnUid, "Ann", "Bob", "Bob"},
                      PartnerCase{"FromAnother", kOtherUid, "Bob", "Ann", "Bob"},
                      // The key goes by the sender's uid, not by the name shown.
                      PartnerCase{"PlayersNameOtherUid", kOtherUid, "Ann", "Bob", "Ann"},
                      PartnerCase{"PlayersUidOtherName", kAnnUid, "Anna", "Bob", "Bob"},
                      PartnerCase{"NoSender", kOtherUid, "", "Ann", ""},
                      PartnerCase{"NoTarget", kAnnUid, "Ann", "", ""}),
    [](const ::testing::TestParamInfo<PartnerCase>& info) { return info.param.name; });

// Lines at 10 to 110 make eleven, so the one at 10 goes. The file must lose it as well, and it
// starts with the oldest line kept, 20.
TEST_F(ChatUtilStore, EleventhLineOfAPartnerDropsItsOldest) {
    for (int t = 1; t <= 11; ++t) ChatUtil::addMessage(lineFrom("Bob", t * 10), false);
    EXPECT_EQ(timesOf("Bob"), (std::vector<int>{20, 30, 40, 50, 60, 70, 80, 90, 100, 110}));
    EXPECT_EQ(readHistory()["msg"].size(), 10u);
    EXPECT_EQ(readHistory()["msg"][0]["chatTime"].asInt(), 20);
}

// Ten partners are filed first and an eleventh is added; the case names who has to go.
struct EvictionCase {
    const char* name;
    std::vector<int> lastTimes; // newest line of partners P0 .. P9, filed in that order
    int newTime;                // the line of the eleventh partner, "Zed"
    // Must be one of P0 to P9 or "Zed", because the test erases this name from its list without
    // checking that it was found.
    const char* dropped;
};

class ChatUtilEviction : public ChatStoreFixture, public ::testing::WithParamInterface<EvictionCase> {};

// The survivors keep their filing order, both in memory and in the file; dropping one partner
// doesn't reorder the rest.
TEST_P(ChatUtilEviction, EleventhPartnerDropsThePartnerWhoseNewestLineIsOldest) {
    const EvictionCase& c = GetParam();
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < c.lastTimes.size(); ++i) {
        const std::string name = "P" + std::to_string(i);
        // An older line first: only the newest line of a partner counts.
        ChatUtil::addMessage(lineFrom(name, 1), false);
        // The line at time 1 makes all ten partners equal by their oldest line, so a store that
        // compared those could not pick the partner each case expects.
        ChatUtil::addMessage(lineFrom(name, c.lastTimes[i]), false);
        expected.push_back(name);
    }
    expected.push_back("Zed");
    // With the old file gone, a file found afterwards can only come from the call below.
    removeHistory();

    ChatUtil::addMessage(lineFrom("Zed", c.newTime), false);

    expected.erase(std::find(expected.begin(), expected.end(), c.dropped));
    EXPECT_EQ(partners(), expected);
    // The file is written even when the new partner itself went again.
    ASSERT_TRUE(historyExists());
    // A partner's lines stand together in the file, so taking a name only when it differs from the
    // last one leaves each partner once, in file order.
    std::vector<std::string> filed;
    const Json::Value file = readHistory();
    for (const Json::Value& m : file["msg"])
        if (filed.empty() || filed.back() != m["userName"].asString()) filed.push_back(m["userName"].asString());
    EXPECT_EQ(filed, expected);
}

// In the first row P1's 40 is the oldest last line. The second gives Zed 5, older than that, so
// the newcomer goes. In the third P2 and P5 share 30, and P2 was filed earlier. In the last Zed
// ties with P1 at 40, and the partner already there loses.
INSTANTIATE_TEST_SUITE_P(
    Table, ChatUtilEviction,
    ::testing::Values(
        EvictionCase{"NewerThanAll", {50, 40, 60, 70, 80, 90, 100, 110, 120, 130}, 500, "P1"},
        EvictionCase{"OlderThanAllDropsItself", {50, 40, 60, 70, 80, 90, 100, 110, 120, 130}, 5, "Zed"},
        EvictionCase{"TieDropsTheFirstFiled", {90, 80, 30, 70, 60, 30, 100, 110, 120, 130}, 500, "P2"},
        EvictionCase{"TieWithTheNewPartnerDropsTheOlderPartner", {50, 40, 60, 70, 80, 90, 100, 110, 120, 130}, 40, "P1"}),
    [](const ::testing::TestParamInfo<EvictionCase>& info) { return info.param.name; });

// A line waiting for the server's confirmation is shown in the conversation but must not reach the
// disk.
TEST_F(ChatUtilStore, UnconfirmedLineIsHeldButNotWritten) {
    MemChatMessageItem pending = lineTo("Bob", 10, "on its way");
    pending.storeLocally = false;
    pending.id.clear();
    ChatUtil::addMessage(pending, false);
    // Filing a confirmed line for the same partner causes a write, and that write must still leave
    // out the pending one.
    ChatUtil::addMessage(lineFrom("Bob", 11, "got it"), false);

    EXPECT_EQ(timesOf("Bob"), (std::vector<int>{10, 11}));
    EXPECT_EQ(fileLines(), std::vector<std::string>{"Bob>Ann:got it"});
}

// The file is put together from each line's kept text: after every kind of change it must read
// back as the store's own encoded form, in the styled (multi-line) layout.
TEST_F(ChatUtilStore, FileReadsBackAsTheEncodedStoreAfterEveryChange) {
    // Called after each step; the trace names the step in a failure message.
    auto expectFileIsTheStore = [this](const char* step) {
        SCOPED_TRACE(step);
        const std::string text = historyBytes();
        // JsonCpp's styled layout indents by three spaces, so a line break, three spaces and the
        // key show that the owner stands on its own line at the top level.
        EXPECT_NE(text.find("\n   \"uid\""), std::string::npos) << text;
        // The parsed values are compared, so spacing doesn't matter but a wrongly escaped or
        // missing line does.
        EXPECT_EQ(parseJson(text), ChatUtil::encodeHistory());
    };
    // The first step has no line that may be written, so the joined text must still be valid JSON
    // with an empty history.
    MemChatMessageItem pending = lineTo("Bob", 5, "on its way");
    pending.storeLocally = false;
    ChatUtil::addMessage(pending, false);
    expectFileIsTheStore("only an unconfirmed line");
    // A line break, quotes, a tab and text that itself looks like JSON would each break the file
    // if a kept text were inserted without escapes.
    MemChatMessageItem hero = lineFrom("Cy", 6, "line\nbreak \"quoted\"");
    hero.shareType = ChatShareHero;
    hero.sharedHero.name = "Al\tdric";
    hero.inviteContent = "{\"not\": json}";
    ChatUtil::addMessage(hero, false);
    expectFileIsTheStore("a shared hero with escapes");
    // Twelve more lines for Bob push out the pending one and his oldest, so kept texts must be
    // dropped along with their lines.
    for (int t = 10; t < 22; ++t) ChatUtil::addMessage(lineFrom("Bob", t), false);
    expectFileIsTheStore("a partner past ten lines");
    // Bob and Cy plus ten new partners make twelve. P8 pushes out Cy, whose last line is at 6, and
    // P9 pushes out Bob, whose last is at 21.
    for (int p = 0; p < 10; ++p) ChatUtil::addMessage(lineFrom("P" + std::to_string(p), 100 + p), false);
    expectFileIsTheStore("past ten partners");
    // The new name is part of lines already encoded, so their kept texts have to be made again.
    ChatUtil::onChangeUserName("Annika");
    expectFileIsTheStore("after a rename");
    // After a load the kept texts belong to lines read from the file, and the save has to work
    // from those.
    ChatUtil::loadLocalMessage();
    ChatUtil::saveMessage();
    expectFileIsTheStore("after a reload");
}

TEST_F(ChatUtilStore, FileNamesItsOwnerAndIsReadableByTheOwnerOnly) {
    ChatUtil::addMessage(lineFrom("Bob", 10), false);
    const Json::Value file = readHistory();
    EXPECT_EQ(file["uid"].asInt(), kAnnUid);
    EXPECT_EQ(historyPath(), engine::FileUtils::getInstance()->getWritablePath() + "PrivateMessage.json");
    // A ".tmp" file beside the history must not stay behind once the write is done.
    EXPECT_FALSE(std::filesystem::exists(historyPath() + ".tmp"));
    // The mask leaves the plain read, write and execute bits, which must be exactly read and write
    // for the owner (0600).
    EXPECT_EQ(std::filesystem::status(historyPath()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A failed write must cost nothing in memory, so that a later write can still bring everything to
// disk.
TEST_F(ChatUtilStore, FailedWriteKeepsTheLinesAndTheOldFileAndTheNextLineWritesAgain) {
    ChatUtil::addMessage(lineFrom("Bob", 10, "kept on disk"), false);
    // On disk before the folder goes: a newer text would take the place of one still waiting.
    const std::string before = historyBytes();
    const std::string writable = engine::FileUtils::getInstance()->getWritablePath();
    // The folder doesn't exist, so the writer can't create its file there.
    engine::FileUtils::getInstance()->setWritablePath(writable + "missing/");

    ChatUtil::addMessage(lineFrom("Bob", 11, "only in memory"), false);

    EXPECT_EQ(timesOf("Bob"), (std::vector<int>{10, 11}));
    // Not on disk, and the wait says so after its second try.
    EXPECT_FALSE(ChatUtil::waitForSave());
    // One message comes from the write of the new line and one from the retry made by the wait.
    const std::vector<std::string> lines = logs().lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("could not write") != std::string::npos; }),
              2);
    EXPECT_TRUE(logs().contains("the last text is not on disk, its write failed"));
    engine::FileUtils::getInstance()->setWritablePath(writable);
    // Reads without waiting, because a wait could try the failed text again, now in the good
    // folder, and change the file being checked.
    EXPECT_EQ(historyBytesNow(), before);

    // Each write holds the whole store, so the next line also brings the one that failed before to
    // disk.
    ChatUtil::addMessage(lineFrom("Bob", 12, "back on disk"), false);
    EXPECT_EQ(fileLines(), (std::vector<std::string>{"Bob>Ann:kept on disk", "Bob>Ann:only in memory", "Bob>Ann:back on disk"}));
}

// The rename goes by uid. The line to uid 777 keeps the target name "Ann" although it is spelled
// the same, and the words of a message, as in "hi Ann", are left alone.
TEST_F(ChatUtilStore, RenameChangesThePlayersSentAndReceivedNamesAndRewritesTheFile) {
    ChatUtil::addMessage(lineTo("Bob", 10, "hello"), false);
    ChatUtil::addMessage(lineFrom("Bob", 11, "hi Ann"), false);
    ChatUtil::addMessage(lineFrom("Cara", 12, "yo"), false);
    MemChatMessageItem aboutOther = lineFrom("Cara", 13, "not for you");
    aboutOther.targetUid = 777;
    ChatUtil::addMessage(aboutOther, false);

    ChatUtil::onChangeUserName("Anna");

    EXPECT_EQ(partners(), (std::vector<std::string>{"Bob", "Cara"}));
    std::vector<std::string> held;
    for (const ChatUtil::Conversation& c : ChatUtil::getConversations())
        for (const MemChatMessageItem& m : c.lines) held.push_back(said(m));
    const std::vector<std::string> expected{"Anna>Bob:hello", "Bob>Anna:hi Ann", "Cara>Anna:yo", "Cara>Ann:not for you"};
    EXPECT_EQ(held, expected);
    EXPECT_EQ(fileLines(), expected);
}

// Both items start out filled, so the test shows that the call overwrites them when the store is
// empty.
TEST_F(ChatUtilStore, BottomLinesWithNothingStoredAreMarkedAsNone) {
    MemChatMessageItem newest = lineFrom("Bob", 1);
    MemChatMessageItem second = lineFrom("Bob", 2);
    ChatUtil::getInitMainBottomMessage(newest, second);
    EXPECT_EQ(newest.shareType, -1);
    EXPECT_EQ(second.shareType, -1);
}

// B and E share 9, and A and C share 5. Each pair keeps its order from the list, which gives B, E,
// D, A, C.
TEST_F(ChatUtilStore, SortPutsNewestFirstAndKeepsEqualTimesInOrder) {
    std::list<MemChatMessageItem> lines{lineFrom("A", 5), lineFrom("B", 9), lineFrom("C", 5), lineFrom("D", 7),
                                        lineFrom("E", 9)};
    ChatUtil::sortMessages(lines);
    std::string order;
    for (const MemChatMessageItem& m : lines) order += m.userName;
    EXPECT_EQ(order, "BEDAC");
}

} // namespace
} // namespace varnhelm::test
