// A bundle may carry a record from the server (addValue): its getters never throw and never
// convert a number out of range.

#include <gtest/gtest.h>

#include <string>

#include "Base/BundleData.h"
#include "Net/JsonRead.h"

namespace varnhelm::test {
namespace {

TEST(BundleData, GettersGiveAValueForAnyMember) {
    struct Case {
        const char* json;
        int asInt;
        long long asInt64;
        float asFloat;
    };
    const Case cases[] = {
        {"7", 7, 7, 7.f},
        {"true", 1, 1, 1.f},
        {"-0.5", 0, 0, -0.5f},
        {"1.7976931348623157e308", 0, 0, 0.f},
        {"-1.7976931348623157e308", 0, 0, 0.f},
        {"18446744073709551615", 0, 0, 18446744073709551615.f},
        {"-9223372036854775808", 0, -9223372036854775807LL - 1, -9223372036854775808.f},
        {"\"12\"", 0, 0, 0.f},
        {"[1]", 0, 0, 0.f},
        {"{\"a\":1}", 0, 0, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Json::Value value;
        ASSERT_TRUE(JsonRead::parseNetwork(c.json, value));
        BundleData bundle;
        bundle.addValue("v", value);
        EXPECT_EQ(bundle.getInt("v"), c.asInt);
        EXPECT_EQ(bundle.getInt64("v"), c.asInt64);
        EXPECT_FLOAT_EQ(bundle.getFloat("v"), c.asFloat);
        EXPECT_EQ(bundle.getString("v"), value.isString() ? "12" : "");
    }
}

} // namespace
} // namespace varnhelm::test
