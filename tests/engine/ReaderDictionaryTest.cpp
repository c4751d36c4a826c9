/*
 * Checks how numbers, text, arrays and nested objects are read from JSON layouts through
 * DictionaryHelper, and how reals are cut to integers by the realToInt family. The fixture parses
 * one shared document for each test and drops the helper singleton afterwards. Reads of a wrong
 * type, a missing key or a bad index are expected to give the caller's default. The last tests go
 * below the helper to the conversions themselves, at the exact edges of the integer types.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "base/Log.h"
#include "base/RealToInt.h"
#include "ui/DictionaryHelper.h"
#include "support/CaseName.h"

using engine::ui::DictionaryHelper;

namespace {

class ReaderDictionary : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so no test reads from a
    // document that did not parse.
    void SetUp() override {
        doc.Parse(R"({"i":7,"big":1e12,"f":2.5,"b":true,"s":"text","arr":[1,"two",{"k":3}],"obj":{"k":4}})");
        ASSERT_FALSE(doc.HasParseError());
    }
    // The helper is a singleton, so it is purged after each test and the next one starts with a
    // new instance.
    void TearDown() override { DictionaryHelper::purgeDictionaryHelper(); }
    // The instance is fetched on each call, so no test keeps a reference to it across a purge.
    DictionaryHelper& h() { return *DictionaryHelper::getInstance(); }
    rapidjson::Document doc;
};

// One key with the answer expected from each of the four typed getters. Where the type does not
// fit, the expected answer is the default passed in the test below.
struct TypedCase {
    const char* key;
    int asInt;
    float asFloat;
    bool asBool;
    const char* asString;
};

class ReaderDictionaryTyped : public ReaderDictionary, public ::testing::WithParamInterface<TypedCase> {};

// Defaults here: int -1, float -1, bool false, string "dflt".
TEST_P(ReaderDictionaryTyped, WrongTypeOrMissingKeyGivesTheDefault) {
    const TypedCase& c = GetParam();
    EXPECT_EQ(h().getIntValue_json(doc, c.key, -1), c.asInt);
    EXPECT_FLOAT_EQ(h().getFloatValue_json(doc, c.key, -1), c.asFloat);
    EXPECT_EQ(h().getBooleanValue_json(doc, c.key, false), c.asBool);
    EXPECT_STREQ(h().getStringValue_json(doc, c.key, "dflt"), c.asString);
}

// Numbers convert between each other but not to other kinds: 2.5 reads as the int 2 and 7 as the
// float 7, while true is no number and 7 is no bool.
INSTANTIATE_TEST_SUITE_P(Keys, ReaderDictionaryTyped,
                         ::testing::Values(TypedCase{"i", 7, 7, false, "dflt"},
                                           TypedCase{"f", 2, 2.5f, false, "dflt"},
                                           // Out of the int range: the default, never undefined behaviour.
                                           TypedCase{"big", -1, 1e12f, false, "dflt"},
                                           TypedCase{"b", -1, -1, true, "dflt"},
                                           TypedCase{"s", -1, -1, false, "text"},
                                           TypedCase{"obj", -1, -1, false, "dflt"},
                                           TypedCase{"missing", -1, -1, false, "dflt"}),
                         ::varnhelm::test::CaseNameFrom([](const TypedCase& c) {
                             // The key becomes part of the test's name, so a failure says which
                             // row it came from.
                             return ::varnhelm::test::caseName("Key", c.key);
                         }));

TEST_F(ReaderDictionary, ArraysAndSubDictionariesAreBoundsChecked) {
    EXPECT_EQ(h().getArrayCount_json(doc, "arr"), 3);
    // An object is not an array, so the count is the default and not its number of members.
    EXPECT_EQ(h().getArrayCount_json(doc, "obj", -1), -1);
    EXPECT_EQ(h().getIntValueFromArray_json(doc, "arr", 0), 1);
    EXPECT_STREQ(h().getStringValueFromArray_json(doc, "arr", 1), "two");
    // Index 1 exists but holds "two", so the type decides. The next two reads fail on the index: 3
    // is one past the end, and -1 must not wrap to a huge unsigned index.
    EXPECT_EQ(h().getIntValueFromArray_json(doc, "arr", 1, -5), -5);
    EXPECT_EQ(h().getIntValueFromArray_json(doc, "arr", 3, -5), -5);
    EXPECT_EQ(h().getIntValueFromArray_json(doc, "arr", -1, -5), -5);
    // With an index the helper takes an element of the array, here the third, {"k":3}; without one
    // it takes the member itself.
    EXPECT_EQ(h().getIntValue_json(h().getSubDictionary_json(doc, "arr", 2), "k"), 3);
    EXPECT_EQ(h().getIntValue_json(h().getSubDictionary_json(doc, "obj"), "k"), 4);
    // Missing levels read as a null value, and reads through it give defaults.
    const rapidjson::Value& none = h().getSubDictionary_json(h().getSubDictionary_json(doc, "nope"), "deeper");
    EXPECT_FALSE(h().checkObjectExist_json(none));
    EXPECT_EQ(h().getIntValue_json(none, "k", 9), 9);
    EXPECT_TRUE(h().checkObjectExist_json(doc, "s"));
    EXPECT_FALSE(h().checkObjectExist_json(doc, "nope"));
}

TEST_F(ReaderDictionary, NonObjectRootGivesDefaults) {
    rapidjson::Document array;
    array.Parse("[1,2]");
    EXPECT_EQ(h().getIntValue_json(array, "i", 3), 3);
    // No default is passed here, and the answer is then a null pointer, so callers have to check
    // before using the text.
    EXPECT_EQ(h().getStringValue_json(array, "s"), nullptr);
    // With a number the check asks for an element of the array: 1 is the last of two, 2 is past
    // the end.
    EXPECT_TRUE(h().checkObjectExist_json(array, 1));
    EXPECT_FALSE(h().checkObjectExist_json(array, 2));
}

} // namespace

// Reals that no int or float holds, from a layout file: the default and a log line, never a
// conversion that C++ leaves undefined.
TEST_F(ReaderDictionary, RealsOutOfRangeGiveTheDefaultWithALogLine) {
    rapidjson::Document reals;
    reals.Parse(R"({"huge":1e300,"neg":-1e30,"edge":2147483648.0,"low":-2147483648.5,"ok":2147483647.9})");
    ASSERT_FALSE(reals.HasParseError());
    // Range is judged after the fraction is cut towards zero. So -2147483648.5 becomes the lowest
    // int and is accepted, while 2147483648.0 is one too many. -1e30 is out of range for int but
    // fits a float, so only the int read logs; 1e300 fits neither. The lowest int is written as
    // -2147483647 - 1 because 2147483648 is itself no int literal.
    const struct {
        const char* key;
        int asInt;
        bool intLogged;
        float asFloat;
        bool floatLogged;
    } cases[] = {
        {"huge", -1, true, -1.f, true},
        {"neg", -1, true, -1e30f, false},
        {"edge", -1, true, 2147483648.f, false},
        {"low", -2147483647 - 1, false, -2147483648.f, false},
        {"ok", 2147483647, false, 2147483648.f, false},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(h().getIntValue_json(reals, c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(log.contains("layout:"), c.intLogged) << c.key;
        // The log is emptied between the reads, or the line from the int read would be counted for
        // the float read.
        log.clear();
        EXPECT_FLOAT_EQ(h().getFloatValue_json(reals, c.key, -1), c.asFloat) << c.key;
        EXPECT_EQ(log.contains("layout:"), c.floatLogged) << c.key;
        log.clear();
        // These keys hold numbers, not arrays, so an element read gives the default.
        EXPECT_EQ(h().getIntValueFromArray_json(reals, c.key, 0, -1), -1) << "no array";
    }
}

TEST(RealToInt, RefusesWhatTheIntegerCannotHold) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    // -2147483649.0 is refused but -2147483648.9 below is accepted, since it cuts to the lowest
    // int. The accepted reals lie strictly between -2147483649 and 2147483648.
    for (double refused : {nan, inf, -inf, 1e30, -1e30, 2147483648.0, -2147483649.0}) {
        EXPECT_FALSE(engine::realToInt<int>(refused).has_value()) << refused;
    }
    EXPECT_EQ(engine::realToInt<int>(-2147483648.9), std::optional<int>(-2147483647 - 1));
    EXPECT_EQ(engine::realToInt<int>(-0.9), std::optional<int>(0));
    EXPECT_EQ(engine::realToInt<uint32_t>(4294967295.5), std::optional<uint32_t>(4294967295u));
    EXPECT_FALSE(engine::realToInt<uint32_t>(4294967296.0).has_value());
    EXPECT_FALSE(engine::realToInt<uint32_t>(-1.0).has_value());
    EXPECT_EQ(engine::realToInt<int64_t>(-9223372036854775808.0), std::optional<int64_t>(INT64_MIN));
    // This is 2 to the power 63, one above INT64_MAX. A double cannot hold INT64_MAX itself and
    // rounds it up to this value, so a check of "not greater than INT64_MAX" done in doubles would
    // let it through.
    EXPECT_FALSE(engine::realToInt<int64_t>(9223372036854775808.0).has_value());
    engine::LogCapture log;
    EXPECT_EQ(engine::realToIntOr<int>(nan, 5, "sheet"), 5);
    // The label passed by the caller leads the log line and the refused value follows.
    EXPECT_TRUE(log.contains("sheet: nan"));
}

// Unlike realToInt, these two always give a number: clamping brings it between the given bounds,
// saturating between the limits of the type. NaN has no nearest bound and gives 0 in both columns.
// 2.1e11 is past int yet clamps to 100, so the bound is applied before the value is narrowed to
// int.
TEST(RealToInt, ClampedAndSaturatedCutsStayWithinTheirBounds) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        double value;
        int percent;
        int64_t whole;
    };
    const Row kRows[] = {
        {nan, 0, 0},
        {inf, 100, INT64_MAX},
        {-inf, 0, INT64_MIN},
        {2.1e11, 100, 210000000000},
        {-2.1e11, 0, -210000000000},
        {42.9, 42, 42},
        {-0.5, 0, 0},
        {9223372036854775808.0, 100, INT64_MAX},
        {-9223372036854775808.0, 0, INT64_MIN},
        {1.7976931348623157e308, 100, INT64_MAX},
    };
    for (const Row& r : kRows) {
        EXPECT_EQ(engine::realToIntClamped(r.value, 0, 100), r.percent) << r.value;
        EXPECT_EQ(engine::realToIntSaturated<int64_t>(r.value), r.whole) << r.value;
    }
    EXPECT_EQ(engine::realToIntSaturated<int>(4e9), INT_MAX);
    // An unsigned result takes the low bound for a negative input instead of wrapping to a huge
    // number.
    EXPECT_EQ(engine::realToIntClamped<std::size_t>(-3.0, 0, 10), 0u);
}
