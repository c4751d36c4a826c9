// The account-server records: the server entry's defaults and text id, and whether its
// address can be used.

#include "Model/ServerItem.h"
#include "RecordsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using records_test::parsed;

TEST(RecordsServer, MissingPortAndRecordFlagDecodeAsZeroAndFalse)
{
    // Port and flag are set beforehand, so 0 and false prove that decode overwrites them when
    // their keys are missing. serverId is text, which keeps the zeros of "007".
    ServerItem s;
    s.port = 9000;
    s.hasRecord = true;
    s.decode(parsed(R"({"ip":"10.0.0.5","serverId":"007","name":"Tarnholt"})"));
    EXPECT_EQ(s.port, 0);
    EXPECT_FALSE(s.hasRecord);
    EXPECT_EQ(s.serverId, "007");
    EXPECT_EQ(s.name, "Tarnholt");
}

TEST(RecordsServer, AddressIsUsableWithAHostAndAPortInRange)
{
    struct Case {
        const char* json;
        bool usable;
    };
    // Usable ports run from 1 to 65535, both included, and the host must not be empty. The text
    // "9000" is no number to decode, so that row has no usable port either.
    const Case cases[] = {
        {R"({"ip":"10.0.0.5","port":9000})", true},
        {R"({"ip":"10.0.0.5","port":65535})", true},
        {R"({"ip":"10.0.0.5","port":1})", true},
        {R"({"ip":"10.0.0.5","port":0})", false},
        {R"({"ip":"10.0.0.5","port":65536})", false},
        {R"({"ip":"10.0.0.5","port":-1})", false},
        {R"({"ip":"","port":9000})", false},
        {R"({"ip":"10.0.0.5","port":"9000"})", false},
    };
    for (const Case& c : cases) {
        ServerItem s;
        s.decode(parsed(c.json));
        EXPECT_EQ(s.hasUsableAddress(), c.usable) << c.json;
    }
}

TEST(RecordsServer, RefreshAndMovesCopyEveryField)
{
    ServerItem source;
    source.decode(parsed(R"({"ip":"h","port":2,"recommend":1,"status":3,"fullness":4,"hasRecord":true,
        "language":"en","dateString":"2026-12-26","serverId":"12"})"));
    ServerItem row;
    row.refresh(source);
    // Comparing the encoded forms covers every key that encode writes, without naming each field
    // here. row is moved from just after this, so it must not be read again.
    Json::Value a, b;
    row.encode(a);
    source.encode(b);
    EXPECT_EQ(a, b);
    ServerItem moved(std::move(row));
    EXPECT_EQ(moved.dateString, "2026-12-26");

    ChatTranslateItem t;
    t.decode(parsed(R"({"retCode":0,"id":"m-1","text":"Hallo"})"));
    ChatTranslateItem u;
    u.refresh(t);
    EXPECT_EQ(u.id, "m-1");
    EXPECT_EQ(u.text, "Hallo");
}

} // namespace
