/*
 * Pins how the JsonRead helpers treat JSON that lacks the expected shape: a missing member, a
 * wrong type or a number outside the target range gives the caller's default instead of an
 * exception. Literal JSON goes through parseNetwork and then through the readers, by member name
 * and by value, and both forms have to agree. Values that JSON text cannot carry, such as NaN, are
 * built directly as Json::Value. Where a real number is refused, the tests also look for a log
 * line containing "json:".
 */
#include "Net/JsonRead.h"

#include "base/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <string>

namespace {

// Uses EXPECT because googletest's ASSERT macros only work in functions returning void. After a
// failed parse the caller therefore goes on with a null value.
Json::Value parsed(const std::string& text)
{
    Json::Value v;
    EXPECT_TRUE(JsonRead::parseNetwork(text, v)) << text;
    return v;
}

// Each row: the JSON text of member "v", then what each reader gives with default 7/"d"/true.
struct ReadCase {
    const char* json;
    int asInt;
    int64_t asInt64;
    double asDouble;
    bool asBool;
    const char* asString;
};

// Strings are not converted to numbers, nor numbers to strings. Fractions are cut toward zero, so
// -3.9 gives -3. 2147483648 is one above the largest int, so getInt falls back to 7 while getInt64
// still returns it. As getBool's default is true, only the rows with 0 and false show that it
// reads a value.
TEST(JsonRead, WrongTypesAndMissingKeysGiveTheDefault)
{
    const ReadCase cases[] = {
        {"{}", 7, 7, 7.0, true, "d"},
        {"{\"v\":null}", 7, 7, 7.0, true, "d"},
        {"{\"v\":12}", 12, 12, 12.0, true, "d"},
        {"{\"v\":-3}", -3, -3, -3.0, true, "d"},
        {"{\"v\":0}", 0, 0, 0.0, false, "d"},
        {"{\"v\":3.9}", 3, 3, 3.9, true, "d"},
        {"{\"v\":-3.9}", -3, -3, -3.9, true, "d"},
        {"{\"v\":\"12\"}", 7, 7, 7.0, true, "12"},
        {"{\"v\":true}", 7, 7, 7.0, true, "d"},
        {"{\"v\":false}", 7, 7, 7.0, false, "d"},
        {"{\"v\":[1]}", 7, 7, 7.0, true, "d"},
        {"{\"v\":{\"a\":1}}", 7, 7, 7.0, true, "d"},
        {"{\"v\":4102444800123}", 7, 4102444800123LL, 4102444800123.0, true, "d"},
        {"{\"v\":2147483648}", 7, 2147483648LL, 2147483648.0, true, "d"},
        {"{\"v\":18446744073709551615}", 7, 7, 18446744073709551615.0, true, "d"},
        {"{\"v\":1e300}", 7, 7, 1e300, true, "d"},
        {"{\"v\":2147483647}", 2147483647, 2147483647, 2147483647.0, true, "d"},
        {"{\"v\":-2147483648}", -2147483647 - 1, -2147483648LL, -2147483648.0, true, "d"},
        {"{\"v\":-2147483649}", 7, -2147483649LL, -2147483649.0, true, "d"},
        {"{\"v\":9223372036854775807}", 7, 9223372036854775807LL, 9223372036854775807.0, true, "d"},
        {"{\"v\":9223372036854775808}", 7, 7, 9223372036854775808.0, true, "d"},
        {"{\"v\":-9223372036854775808}", 7, -9223372036854775807LL - 1, -9223372036854775808.0, true, "d"},
        {"{\"v\":3.0}", 3, 3, 3.0, true, "d"},
        {"{\"v\":\"\"}", 7, 7, 7.0, true, ""},
    };
    for (const auto& c : cases) {
        const Json::Value obj = parsed(c.json);
        EXPECT_EQ(JsonRead::getInt(obj, "v", 7), c.asInt) << c.json;
        EXPECT_EQ(JsonRead::getInt64(obj, "v", 7), c.asInt64) << c.json;
        EXPECT_DOUBLE_EQ(JsonRead::getDouble(obj, "v", 7.0), c.asDouble) << c.json;
        EXPECT_EQ(JsonRead::getBool(obj, "v", true), c.asBool) << c.json;
        EXPECT_EQ(JsonRead::getString(obj, "v", "d"), c.asString) << c.json;
        // The field readers' forms give the same.
        const Json::Value& v = JsonRead::member(obj, "v");
        // intOf() is empty exactly where getInt() falls back, so value_or(7) must repeat the
        // column, and fitsInt() must agree with has_value().
        EXPECT_EQ(JsonRead::intOf(v).value_or(7), c.asInt) << c.json;
        EXPECT_EQ(JsonRead::fitsInt(v), JsonRead::intOf(v).has_value()) << c.json;
        // assignString() has no default and does not keep the old text: a value that is not a
        // string empties the target.
        std::string text = "old";
        JsonRead::assignString(v, text);
        EXPECT_EQ(text, v.isString() ? c.asString : "") << c.json;
    }
}

// JsonCpp's own lookup by name throws on an array or a scalar, so the helpers have to look at the
// type first. An absent member reads as a null value.
TEST(JsonRead, ReadingMembersOfANonObjectNeverThrows)
{
    for (const char* text : {"[1,2]", "5", "\"s\"", "null", "true"}) {
        const Json::Value v = parsed(text);
        EXPECT_NO_THROW({
            EXPECT_EQ(JsonRead::getInt(v, "a", 4), 4);
            EXPECT_EQ(JsonRead::getString(v, "a"), "");
            EXPECT_FALSE(JsonRead::has(v, "a"));
            EXPECT_TRUE(JsonRead::member(v, "a").isNull());
        }) << text;
    }
}

// 1e300 fits a double but lies far beyond float's largest value, about 3.4e38. 2.5 is exact in
// binary, so plain equality works for it.
TEST(JsonRead, FloatOutOfRangeGivesTheDefault)
{
    const Json::Value obj = parsed("{\"big\":1e300,\"ok\":2.5}");
    engine::LogCapture log;
    EXPECT_EQ(JsonRead::getFloat(obj, "big", 1.0f), 1.0f);
    EXPECT_TRUE(log.contains("json:"));
    EXPECT_EQ(JsonRead::getFloat(obj, "ok"), 2.5f);
}

// A real from the network that the integer cannot hold gives the default and says so; a value
// the server may not send as text (NaN, infinity) is still refused when it comes in a built value.
TEST(JsonRead, RealsOutOfTheIntegerRangeGiveTheDefaultWithALogLine)
{
    const double inf = std::numeric_limits<double>::infinity();
    // 9223372036854775808.0 is 2^63, one past the largest int64_t. That largest value itself
    // rounds to 2^63 as a double, so a range check using <= against it would let this row through.
    // 2147483647.5 is accepted because its fraction is cut off first.
    const struct {
        Json::Value v;
        int asInt;
        int64_t asInt64;
        uint32_t asUInt;
        bool logged;
    } cases[] = {
        {Json::Value(1e30), 7, 7, 7u, true},
        {Json::Value(-1e30), 7, 7, 7u, true},
        {Json::Value(std::nan("")), 7, 7, 7u, true},
        {Json::Value(inf), 7, 7, 7u, true},
        {Json::Value(-inf), 7, 7, 7u, true},
        {Json::Value(9223372036854775808.0), 7, 7, 7u, true},
        {Json::Value(2147483647.5), 2147483647, 2147483647, 2147483647u, false},
        {Json::Value(-1.5), -1, -1, 7u, true},
    };
    for (const auto& c : cases) {
        // A new capture for each row keeps an earlier row's line from satisfying this check. The
        // three reads share it, so the flag means that at least one of them refused: for -1.5 that
        // is toUInt alone, since the signed readers cut it to -1.
        engine::LogCapture log;
        EXPECT_EQ(JsonRead::toInt(c.v, 7), c.asInt) << c.v.asDouble();
        EXPECT_EQ(JsonRead::toInt64(c.v, 7), c.asInt64) << c.v.asDouble();
        EXPECT_EQ(JsonRead::toUInt(c.v, 7), c.asUInt) << c.v.asDouble();
        EXPECT_EQ(log.contains("json:"), c.logged) << c.v.asDouble();
    }
    engine::LogCapture log;
    EXPECT_EQ(JsonRead::getInt(parsed("{\"v\":1e300}"), "v", 3), 3);
    EXPECT_TRUE(log.contains("json: 1e+300"));
}

TEST(JsonRead, ForEachElementVisitsArraysOnly)
{
    const Json::Value obj = parsed("{\"list\":[1,2,3],\"notList\":{\"a\":1}}");
    int sum = 0;
    JsonRead::forEachElement(obj, "list", [&](const Json::Value& e) { sum += JsonRead::toInt(e); });
    EXPECT_EQ(sum, 6);
    // An object's members could be iterated as well; the count staying at 0 shows they are not
    // taken for elements, and that a missing name makes no call either.
    int visits = 0;
    JsonRead::forEachElement(obj, "notList", [&](const Json::Value&) { ++visits; });
    JsonRead::forEachElement(obj, "missing", [&](const Json::Value&) { ++visits; });
    EXPECT_EQ(visits, 0);
}

TEST(JsonRead, NetworkParseFailsCleanly)
{
    // The brackets balance, so depth alone is the reason for the refusal.
    const std::string deep = std::string(JsonRead::kNetworkNestingLimit + 5, '[') +
                             std::string(JsonRead::kNetworkNestingLimit + 5, ']');
    const std::string shallow = std::string(10, '[') + std::string(10, ']');
    struct Case {
        std::string text;
        bool ok;
    };
    const Case cases[] = {
        {"", false},
        {"{", false},
        {"{\"a\":}", false},
        {"not json", false},
        {"{\"a\":1} // comment", true},
        {deep, false},
        {shallow, true},
        {"{\"a\":NaN}", false},
    };
    for (const auto& c : cases) {
        // Starts as 5, so that a failed parse which left the value untouched would be noticed:
        // failure has to reset it to null and fill in the error text.
        Json::Value v(5);
        std::string error;
        EXPECT_EQ(JsonRead::parseNetwork(c.text, v, &error), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_TRUE(v.isNull()) << c.text;
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
}

} // namespace
