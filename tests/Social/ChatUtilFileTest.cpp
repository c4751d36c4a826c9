// Reading "PrivateMessage.json" back: order, share types, bounds, damaged or foreign files, and
// text that must come back byte for byte.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Social/ChatStoreFixture.h"
#include "common/ReplyFeeder.h"

namespace varnhelm::test {
namespace {

using ChatUtilFile = ChatStoreFixture;

// The shared lines of the history fixture, by the id the server gave them.
const MemChatMessageItem* lineWithId(const std::string& id) {
    // Searches the conversations held in memory, not the file, so a line that a load dropped or
    // skipped gives null. The tests assert on the result before they read a shared item through
    // it.
    for (const ChatUtil::Conversation& c : ChatUtil::getConversations())
        for (const MemChatMessageItem& m : c.lines)
            if (m.id == id) return &m;
    return nullptr;
}

// Builds the two top-level members a load looks at: the list of lines and the owner's uid. The
// default owner is Ann, because a file with another uid loads nothing.
std::string historyText(const Json::Value& lines, int uid = kAnnUid) {
    Json::Value root(Json::objectValue);
    root["msg"] = lines;
    root["uid"] = uid;
    return root.toStyledString();
}

// Partner k (0 ..) sends `count` lines at k * 100 + j.
std::string manyPartners(int partnerCount, int count) {
    // With 12 lines each, P0 ends at 11, P1 at 111 and P11 at 1111. The time ranges don't overlap
    // while count is at most 100, so a higher partner number also means a newer last line.
    Json::Value lines(Json::arrayValue);
    for (int k = 0; k < partnerCount; ++k)
        for (int j = 0; j < count; ++j)
            lines.append(ChatUtil::encodeMessage(lineFrom("P" + std::to_string(k), k * 100 + j)));
    return historyText(lines);
}

// The two views of the store run in opposite directions: each conversation is oldest first, while
// the loaded list mixes all partners and is newest first.
TEST_F(ChatUtilFile, ReloadKeepsEachPartnerOldestFirstWhateverTheFileOrder) {
    writeHistory(chatFixture("history.json"));
    ChatUtil::loadLocalMessage();

    // After a load the partner with the newest last line comes first: Bob ends at 300 and Cara at
    // 270.
    EXPECT_EQ(partners(), (std::vector<std::string>{"Bob", "Cara"}));
    EXPECT_EQ(timesOf("Bob"), (std::vector<int>{20, 100, 200, 300}));
    EXPECT_EQ(timesOf("Cara"), (std::vector<int>{50, 150, 250, 260, 270}));
    std::vector<int> loaded;
    for (const MemChatMessageItem& m : ChatUtil::getLoadedMessages()) loaded.push_back(m.chatTime);
    EXPECT_EQ(loaded, (std::vector<int>{300, 270, 260, 250, 200, 150, 100, 50, 20}));

    // The two lines may belong to different partners. Here the newest is Bob's at 300 and the
    // second is Cara's at 270, the same two that head the loaded list.
    MemChatMessageItem newest, second;
    ChatUtil::getInitMainBottomMessage(newest, second);
    EXPECT_EQ(newest.chatMessage, "third");
    EXPECT_EQ(second.id, "c3");
    EXPECT_EQ(second.sharedUnion.name, "Ford Wardens");
}

// Load, save and load again sends each shared item through the decoder, the encoder and the
// decoder once more, so a field lost in either direction shows up below.
TEST_F(ChatUtilFile, SharedItemsComeBackFromTheFile) {
    writeHistory(chatFixture("history.json"));
    ChatUtil::loadLocalMessage();
    ChatUtil::saveMessage();
    ChatUtil::loadLocalMessage();

    const MemChatMessageItem* city = lineWithId("c1");
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->sharedX, 45);
    EXPECT_EQ(city->sharedY, 123);
    EXPECT_EQ(city->inviteContent, "my keep");
    // The saved file lists Bob's four lines first (indexes 0 to 3) and then Cara's from index 4,
    // so index 6 is her third line, the city. Its place is packed as y * 1000 + x: 123 * 1000 + 45
    // = 123045.
    EXPECT_EQ(readHistory()["msg"][6]["data"].asInt(), 123045);

