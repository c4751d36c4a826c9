// The read forms shared by the records: mixed integer widths, integer flags, optional keys,
// in-place nesting, appending and emptying lists, and the bounded comma texts.

#include "Model/RecordCommaText.h"
#include "Model/RecordFields.h"
#include "RecordsTestSupport.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using records_test::parsed;

// A field list names the read kind, the member and the JSON key of each field. The record macro
// below expands it, so a field added here takes part in decode and refresh without further code.
#define KT_FIELDS_Row(F) \
    F(Int, id, "id") \
    F(Str, name, "name")
struct KtRow {
    VH_MODEL_RECORD(KtRow, KT_FIELDS_Row)
};

// One field for each read kind under test. Nested and list kinds take another record as their
// element, so KtRow has to be defined before this list is expanded.
#define KT_FIELDS_Holder(F) \
    F(IntFrom64, low, "low") \
    F(Int64From32, wide, "wide") \
    F(IntFlag, flag, "flag") \
    F(OptInt, kept, "kept") \
    F(Nested<KtRow>, row, "row") \
    F(List<KtRow>, appended, "appended") \
    F(FreshList<KtRow>, replaced, "replaced") \
    F(Vector<KtRow>, vec, "vec") \
    F(IntHashCsv, pairs, "pairs")
struct KtHolder {
    VH_MODEL_RECORD(KtHolder, KT_FIELDS_Holder)
};

// Starts from a new record, so kinds that append or keep old values show just what this one text
// gives.
KtHolder decoded(const std::string& text)
{
    KtHolder h;
    h.decode(parsed(text));
    return h;
}

// The number is read as 64 bits and cut down, not clamped: 4294967301 is 2^32 + 5 and leaves 5,
// while 4294967295 has all low bits set and gives -1. A fraction is truncated, and text or an
// object reads as 0.
TEST(RecordFieldKinds, Int32ReadAs64KeepsTheLow32Bits)
{
    struct Case {
        const char* json;
        int32_t expected;
    };
    const Case cases[] = {
        {"4294967301", 5},               // 2^32 + 5
        {"4294967295", -1},              // all 32 bits set
        {"6442450944", INT_MIN},         // 2^32 + 2^31
        {"1700000000", 1700000000},
        {"-1", -1},
        {"-4294967297", -1},             // -(2^32 + 1)
        {"3.9", 3},
        {"\"7\"", 0},
        {"{}", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decoded(std::string("{\"low\":") + c.json + "}").low, c.expected) << c.json;
}

// The value passes through 32 bits before it is widened, so -5 stays -5. 4294967296 does not fit
// and gives 0, although the member itself could hold it.
TEST(RecordFieldKinds, Int64ReadAs32IsSignExtended)
{
    struct Case {
        const char* json;
        int64_t expected;
    };
    const Case cases[] = {
        {"-5", -5},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483648LL},
        {"4294967296", 0}, // no 32-bit value: the default
        {"\"-5\"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decoded(std::string("{\"wide\":") + c.json + "}").wide, c.expected) << c.json;
}

// Integers outside the 32-bit range count as well, so 6000000000 is true. Text and null read as
// false.
TEST(RecordFieldKinds, IntegerFlagIsTrueWhenNotZero)
{
    struct Case {
        const char* json;
        bool expected;
    };
    const Case cases[] = {{"2", true}, {"1", true}, {"-1", true}, {"0", false}, {"true", true},
                          {"false", false}, {"\"1\"", false}, {"null", false}, {"6000000000", true}};
    for (const Case& c : cases)
        EXPECT_EQ(decoded(std::string("{\"flag\":") + c.json + "}").flag, c.expected) << c.json;
}

// A missing key keeps the 9 set before, so a reused record can carry an old value over. Presence
// alone decides this: a key of the wrong type still replaces the value with 0.
TEST(RecordFieldKinds, OptionalKeyIsReadOnlyWhenPresent)
{
    KtHolder h;
    h.kept = 9;
    h.decode(parsed("{}"));
    EXPECT_EQ(h.kept, 9);
    h.decode(parsed(R"({"kept":4})"));
    EXPECT_EQ(h.kept, 4);
    h.decode(parsed(R"({"kept":"x"})")); // present with a wrong type: read, so the default
    EXPECT_EQ(h.kept, 0);
}

