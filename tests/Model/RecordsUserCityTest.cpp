// The player, city, binding, union summary and building records: the building position
// split, the 32-bit state times, the binding flags and the refreshes that copy only part.

#include "Model/MemBuilding.h"
#include "Model/MemCity.h"
#include "Model/MemUser.h"
#include "Model/MemWorld.h"
#include "Model/UnionRecords.h"
#include "RecordsTestSupport.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using records_test::parsed;

// Reads xy as decimal digits counted from the right: y is the last, x the one before it and inner
// the hundreds digit. 1234 gives 4, 3 and 2, so the thousands are lost. A quoted number or null
// counts as 0.
TEST(RecordsBuilding, PositionSplitsIntoGroundAndSlot)
{
    struct Case {
        const char* xy;
        int inner, x, y;
    };
    const Case cases[] = {
        {"123", 1, 2, 3},
        {"23", 0, 2, 3},
        {"1234", 2, 3, 4},
        {"109", 1, 0, 9},
        {"0", 0, 0, 0},
        {"-123", -1, -2, -3}, // division truncates toward zero
        {"\"123\"", 0, 0, 0},
        {"null", 0, 0, 0},
    };
    for (const Case& c : cases) {
        MemBuilding b;
        b.decode(parsed(std::string("{\"xy\":") + c.xy + "}"));
        EXPECT_EQ(b.inner, c.inner) << c.xy;
        EXPECT_EQ(b.x, c.x) << c.xy;
        EXPECT_EQ(b.y, c.y) << c.xy;
    }
    // A missing key counts as 0 too, so a reused record does not show its old position.
    MemBuilding empty;
    empty.x = 7;
    empty.decode(parsed("{}"));
    EXPECT_EQ(empty.x, 0);
}

// Whole multiples of 2^32 fall away: 4294967396 is 2^32 + 100 and leaves 100, while 1767225600 is
// already smaller and stays as it is. Clamping to the largest 32-bit value would fail here.
TEST(RecordsBuilding, StateTimesKeepTheirLow32Bits)
{
    MemBuilding b;
    b.decode(parsed(R"({"stateStarttime":5994967296,"stateEndtime":4294967396,"originalEndtime":1767225600})"));
    EXPECT_EQ(b.stateStarttime, 1700000000); // 5994967296 - 2^32
    EXPECT_EQ(b.stateEndtime, 100);
    EXPECT_EQ(b.originalEndtime, 1767225600);
}

// inner, x and y are derived from xy at decode, so refresh must carry the derived fields across;
// 145 arrives as 1, 4 and 5.
TEST(RecordsBuilding, RefreshCopiesThePositionToo)
{
    MemBuilding a, b;
    b.decode(parsed(R"({"id":4,"bid":9,"level":3,"xy":145})"));
    a.refresh(b);
    EXPECT_EQ(a.id, 4);
    EXPECT_EQ(a.inner, 1);
    EXPECT_EQ(a.x, 4);
    EXPECT_EQ(a.y, 5);
}

// decode adds to conditions without emptying the list, so two entries plus one give three, and a
// reused record still holds its old conditions. refresh takes over the source's list, even an
// empty one.
TEST(RecordsBuilding, InfoConditionsAppendOnDecodeAndAreReplacedOnRefresh)
{
    BuildingInfo info;
    info.decode(parsed(R"({"bid":6,"woodNeed":1.5,"upgradeTime":90.25,
        "conditions":[{"type":0,"upgradeNeedName":"a"},{"type":1,"upgradeNeedName":"b"}]})"));
    ASSERT_EQ(info.conditions.size(), 2u);
    EXPECT_EQ(info.conditions.back().upgradeNeedName, "b");
    EXPECT_DOUBLE_EQ(info.woodNeed, 1.5);
    EXPECT_DOUBLE_EQ(info.upgradeTime, 90.25);
    info.decode(parsed(R"({"conditions":[{"upgradeNeedName":"c"}]})"));
    EXPECT_EQ(info.conditions.size(), 3u);

    BuildingInfo none;
    info.refresh(none);
    EXPECT_TRUE(info.conditions.empty());
    EXPECT_EQ(info.bid, 0);
}

// A JSON integer is accepted for a fractional field, but the quoted 5 is not converted and leaves
// people at 0. lastupdate is too large for 32 bits.
TEST(RecordsCity, ResourcesKeepFractions)
{
    MemCityResource r;
    r.decode(parsed(R"({"food":10.5,"wood":10,"goldMax":250000.75,"lastupdate":1767225600123,"people":"5"})"));
    EXPECT_FLOAT_EQ(r.food, 10.5f);
    EXPECT_FLOAT_EQ(r.wood, 10.0f);
    EXPECT_FLOAT_EQ(r.goldMax, 250000.75f);
    EXPECT_EQ(r.lastupdate, 1767225600123LL);
    EXPECT_EQ(r.people, 0);
}

// A key missing from the second reply resets its field: chiefhid drops from 4 to 0. Decoding a
// partial reply into a held city would therefore lose values.
TEST(RecordsCity, CityDecodedAgainIsOverwrittenKeyByKey)
{
    MemCity city;
    city.decode(parsed(R"({"cid":12005,"name":"Varn","chiefhid":4,"currentCityHeroCount":3})"));
    city.decode(parsed(R"({"cid":13007,"name":"Holt"})"));
    EXPECT_EQ(city.cid, 13007);
    EXPECT_EQ(city.name, "Holt");
    EXPECT_EQ(city.chiefhid, 0);
    EXPECT_EQ(city.currentCityHeroCount, 0);
}

