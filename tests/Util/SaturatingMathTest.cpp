#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "Util/SaturatingMath.h"

namespace {

using namespace SaturatingMath;

TEST(SaturatingMath, SixtyFourBitSumsDifferencesAndProductsStopAtTheLimits) {
    struct Row {
        int64_t a, b, sum, product, difference;
    };
    const Row kRows[] = {
        {2, 3, 5, 6, -1},
        {-4, 5, 1, -20, -9},
        {INT64_MAX, 1, INT64_MAX, INT64_MAX, INT64_MAX - 1},
        {INT64_MIN, -1, INT64_MIN, INT64_MAX, INT64_MIN + 1},
        {INT64_MAX, INT64_MIN, -1, INT64_MIN, INT64_MAX},
        {INT64_MIN, 2, INT64_MIN + 2, INT64_MIN, INT64_MIN},
        {-3, INT64_MAX, INT64_MAX - 3, INT64_MIN, INT64_MIN},
        {0, INT64_MIN, INT64_MIN, 0, INT64_MAX},
    };
    for (const Row& r : kRows) {
        EXPECT_EQ(add(r.a, r.b), r.sum) << r.a << " + " << r.b;
        EXPECT_EQ(subtract(r.a, r.b), r.difference) << r.a << " - " << r.b;
        EXPECT_EQ(multiply(r.a, r.b), r.product) << r.a << " * " << r.b;
    }
}

TEST(SaturatingMath, ThirtyTwoBitResultsAreComputedWideAndSaturated) {
    EXPECT_EQ(to32(INT64_MAX), INT_MAX);
    EXPECT_EQ(to32(int64_t(INT_MAX) + 1), INT_MAX);
    EXPECT_EQ(to32(int64_t(INT_MIN) - 1), INT_MIN);
    EXPECT_EQ(to32(-7), -7);
    EXPECT_EQ(add32(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(add32(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(add32(40, -2), 38);
    EXPECT_EQ(subtract32(100, INT_MIN), INT_MAX);
    EXPECT_EQ(subtract32(-10, INT_MAX), INT_MIN);
    EXPECT_EQ(subtract32(INT_MIN, INT_MIN), 0);
    EXPECT_EQ(multiply32(65536, 65536), INT_MAX);
    EXPECT_EQ(multiply32(-65536, 65536), INT_MIN);
    EXPECT_EQ(multiply32(INT_MIN, -1), INT_MAX);
    EXPECT_EQ(multiply32(-3, 7), -21);
}

TEST(SaturatingMath, SecondsBecomeMillisecondsWithoutWrapping) {
    EXPECT_EQ(secondsToMillis(1700000000), 1700000000000LL);
    EXPECT_EQ(secondsToMillis(-2), -2000);
    EXPECT_EQ(secondsToMillis(INT64_MAX), INT64_MAX);
    EXPECT_EQ(secondsToMillis(INT64_MAX / 1000 + 1), INT64_MAX);
    EXPECT_EQ(secondsToMillis(INT64_MIN), INT64_MIN);
}

} // namespace