    const MemChatMessageItem* hero = lineWithId("c2");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->sharedHero.name, "Edda");
    EXPECT_EQ(hero->sharedHero.hid, 88);
    EXPECT_EQ(hero->sharedHero.leadGoodsAddPercent, 8);
    EXPECT_EQ(hero->sharedHero.time, 1700000000);

    const MemChatMessageItem* report = lineWithId("a2");
    ASSERT_NE(report, nullptr);
    // The type is an int in memory but text in the file, so this also covers the conversion back
    // from text.
    EXPECT_EQ(report->sharedReport.type, 2);
    EXPECT_EQ(report->sharedReport.content, "<b>won</b>");
    EXPECT_TRUE(report->sharedReport.favourite);
    EXPECT_EQ(report->channel, ChatChannelPrivate);

    const MemChatMessageItem* unionCard = lineWithId("c3");
    ASSERT_NE(unionCard, nullptr);
    EXPECT_EQ(unionCard->sharedUnion.tag, "FW");
    EXPECT_EQ(unionCard->sharedUnion.leastprestigesetting, 1);

    // A plain line without a channel reads as none; a notice and a reinforcement request keep
    // only the common keys, and a request always belongs to the union channel.
    EXPECT_EQ(lineWithId("m2")->channel, ChatChannelNone);
    EXPECT_EQ(lineWithId("m3")->channel, ChatChannelPrivate);
    EXPECT_EQ(lineWithId("c0")->sharedText, "");
    EXPECT_EQ(lineWithId("m0")->unionRequest.cityName, "");
    EXPECT_EQ(lineWithId("m0")->channel, ChatChannelUnion);
    // The flag is not one of the keys in the file, so the load has to set it. A line left without
    // it would be missing from the next save, which skips unconfirmed lines.
    for (const ChatUtil::Conversation& c : ChatUtil::getConversations())
        for (const MemChatMessageItem& m : c.lines) EXPECT_TRUE(m.storeLocally) << m.id;
}

// One share type with the exact set of keys its encoded line must have.
struct KeysCase {
    const char* name;
    int shareType;
    // With -1 a plain text line gets no "channel" key at all, rather than a key holding -1.
    int channel;
    std::vector<std::string> extra;     // keys besides the thirteen every line has
    // Left empty when "data" is absent or is not an object. A city has the key, listed in extra,
    // but its value is a plain number.
    std::vector<std::string> dataKeys;  // members of an object "data"
};

// The extra keys of a case are added to a copy of this list and the result is sorted, so the order
// here carries no meaning.
const std::vector<std::string> kCommonKeys{"chatMessage", "chatTime", "face",      "id",       "shareType",
                                           "targetName",  "targetUid", "uid",      "unionFlag", "unionId",
                                           "unionPos",    "unionTag",  "userName"};

class ChatUtilEncoding : public ChatStoreFixture, public ::testing::WithParamInterface<KeysCase> {};

// The whole key set is compared, so a key too many fails just like a missing one. A new field in
// the encoder therefore needs a new entry in the table.
TEST_P(ChatUtilEncoding, EachShareTypeWritesItsKeys) {
    const KeysCase& c = GetParam();
    MemChatMessageItem m = lineFrom("Bob", 10);
    m.shareType = c.shareType;
    m.channel = c.channel;
    const Json::Value encoded = ChatUtil::encodeMessage(m);

    std::vector<std::string> expected = kCommonKeys;
    expected.insert(expected.end(), c.extra.begin(), c.extra.end());
    // JsonCpp returns member names in sorted order, so the expected names must be sorted before
    // the two lists can be equal.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(encoded.getMemberNames(), expected);
    // Asking a number for its member names is an error in JsonCpp, so the city case must not get
    // here.
    if (!c.dataKeys.empty()) {
        std::vector<std::string> data = c.dataKeys;
        std::sort(data.begin(), data.end());
        EXPECT_EQ(encoded["data"].getMemberNames(), data);
    }
}