// The world city's state of 5 is not carried across. Decoding from it clears chiefhid, province
// and state, which the JSON decode before it had set to 9, 3 and 1.
TEST(RecordsCity, ListEntryFromAWorldCityHasNoChiefProvinceOrState)
{
    MemWorldCityInfo world;
    world.decode(parsed(R"({"cid":250125,"cityName":"Tarn","type":2,"uid":77,"state":5,"userName":"u"})"));
    CityListInfo entry;
    entry.decode(parsed(R"({"chiefhid":9,"province":3,"state":1,"cid":1})"));
    entry.decode(world);
    EXPECT_EQ(entry.cid, 250125);
    EXPECT_EQ(entry.name, "Tarn");
    EXPECT_EQ(entry.type, 2);
    EXPECT_EQ(entry.uid, 77);
    EXPECT_EQ(entry.chiefhid, 0);
    EXPECT_EQ(entry.province, 0);
    EXPECT_EQ(entry.state, 0);
}

// The intro holds creator and leader as numbers, while the info reply gives names under the same
// keys, so refresh leaves 11 and 12 in place.
TEST(RecordsCity, UnionIntroFromUnionInfoKeepsCreatorAndLeader)
{
    MemUnionIntro intro;
    intro.decode(parsed(R"({"creator":11,"leader":12,"tag":"OLD","name":"old","member":3})"));
    MemLoadUnionInfo info;
    info.decode(parsed(R"({"creator":"Ann","leader":"Bob","tag":"NEW","name":"Iron Pact","member":20,
        "announcement":"hi","chieforder":2,"condition":"c","flag":5,"id":31,"intro":"i",
        "leastprestige":100,"leastprestigesetting":1,"prestige":900,"rank":4})"));
    intro.refresh(info);
    EXPECT_EQ(intro.creator, 11);
    EXPECT_EQ(intro.leader, 12);
    EXPECT_EQ(intro.tag, "NEW");
    EXPECT_EQ(intro.name, "Iron Pact");
    EXPECT_EQ(intro.member, 20);
    EXPECT_EQ(intro.announcement, "hi");
    EXPECT_EQ(intro.chieforder, 2);
    EXPECT_EQ(intro.condition, "c");
    EXPECT_EQ(intro.flag, 5);
    EXPECT_EQ(intro.id, 31);
    EXPECT_EQ(intro.intro, "i");
    EXPECT_EQ(intro.leastprestige, 100);
    EXPECT_EQ(intro.leastprestigesetting, 1);
    EXPECT_EQ(intro.prestige, 900);
    EXPECT_EQ(intro.rank, 4);
}

class RecordsAccountBinding : public ::testing::Test {
protected:
    // Returns a new record with both bindings set, so no case inherits what an earlier one
    // decoded.
    MemAccountBinding bound()
    {
        MemAccountBinding b;
        b.decode(parsed(R"({"email":"ann@example.org","facebook":"fb-1"})"));
        return b;
    }
};

// Each decode sets the flags anew, but a text changes only when a non-empty string arrives. After
// an empty email the flag is false and the earlier address is still there, so callers must test
// the flag before using the text.
TEST_F(RecordsAccountBinding, BindingCountsOnlyWithNonEmptyText)
{
    struct Case {
        const char* json;
        bool emailBound;
        const char* email;
        bool facebookBound;
        const char* facebook;
    };
    const Case cases[] = {
        {R"({"email":"bob@example.org","facebook":"fb-2"})", true, "bob@example.org", true, "fb-2"},
        {R"({"email":"","facebook":"fb-2"})", false, "ann@example.org", true, "fb-2"},
        {R"({"email":"bob@example.org"})", true, "bob@example.org", false, "fb-1"},
        {R"({"email":5,"facebook":{}})", false, "ann@example.org", false, "fb-1"},
        {"[]", false, "ann@example.org", false, "fb-1"},
    };
    for (const Case& c : cases) {
        MemAccountBinding b = bound();
        b.decode(parsed(c.json));
        EXPECT_EQ(b.emailBound, c.emailBound) << c.json;
        EXPECT_EQ(b.email, c.email) << c.json;
        EXPECT_EQ(b.facebookBound, c.facebookBound) << c.json;
        EXPECT_EQ(b.facebook, c.facebook) << c.json;
    }
}

// The value is searched for as well as the key, since a password written under another name would
// pass the isMember check.
TEST_F(RecordsAccountBinding, ServerSentPasswordIsNeverKept)
{
    MemAccountBinding b;
    b.decode(parsed(R"({"email":"ann@example.org","password":"hunter2-secret"})"));
    Json::Value out;
    b.encode(out);
    EXPECT_FALSE(out.isMember("password"));
    EXPECT_EQ(out.toStyledString().find("hunter2-secret"), std::string::npos);
    EXPECT_EQ(b.describe().find("hunter2-secret"), std::string::npos);
}

TEST_F(RecordsAccountBinding, RefreshCopiesFlagsAndTexts)
{
    MemAccountBinding b;
    b.refresh(bound());
    EXPECT_TRUE(b.emailBound);
    EXPECT_TRUE(b.facebookBound);
    EXPECT_EQ(b.email, "ann@example.org");
    EXPECT_EQ(b.facebook, "fb-1");
}

// The passport stays readable in its field and is left out of describe. Finding Ann shows that the
// text is not simply empty.
TEST(RecordsUser, PassportNeverAppearsInTheDebugText)
{
    MemUser u;
    u.decode(parsed(R"({"uid":7,"name":"Ann","passport":"pp-0123456789","regtime":1767225600123})"));
    EXPECT_EQ(u.passport, "pp-0123456789");
    EXPECT_EQ(u.regtime, 1767225600123LL);
    EXPECT_EQ(u.describe().find("pp-0123456789"), std::string::npos);
    EXPECT_NE(u.describe().find("Ann"), std::string::npos);
}

} // namespace
