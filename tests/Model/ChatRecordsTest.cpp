/*
 * Checks how a chat message is read from JSON, where shareType picks which shared field the "data"
 * key fills and also affects channel and inviteContent. Two simpler records go through the shared
 * table tests, while MemChatMessageItem is tested by hand because its encoding leaves out "data"
 * and "inviteContent". Most tests build a message with the message() helper and compare single
 * fields. The later ones cover what a decode resets, what wrong input gives, and how refresh
 * differs from a copy.
 */
#include "Model/ChatRecords.h"
#include "RecordCaseTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using recordtable::parse;
using recordtable::recordCase;
using recordtable::text;

// These rows need a fixture of the same name in the "social" file, and each one runs through the
// whole set of shared table tests.
const recordtable::RecordCase kChatRecords[] = {
    recordCase<MemChatUnionRequestItem>("social", "MemChatUnionRequestItem"),
    recordCase<MemForbidInfo>("social", "MemForbidInfo"),
};
VH_RECORD_TABLE(ChatRecords, kChatRecords);

// Decodes one JSON text into a fresh message, so nothing carries over between cases. The mode is
// handed to decode, which stores it as decodeMode.
MemChatMessageItem message(const std::string& json, int mode = 0)
{
    MemChatMessageItem m;
    m.decode(parse(json), mode);
    return m;
}

TEST(ChatRecords, FullMessageReadsCommonKeysAndSharedReport)
{
    const Json::Value full = recordtable::fixture("social", "MemChatMessageItem");
    MemChatMessageItem m;
    m.decode(full);
    // The encoding holds neither "data" nor "inviteContent", so both are taken out before the
    // comparison and checked on the fields below.
    Json::Value common = full;
    common.removeMember("data");
    common.removeMember("inviteContent");
    EXPECT_EQ(text(recordtable::encoded(m)), text(common));
    // This holds because the fixture's shareType is one that sends "data" to sharedReport, as 1
    // does in the next test.
    EXPECT_EQ(text(recordtable::encoded(m.sharedReport)), text(full["data"]));
    EXPECT_EQ(m.inviteContent, full["inviteContent"].asString());
    EXPECT_EQ(m.channel, full["channel"].asInt());
}

// In these rows inviteContent is taken for shareType 1 to 4 and stays empty for the others, even
// when the key is sent. A missing channel gives -1 for shareType 0 but 0 for 2, 5 and -1.
// ShareType 6 gives channel 1 although its reply says 2, while the unknown type 9 keeps the 2 it
// was sent.
TEST(ChatRecords, ShareTypeDecidesWhatDataFillsAndTheChannel)
{
    const struct {
        const char* json;
        int channel;
        const char* invite;
    } cases[] = {
        {R"({"shareType":0})", -1, ""},
        {R"({"shareType":0,"channel":2})", 2, ""},
        {R"({"shareType":0,"channel":0})", 0, ""},
        {R"({"shareType":1,"data":{"id":5},"inviteContent":"see","channel":1})", 1, "see"},
        {R"({"shareType":2,"data":{"hid":7},"inviteContent":"hero"})", 0, "hero"},
        {R"({"shareType":3,"data":{"id":9},"inviteContent":"join","channel":2})", 2, "join"},
        {R"({"shareType":4,"data":123456,"inviteContent":"here","channel":0})", 0, "here"},
        {R"({"shareType":5,"data":"notice","inviteContent":"unread"})", 0, ""},
        {R"({"shareType":6,"data":{"cityId":3},"channel":2,"inviteContent":"unread"})", 1, ""},
        {R"({"shareType":9,"data":{"id":5},"channel":2,"inviteContent":"unread"})", 2, ""},
        {R"({"shareType":-1,"inviteContent":"unread"})", 0, ""},
    };
    for (const auto& c : cases) {
        const MemChatMessageItem m = message(c.json);
        EXPECT_EQ(m.channel, c.channel) << c.json;
        EXPECT_EQ(m.inviteContent, c.invite) << c.json;
    }
}

// One "data" key serves several record types, so each case reads back a field of the object its
// shareType selects. The report's type arrives as the text "12" and still reads as 12, and resNeed
// stays text with its comma.
TEST(ChatRecords, SharedObjectsLandInTheirOwnFields)
{
    EXPECT_EQ(message(R"({"shareType":1,"data":{"id":5,"type":"12"}})").sharedReport.type, 12);
    EXPECT_EQ(message(R"({"shareType":2,"data":{"hid":7,"name":"Arn"}})").sharedHero.name, "Arn");
    EXPECT_EQ(message(R"({"shareType":3,"data":{"id":9,"tag":"IC"}})").sharedUnion.tag, "IC");
    EXPECT_EQ(message(R"({"shareType":5,"data":"notice"})").sharedText, "notice");
    const MemChatMessageItem request = message(R"({"shareType":6,"data":{"cityId":3,"resNeed":"1,200"}})");
    EXPECT_EQ(request.unionRequest.cityId, 3);
    EXPECT_EQ(request.unionRequest.resNeed, "1,200");

    // Other share types leave the shared fields alone.
    const MemChatMessageItem other = message(R"({"shareType":9,"data":{"id":5,"hid":7,"cityId":3}})");
    // The data here has keys that a report, a hero and a request would each accept, so a zero
    // shows that type 9 handed it to none of them.
    EXPECT_EQ(other.sharedReport.id, 0);
    EXPECT_EQ(other.sharedHero.hid, 0);
    EXPECT_EQ(other.unionRequest.cityId, 0);
    EXPECT_EQ(other.sharedTileId, 0);
}