// The last three cases set a channel and still expect no "channel" key: a notice, a reinforcement
// request and a system line are written with the common keys alone.
INSTANTIATE_TEST_SUITE_P(
    Table, ChatUtilEncoding,
    ::testing::Values(
        KeysCase{"TextWithChannel", 0, 2, {"channel"}, {}},
        KeysCase{"TextWithoutChannel", 0, -1, {}, {}},
        KeysCase{"Report", 1, 2, {"channel", "data", "inviteContent"},
                 {"id", "uid", "origincid", "origincity", "happencid", "happencity", "title", "actionResult", "type",
                  "time", "read", "battleid", "content", "favourite"}},
        KeysCase{"Hero", 2, 2, {"channel", "data", "inviteContent"},
                 {"commandAdd", "commandBase", "affairsAdd", "affairsBase", "braveryAdd", "braveryBase", "cid", "exp",
                  "face", "hid", "lastTricked", "level", "loyalty", "name", "npcid", "sex", "star", "state", "uid",
                  "wisdomAdd", "wisdomBase", "introduce", "wisdomGoodsAddPercent", "affairsGoodsAddPercent",
                  "braveryGoodsAddPercent", "leadGoodsAddPercent", "time"}},
        KeysCase{"Union", 3, 2, {"channel", "data", "inviteContent"},
                 {"announcement", "chieforder", "condition", "creator", "flag", "id", "intro", "leader",
                  "leastprestige", "leastprestigesetting", "member", "name", "prestige", "rank", "tag"}},
        KeysCase{"City", 4, 2, {"channel", "data", "inviteContent"}, {}},
        KeysCase{"Notice", 5, 2, {}, {}},
        KeysCase{"UnionRequest", 6, 1, {}, {}},
        KeysCase{"System", 99, 2, {}, {}}),
    [](const ::testing::TestParamInfo<KeysCase>& info) { return info.param.name; });

// JsonCpp compares the kind of value as well as its content, so the number -12 would not equal the
// text "-12" here. The minus sign must survive too.
TEST_F(ChatUtilFile, ReportTypeIsWrittenAsDecimalText) {
    MemChatMessageItem m = lineFrom("Bob", 10);
    m.shareType = ChatShareReport;
    m.sharedReport.type = -12;
    EXPECT_EQ(ChatUtil::encodeMessage(m)["data"]["type"], Json::Value("-12"));
}

// A file that must load nothing, and whether the load has to say so in the log.
struct BadFileCase {
    const char* name;
    // The text is made only when the case runs, so the table itself doesn't hold the
    // multi-megabyte one.
    std::function<std::string()> content; // null: no file
    bool logged;
};

class ChatUtilBadFile : public ChatStoreFixture, public ::testing::WithParamInterface<BadFileCase> {};

// A load replaces what the store held even when it fails. Lines of an earlier load must not stay,
// or one account could see the conversations of another.
TEST_P(ChatUtilBadFile, LoadsNothingAndForgetsTheLinesOfTheLastLoad) {
    const BadFileCase& c = GetParam();
    writeHistory(chatFixture("history.json"));
    ChatUtil::loadLocalMessage();
    // Without lines from a good load first, the empty store checked below would prove nothing.
    ASSERT_FALSE(ChatUtil::getLoadedMessages().empty());

    std::remove(historyPath().c_str());
    // A null function leaves the file removed, which is the "Missing" case.
    if (c.content) writeHistory(c.content());
    // Drops what the good load may have logged, so the last check sees only the messages of the
    // second load.
    logs().clear();
    ChatUtil::loadLocalMessage();

    EXPECT_TRUE(ChatUtil::getConversations().empty());
    EXPECT_TRUE(ChatUtil::getLoadedMessages().empty());
    MemChatMessageItem newest, second;
    ChatUtil::getInitMainBottomMessage(newest, second);
    // A share type of -1 is how the store says there is no line to show.
    EXPECT_EQ(newest.shareType, -1);
    // No file and a file of another owner are normal and stay silent. A file that can't be used as
    // a history is reported.
    EXPECT_EQ(logs().contains("private chat history"), c.logged);
}

// The line is complete and would load from a file owned by 501, so the owner cases are refused
// because of the owner alone.
const std::string kOneLine = R"([{"userName": "Bob", "targetName": "Ann", "uid": 502, "chatTime": 5}])";

