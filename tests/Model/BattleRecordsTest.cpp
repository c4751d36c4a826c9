/*
 * Checks how the battle, report and mail records are filled from the server's JSON. A shared table
 * covers the record types as a whole, and the tests after it pin the fields with rules of their
 * own: counted number lists, 32-bit totals and times, numbers sent as text, and flags. Most tests
 * decode a small JSON object into a fresh record and compare its fields. Some decode twice into
 * the same record, because maps then keep what they hold while plain numbers are replaced.
 */
#include "Model/BattleRecords.h"
#include "RecordCaseTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

namespace {

using recordtable::parse;
using recordtable::recordCase;

// Each row gives a record type as template argument and again as text, so a renamed type has to be
// changed in both places.
const recordtable::RecordCase kBattleRecords[] = {
    recordCase<MemBattleMainInfo>("battle", "MemBattleMainInfo"),
    recordCase<MemBattleNewRoundInfo>("battle", "MemBattleNewRoundInfo"),
    recordCase<MemBattleSoldier>("battle", "MemBattleSoldier"),
    recordCase<MemBattleStartInfo>("battle", "MemBattleStartInfo"),
    recordCase<MemBattleResult>("battle", "MemBattleResult"),
    recordCase<MemBattleResultSoldier>("battle", "MemBattleResultSoldier"),
    recordCase<MemReport>("battle", "MemReport"),
    recordCase<MemBattleReport>("battle", "MemBattleReport"),
    recordCase<MemMail>("battle", "MemMail"),
};
VH_RECORD_TABLE(BattleRecords, kBattleRecords);

// Copies the hash map into an ordered one, so that it can be compared with the expected literals
// and prints in a fixed order on failure.
std::map<int, int> sorted(const RecordCommaText::IntHashMap& map)
{
    return std::map<int, int>(map.begin(), map.end());
}

// Decodes one text field into a new record, so nothing from an earlier case can remain in the
// maps.
MemBattleMainInfo battleWith(const std::string& key, const std::string& text)
{
    Json::Value obj(Json::objectValue);
    obj[key] = text;
    MemBattleMainInfo info;
    info.decode(obj);
    return info;
}

// The text holds a count and then groups of three, of which the first number is the key, the
// second the value and the third is dropped: "2,1,50,0,2,30,0" gives 1 to 50 and 2 to 30. A count
// that is zero, negative or no number gives an empty map.
TEST(BattleRecords, DefenceTextGivesCompleteGroupsOfThree)
{
    const struct {
        const char* text;
        std::map<int, int> expected;
    } cases[] = {
        {"2,1,50,0,2,30,0", {{1, 50}, {2, 30}}},
        {"2,1,50,0,2,30", {{1, 50}}}, // the second group lacks its third number
        {"", {}},
        {"0,1,50,0", {}},
        {"-4,1,50,0", {}},
        {"2,1,50,0,1,70,0", {{1, 50}}}, // a repeated key keeps its first value
        {"2147483647,7,8,9", {{7, 8}}},
        {"1,5,6,7,8,9,10", {{5, 6}}}, // only as many groups as counted
        {"x,1,50,0", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sorted(battleWith("resistdefence", c.text).resistdefence), c.expected) << c.text;
}

// Here a count is followed by pairs of key and value. The smaller of the count and the complete
// pairs present decides: "3,1,2" announces three pairs but holds one. Spaces around a number are
// ignored, and a repeated key keeps its first value.
TEST(BattleRecords, SoldierAndPositionTextsGiveCountedPairs)
{
    const struct {
        const char* text;
        std::map<int, int> expected;
    } cases[] = {
        {"1,101,300", {{101, 300}}},
        {"2,101,300,101,5", {{101, 300}}},
        {"3,1,2", {{1, 2}}},
        {"2,1,2,3", {{1, 2}}},
        {"", {}},
        {"99999999999,4,5", {{4, 5}}}, // the count saturates; the pairs present bound it
        {"1, 7 ,-9", {{7, -9}}},
        {",,", {}},
    };
    for (const auto& c : cases) {
        // Soldier and position fields follow the same rule, so each text is run through one of
        // each.
        EXPECT_EQ(sorted(battleWith("attacksoldiers", c.text).attacksoldiers), c.expected) << c.text;
        EXPECT_EQ(sorted(battleWith("resistpos", c.text).resistpos), c.expected) << c.text;
    }
}

// The count must serve only as an upper bound. Reserving memory or looping for 2147483647 groups
// would not finish in reasonable time.
TEST(BattleRecords, HugeCountOverShortOrLongTextFinishes)
{
    std::string text = "2147483647";
    // Writes the numbers 0 to 149999 in order, so no key repeats. Read as triples they give 50000
    // entries, read as pairs 75000.
    for (int i = 0; i < 50000; ++i)
        text += "," + std::to_string(3 * i) + "," + std::to_string(3 * i + 1) + "," + std::to_string(3 * i + 2);
    const MemBattleMainInfo defence = battleWith("resistdefence", text);
    EXPECT_EQ(defence.resistdefence.size(), 50000u);
    const MemBattleMainInfo pairs = battleWith("attackpos", text);
    EXPECT_EQ(pairs.attackpos.size(), 75000u); // 150000 distinct numbers after the count
}

// Decoding does not clear the maps. The second text offers 101 again with 5, but the earlier 300
// stays, and only 102 is added.
TEST(BattleRecords, SecondDecodeAddsToTheMapsKeepingEarlierKeys)
{
    MemBattleMainInfo info;
    info.decode(parse(R"({"attacksoldiers":"1,101,300","resistdefence":"1,1,50,0"})"));
    info.decode(parse(R"({"attacksoldiers":"2,101,5,102,6","resistdefence":"1,1,99,0"})"));
    EXPECT_EQ(sorted(info.attacksoldiers), (std::map<int, int>{{101, 300}, {102, 6}}));
    EXPECT_EQ(sorted(info.resistdefence), (std::map<int, int>{{1, 50}}));
}

// A negative total has to stay negative: -5 must not turn into 4294967291 on its way into the
// field.
TEST(BattleRecords, HitPointTotalsAreRead32BitAndSignExtended)
{
    MemBattleMainInfo info;
    info.decode(parse(R"({"originalTotalAttackHp":-5,"originalTotalResistHp":2147483647})"));
    EXPECT_EQ(info.originalTotalAttackHp, -5);
    EXPECT_EQ(info.originalTotalResistHp, 2147483647);
    // Goes into the record that already holds -5, so the 0 below also shows that a later decode
    // replaces the number.
    info.decode(parse(R"({"originalTotalAttackHp":4294967296})"));
    EXPECT_EQ(info.originalTotalAttackHp, 0); // beyond 32 bits is no 32-bit value
}

// The has flags follow the presence of the key, not its content. They let a caller tell a hero
// that was not sent from one whose fields are at their defaults.
TEST(BattleRecords, ResultTellsWhetherEachHeroWasSent)
{
    MemBattleResult without;
    without.decode(parse(R"({"result":1,"resistHero":{"hid":8,"name":"Arn"}})"));
    EXPECT_FALSE(without.hasAttackHero);
    EXPECT_EQ(without.attackHero.hid, 0);
    EXPECT_EQ(without.attackHero.name, "");
    EXPECT_TRUE(without.hasResistHero);
    EXPECT_EQ(without.resistHero.hid, 8);
    EXPECT_EQ(without.resistHero.name, "Arn");

    MemBattleResult nonObject;
    nonObject.decode(parse(R"({"attackHero":3})"));
    EXPECT_TRUE(nonObject.hasAttackHero); // present, though it holds nothing
    EXPECT_EQ(nonObject.attackHero.name, "");
}

// The reply carries both names with different numbers, 3 and 30, so reading the wrong key would
// show at once.
TEST(BattleRecords, PlunderIsReadFromStoneNotRock)
{
    MemBattleResult result;
    result.decode(parse(R"({"food":1,"wood":2,"stone":3,"rock":30,"iron":4,"gold":5})"));
    EXPECT_EQ(result.food, 1);
    EXPECT_EQ(result.wood, 2);
    EXPECT_EQ(result.stone, 3);
    EXPECT_EQ(result.iron, 4);
    EXPECT_EQ(result.gold, 5);
}

// The text is read from its start up to the first character that is no digit: "12abc" gives 12 and
// "abc" gives 0. Leading spaces and a minus sign are accepted, too large a number stops at
// INT_MAX, and a plain JSON number works as well.
TEST(BattleRecords, ReportTypeIsDecimalText)
{
    const struct {
        const char* json;
        int expected;
    } cases[] = {
        {"\"12\"", 12}, {"\"\"", 0}, {"\" 7\"", 7}, {"\"-3\"", -3}, {"\"12abc\"", 12},
        {"\"abc\"", 0}, {"\"99999999999\"", INT_MAX}, {"12", 12}, {"null", 0}, {"[1]", 0},
    };
    for (const auto& c : cases) {
        MemReport report;
        report.decode(parse(std::string("{\"type\":") + c.json + "}"));
        EXPECT_EQ(report.type, c.expected) << c.json;
    }
}

// 4294967301 is 2 to the power of 32 plus 5, so 5 is left. Times that fit into 32 bits pass
// unchanged.
TEST(BattleRecords, ReportTimeKeepsTheLow32Bits)
{
    MemReport report;
    report.decode(parse(R"({"time":4294967301})"));
    EXPECT_EQ(report.time, 5);
    report.decode(parse(R"({"time":1700000000})"));
    EXPECT_EQ(report.time, 1700000000);
}

// Two rules are in use. read and favourite are true only for 1 or true, while goodsGet is true for
// any number but 0, so 2 and -1 set goodsGet alone. The text "1" sets none of them.
TEST(BattleRecords, MailAndReportFlagsReadTheirOwnRule)
{
    const struct {
        const char* value;
        bool isOne;
        bool notZero;
    } cases[] = {{"0", false, false}, {"1", true, true}, {"2", false, true}, {"-1", false, true},
                 {"true", true, true}, {"\"1\"", false, false}};
    for (const auto& c : cases) {
        // Kept as JSON source text, so that numbers, true and a quoted string can go through the
        // same cases.
        const std::string v = c.value;
        MemMail mail;
        mail.decode(parse("{\"read\":" + v + ",\"favourite\":" + v + ",\"goodsGet\":" + v + "}"));
        EXPECT_EQ(mail.read, c.isOne) << v;
        EXPECT_EQ(mail.favourite, c.isOne) << v;
        EXPECT_EQ(mail.goodsGet, c.notZero) << v;
        MemReport report;
        report.decode(parse("{\"favourite\":" + v + ",\"read\":" + v + "}"));
        EXPECT_EQ(report.favourite, c.isOne) << v;
    }
}

} // namespace