// Decodes two different replies into one record. The appended list grows from two rows to three
// and the vector from one to two, while the replaced list holds just the new row.
TEST(RecordFieldKinds, SecondDecodeAppendsOrEmptiesAsTheKindSays)
{
    const auto reply = parsed(R"({"row":{"id":1,"name":"a"},
        "appended":[{"id":1},{"id":2}],"replaced":[{"id":1},{"id":2}],"vec":[{"id":1}],
        "pairs":"1,7,70"})");
    KtHolder h;
    h.decode(reply);
    h.decode(parsed(R"({"row":{"id":5},"appended":[{"id":3}],"replaced":[{"id":3}],"vec":[{"id":2}],
        "pairs":"2,7,99,8,80"})"));
    EXPECT_EQ(h.row.id, 5);
    EXPECT_EQ(h.row.name, ""); // overwritten key by key: missing reads as empty
    ASSERT_EQ(h.appended.size(), 3u);
    EXPECT_EQ(h.appended.back().id, 3);
    ASSERT_EQ(h.replaced.size(), 1u);
    EXPECT_EQ(h.replaced.front().id, 3);
    ASSERT_EQ(h.vec.size(), 2u);
    EXPECT_EQ(h.vec[1].id, 2);
    // The second text "2,7,99,8,80" offers 99 for key 7, which already holds 70 and keeps it, and
    // adds 8 with 80.
    EXPECT_EQ(h.pairs, (RecordCommaText::IntHashMap{{7, 70}, {8, 80}})); // the first value of a key stays

    // A reply without the lists leaves what the appending kinds hold.
    h.decode(parsed("{}"));
    EXPECT_EQ(h.appended.size(), 3u);
    EXPECT_EQ(h.vec.size(), 2u);
    EXPECT_TRUE(h.replaced.empty());
}

// Refresh replaces even the containers that decode appends to: the two rows give way to one, and
// the pair for key 1 is gone.
TEST(RecordFieldKinds, RefreshCopiesEveryFieldAndReplacesContainers)
{
    KtHolder a = decoded(R"({"low":1,"appended":[{"id":1},{"id":2}],"pairs":"1,1,1"})");
    KtHolder b = decoded(R"({"low":2,"appended":[{"id":9}],"pairs":"1,2,2"})");
    a.refresh(b);
    EXPECT_EQ(a.low, 2);
    ASSERT_EQ(a.appended.size(), 1u);
    EXPECT_EQ(a.appended.front().id, 9);
    EXPECT_EQ(a.pairs, (RecordCommaText::IntHashMap{{2, 2}}));
    // Refreshing a record from itself must not lose its rows, as clearing the list before copying
    // would.
    a.refresh(a);
    EXPECT_EQ(a.appended.size(), 1u);
}

// The first number says how many pairs follow, but the walk also stops when the text runs out. A
// count of 2000000000 with one pair behind it gives that one pair.
TEST(RecordCommaText, PairsAreBoundedByTheNumbersPresent)
{
    using Map = RecordCommaText::IntHashMap;
    struct Case {
        const char* text;
        Map expected;
    };
    // In the row with spaces, blanks around numbers are skipped and x reads as 0, giving 4 with -5
    // and 0 with 6. A trailing comma leaves a piece without a pair, and a negative count takes
    // nothing.
    const Case cases[] = {
        {"2,101,500,102,30", {{101, 500}, {102, 30}}},
        {"0", {}},
        {"", {}},
        {"2000000000", {}},
        {"2000000000,1,2", {{1, 2}}},
        {"3,1,2", {{1, 2}}},
        {"2,1,2,3", {{1, 2}}},   // a pair short of its value ends the walk
        {"2,1,2,1,9", {{1, 2}}}, // a repeated key keeps its first value
        {"1,5,6,7,8", {{5, 6}}}, // pairs beyond the count are not taken
        {"-3,1,2", {}},
        {" 2, 4 ,-5,x,6", {{4, -5}, {0, 6}}},
        {"2,1,2,", {{1, 2}}},
    };
    for (const Case& c : cases) {
        Map map;
        RecordCommaText::addPairs(c.text, map);
        EXPECT_EQ(map, c.expected) << '"' << c.text << '"';
    }
}

// addPairs does not clear the map first. Key 1 keeps its 10 against the offered 99, and key 2 is
// added, so callers that want a fresh result have to pass an empty map.
TEST(RecordCommaText, PairsAddToTheMapAndNoNumbersLeaveItAlone)
{
    RecordCommaText::IntHashMap map{{1, 10}};
    RecordCommaText::addPairs("", map);
    EXPECT_EQ(map, (RecordCommaText::IntHashMap{{1, 10}}));
    RecordCommaText::addPairs("2,1,99,2,20", map);
    EXPECT_EQ(map, (RecordCommaText::IntHashMap{{1, 10}, {2, 20}}));
}

// The result has exactly the asked number of entries: missing pieces become 0 and extra ones are
// dropped. An unreadable piece such as x9 gives 0 but keeps its place, so later numbers don't
// shift. A number too large is clamped to INT_MAX, unlike the JSON read above, which keeps the low
// 32 bits.
TEST(RecordCommaText, LeadingNumbersFillMissingPiecesWithZero)
{
    using V = std::vector<int32_t>;
    EXPECT_EQ(RecordCommaText::leadingNumbers("1,2,3,4,5", 5), (V{1, 2, 3, 4, 5}));
    EXPECT_EQ(RecordCommaText::leadingNumbers("1,2", 5), (V{1, 2, 0, 0, 0}));
    EXPECT_EQ(RecordCommaText::leadingNumbers("", 5), (V{0, 0, 0, 0, 0}));
    EXPECT_EQ(RecordCommaText::leadingNumbers(" 7,-3,x9,4,5,6", 5), (V{7, -3, 0, 4, 5}));
    EXPECT_EQ(RecordCommaText::leadingNumbers("99999999999,1", 2), (V{INT_MAX, 1}));
}

} // namespace