// The tile id packs both coordinates as y * 1000 + x: 123456 gives x 456 and y 123, and 7 gives x
// 7 and y 0. A quoted number or an object is not taken as an id and leaves all three at 0.
TEST(ChatRecords, SharedPositionSplitsIntoTileCoordinates)
{
    const struct {
        const char* data;
        int tile, x, y;
    } cases[] = {
        {"123456", 123456, 456, 123}, {"500500", 500500, 500, 500}, {"1001", 1001, 1, 1},
        {"7", 7, 7, 0}, {"\"123456\"", 0, 0, 0}, {"{}", 0, 0, 0},
    };
    for (const auto& c : cases) {
        const MemChatMessageItem m = message(std::string(R"({"shareType":4,"data":)") + c.data + "}");
        EXPECT_EQ(m.sharedTileId, c.tile) << c.data;
        EXPECT_EQ(m.sharedX, c.x) << c.data;
        EXPECT_EQ(m.sharedY, c.y) << c.data;
    }
}

// The first assertion shows that a new message is not marked for storage, so the mark comes from
// decode. Text set before the decode is gone afterwards even though the reply does not mention it.
TEST(ChatRecords, EveryDecodeMarksTheMessageForStorageAndClearsExtraText)
{
    MemChatMessageItem m;
    m.extraText = "translated";
    EXPECT_FALSE(m.storeLocally);
    m.decode(parse(R"({"chatMessage":"hi","id":"m-1"})"), 3);
    EXPECT_TRUE(m.storeLocally);
    EXPECT_EQ(m.extraText, "");
    EXPECT_EQ(m.decodeMode, 3);
    EXPECT_EQ(m.id, "m-1");
    // Leaving out the mode means 0 and does not keep the 3 of the earlier decode.
    m.decode(parse("{}"));
    EXPECT_EQ(m.decodeMode, 0);
}

// Non-objects read like an empty object. In the last row the quoted shareType "1" reads as 0, so
// the report in "data" is not taken and its id stays 0.
TEST(ChatRecords, WrongTypesAndNonObjectsGiveAPlainMessage)
{
    const struct {
        const char* json;
        int channel;
    } cases[] = {
        {"null", ChatChannelNone},
        {"[]", ChatChannelNone},
        {"5", ChatChannelNone},
        {"\"text\"", ChatChannelNone},
        // "channel" is there, though of no usable kind: read as 0, not absent.
        {R"({"chatMessage":5,"chatTime":"x","id":7,"shareType":"1","channel":"2","data":{"id":3}})", 0},
    };
    for (const auto& c : cases) {
        const MemChatMessageItem m = message(c.json);
        EXPECT_EQ(m.shareType, 0) << c.json;
        EXPECT_EQ(m.channel, c.channel) << c.json;
        EXPECT_EQ(m.chatMessage, "") << c.json;
        EXPECT_EQ(m.id, "") << c.json;
        EXPECT_EQ(m.sharedReport.id, 0) << c.json;
        EXPECT_TRUE(m.storeLocally) << c.json;
    }
}

// After the refresh the target holds tile id 99001 beside coordinates 34 and 12, which come from
// the source's 12034. Code that refreshes a message can't derive one from the other.
TEST(ChatRecords, RefreshKeepsTheTileIdAndCopiesTheRest)
{
    MemChatMessageItem source = message(R"({"shareType":4,"data":12034,"chatMessage":"look","channel":1,
        "inviteContent":"come","unionPos":3})");
    // ShareType 4 fills none of these, so they are set directly to show that refresh copies the
    // shared fields whatever the share type is.
    source.sharedHero.name = "Arn";
    source.sharedReport.type = 12;
    source.sharedUnion.tag = "IC";
    source.unionRequest.cityId = 44;
    source.extraText = "vu";
    MemChatMessageItem target = message(R"({"shareType":4,"data":99001})");
    // The decode above already set this to true, so it is cleared to prove that the true checked
    // below comes from the source.
    target.storeLocally = false;
    target.refresh(source);
    EXPECT_EQ(target.sharedTileId, 99001);
    EXPECT_EQ(target.sharedX, 34);
    EXPECT_EQ(target.sharedY, 12);
    EXPECT_EQ(target.chatMessage, "look");
    EXPECT_EQ(target.inviteContent, "come");
    EXPECT_EQ(target.unionPos, 3);
    EXPECT_EQ(target.extraText, "vu");
    EXPECT_TRUE(target.storeLocally);
    EXPECT_EQ(target.sharedHero.name, "Arn");
    EXPECT_EQ(target.sharedReport.type, 12);
    EXPECT_EQ(target.sharedUnion.tag, "IC");
    EXPECT_EQ(target.unionRequest.cityId, 44);

    MemChatMessageItem copy(source); // copies take the tile id too
    EXPECT_EQ(copy.sharedTileId, 12034);
}

} // namespace