// The owner must be the number 501; the text "501" does not count. The oversized file is
// well-formed JSON with the right owner, padded by 4 << 20 = 4194304 characters. Its list is
// empty, so the log message is what shows that it was refused.
INSTANTIATE_TEST_SUITE_P(
    Table, ChatUtilBadFile,
    ::testing::Values(
        BadFileCase{"Missing", nullptr, false},
        BadFileCase{"AnotherAccount", [] { return R"({"msg": )" + kOneLine + R"(, "uid": 999})"; }, false},
        BadFileCase{"NoOwner", [] { return R"({"msg": )" + kOneLine + "}"; }, false},
        BadFileCase{"OwnerAsText", [] { return R"({"msg": )" + kOneLine + R"(, "uid": "501"})"; }, false},
        BadFileCase{"NoLines", [] { return std::string(R"({"uid": 501})"); }, true},
        BadFileCase{"LinesNotAList", [] { return std::string(R"({"msg": {"a": 1}, "uid": 501})"); }, true},
        BadFileCase{"NotJson", [] { return std::string("{\"msg\": [ {\"userName\": "); }, true},
        BadFileCase{"NotAnObject", [] { return "[" + kOneLine + "]"; }, true},
        BadFileCase{"Empty", [] { return std::string(); }, true},
        BadFileCase{"TooLarge", [] { return R"({"uid": 501, "msg": [], "pad": ")" + std::string(4 << 20, 'x') + "\"}"; },
                    true}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return info.param.name; });

// Both limits apply at once to 12 partners with 12 lines each. P0 and P1 have the oldest last
// lines and go, and each remaining partner loses its two oldest lines.
TEST_F(ChatUtilFile, LoadKeepsTheTenNewestPartnersAndTheirTenNewestLines) {
    writeHistory(manyPartners(12, 12));
    ChatUtil::loadLocalMessage();

    std::vector<std::string> expected;
    for (int k = 11; k >= 2; --k) expected.push_back("P" + std::to_string(k));
    EXPECT_EQ(partners(), expected);
    // P2 was given 200 to 211, so 200 and 201 are the ones dropped.
    EXPECT_EQ(timesOf("P2"), (std::vector<int>{202, 203, 204, 205, 206, 207, 208, 209, 210, 211}));
    // Ten partners with ten lines each, headed by the last line of P11: 11 * 100 + 11 = 1111.
    EXPECT_EQ(ChatUtil::getLoadedMessages().size(), 100u);
    EXPECT_EQ(ChatUtil::getLoadedMessages().front().chatTime, 1111);
}

// The limit counts places in the file, not times. The line of "Late" is number 1001 and the newest
// of all, so it would lead the partners if it were read.
TEST_F(ChatUtilFile, LinesPastTheFirstThousandAreNotRead) {
    Json::Value lines(Json::arrayValue);
    for (int i = 0; i < 1000; ++i) lines.append(ChatUtil::encodeMessage(lineFrom("Bob", i)));
    lines.append(ChatUtil::encodeMessage(lineFrom("Late", 5000)));
    writeHistory(historyText(lines));
    ChatUtil::loadLocalMessage();
    EXPECT_EQ(partners(), std::vector<std::string>{"Bob"});
    EXPECT_EQ(timesOf("Bob").back(), 999);
    EXPECT_TRUE(logs().contains("only the first 1000"));
}

// The list holds an object without a target, a number, a text and one complete line. Bad entries
// are passed over one by one, so the good line after them still loads.
TEST_F(ChatUtilFile, LinesWithoutNamesInTheFileAreSkipped) {
    writeHistory(historyText(parseJson(R"([{"userName": "Bob", "uid": 502, "chatTime": 9}, 7, "x",
        {"userName": "Bob", "targetName": "Ann", "uid": 502, "chatTime": 3}])")));
    ChatUtil::loadLocalMessage();
    // The skipped line has time 9 and the good one 3, so the time tells which of the two was kept.
    EXPECT_EQ(timesOf("Bob"), std::vector<int>{3});
    EXPECT_EQ(ChatUtil::getLoadedMessages().size(), 1u);
}

TEST_F(ChatUtilFile, TextComesBackByteForByte) {
    // The zero byte is added as a string of its own, because a string made from a literal would
    // end at it and lose the rest.
    const std::string odd = std::string("\xff\xfe not UTF-8 \xc3( \"q\" \\ \x01 ") + std::string(1, '\0') +
                            " \xf0\x9f\x98\x80 ]]> </b>";
    MemChatMessageItem m = lineFrom("B\xe9\xe9", 10, odd);
    m.unionTag = "\x80";
    ChatUtil::addMessage(m, false);

    // Reading the file waits for the writer, so the text is on disk before the reload below
    // depends on it.
    const std::string file = historyBytes();
    // Bytes above 0x7f go out as they are, not as escapes that a reader would turn into other bytes.
    EXPECT_NE(file.find("\xff\xfe not UTF-8 \xc3("), std::string::npos);

    // Replaces the store with what the file holds, so the checks below don't just see the line
    // still in memory.
    ChatUtil::loadLocalMessage();
    ASSERT_EQ(partners(), std::vector<std::string>{"B\xe9\xe9"});
    // The partner name is a key made of raw bytes and must find the conversation again unchanged.
    EXPECT_EQ(ChatUtil::getMessagesOf("B\xe9\xe9")->front().chatMessage, odd);
    EXPECT_EQ(ChatUtil::getMessagesOf("B\xe9\xe9")->front().unionTag, "\x80");
}

struct ReloadCase {
    const char* name;
    const char* lines; // the "msg" array of Ann's file
};

class ChatUtilReload : public ChatStoreFixture, public ::testing::WithParamInterface<ReloadCase> {};

// The first load may tidy up odd input. What counts is that it settles at once: saving and
// reloading the result must change nothing more.
TEST_P(ChatUtilReload, SaveAndReloadGiveBackTheLoadedStore) {
    writeHistory(historyText(parseJson(GetParam().lines)));
    expectSaveAndReloadKeepTheStore();
}

// Equal times are the risk in the first two cases: a sort that swaps ties would change the order
// with each reload. The number cases use a face of 3000000000, above the largest 32-bit int, and a
// city value of -2147483648, the smallest, which must split and pack the same way each time. The
// report types include text that is only partly a number, such as "12,7" and " -7x".
INSTANTIATE_TEST_SUITE_P(
    Table, ChatUtilReload,
    ::testing::Values(
        ReloadCase{"EqualTimesOfOnePartner",
                   R"([{"userName": "Bob", "targetName": "Ann", "uid": 502, "chatTime": 5, "chatMessage": "a"},
                       {"userName": "Bob", "targetName": "Ann", "uid": 502, "chatTime": 9, "chatMessage": "b"},
                       {"userName": "Bob", "targetName": "Ann", "uid": 502, "chatTime": 5, "chatMessage": "c"}])"},
        ReloadCase{"EqualNewestTimesOfTwoPartners",
                   R"([{"userName": "Cara", "targetName": "Ann", "uid": 503, "chatTime": 5, "chatMessage": "a"},
                       {"userName": "Bob", "targetName": "Ann", "uid": 502, "chatTime": 9, "chatMessage": "b"},
                       {"userName": "Cara", "targetName": "Ann", "uid": 503, "chatTime": 9, "chatMessage": "c"},
                       {"userName": "Bob", "targetName": "Ann", "uid": 502, "chatTime": 5, "chatMessage": "d"}])"},
        ReloadCase{"NumbersOfOtherKinds",
                   R"([{"userName": "Bob", "targetName": "Ann", "uid": 502.0, "chatTime": 1e3, "face": 3000000000,
                        "shareType": 4, "data": -2147483648, "channel": true, "id": 12}])"},
        ReloadCase{"SharedItemsWithWrongTypes",
                   R"([{"userName": "Bob", "targetName": "Ann", "uid": 502, "shareType": 1, "data": [1]},
                       {"userName": "Bob", "targetName": "Ann", "uid": 502, "shareType": 2, "data": {"hid": 1e12}},
                       {"userName": "Bob", "targetName": "Ann", "uid": 502, "shareType": 1,
                        "data": {"type": "12,7", "favourite": 2, "time": 9e15}}])"},
        ReloadCase{"NegativeReportTypes",
                   R"([{"userName": "Bob", "targetName": "Ann", "uid": 502, "shareType": 1, "data": {"type": -12}},
                       {"userName": "Bob", "targetName": "Ann", "uid": 502, "shareType": 1, "data": {"type": -2147483648}},
                       {"userName": "Bob", "targetName": "Ann", "uid": 502, "shareType": 1, "data": {"type": " -7x"}}])"}),
    [](const ::testing::TestParamInfo<ReloadCase>& info) { return info.param.name; });

// The same check on lines of several share types together, where the cases above use one or two
// kinds.
TEST_F(ChatUtilFile, HistoryFixtureSurvivesSaveAndReload) {
    writeHistory(chatFixture("history.json"));
    expectSaveAndReloadKeepTheStore();
}

} // namespace
} // namespace varnhelm::test
