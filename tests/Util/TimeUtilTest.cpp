/*
 * Checks that TimeUtil's current time in milliseconds follows engine::Clock, by feeding the clock
 * chosen microsecond values through a hook or through ManualClock.
 */
#include <gtest/gtest.h>

#include "Util/TimeUtil.h"
#include "base/Clock.h"

namespace {

class DeviceClock : public ::testing::Test {
protected:
    // The hook is global, so it is cleared after each case to keep a fake time out of later tests.
    void TearDown() override { engine::Clock::setTimeOfDayHook(nullptr); }
    void readAt(int64_t micros) {
        engine::Clock::setTimeOfDayHook([micros] { return micros; });
    }
};

// Microseconds are divided with truncation: a rest of 999999 gives 999 ms, and 999 gives 0.
TEST_F(DeviceClock, MillisecondsDropTheSubMillisecondRest) {
    struct Case { int64_t micros; int64_t millis; };
    const Case cases[] = {
        {1500000000LL * 1000000 + 999999, 1500000000999LL},
        {1500000000LL * 1000000 + 1000, 1500000000001LL},
        {1500000000LL * 1000000 + 999, 1500000000000LL},
        {0, 0},
    };
    for (const Case& c : cases) {
        readAt(c.micros);
        EXPECT_EQ(TimeUtil::getCurrTimeMillis(), c.millis) << c.micros;
    }
}

TEST_F(DeviceClock, FollowsTheClockBackwardsLikeAWallClock) {
    readAt(2000000000LL * 1000000 + 400);
    const int64_t first = TimeUtil::getCurrTimeMillis();
    readAt(2000000000LL * 1000000 + 900);
    EXPECT_EQ(TimeUtil::getCurrTimeMillis(), first); // same millisecond
    // Jumps back by 100 million seconds; the reading must follow, not hold its highest value.
    readAt(1900000000LL * 1000000);
    EXPECT_EQ(TimeUtil::getCurrTimeMillis(), 1900000000000LL);
}

TEST_F(DeviceClock, ManualClockDrivesIt) {
    engine::ManualClock::install();
    const int64_t start = TimeUtil::getCurrTimeMillis();
    EXPECT_EQ(start, engine::ManualClock::kDefaultEpochMicros / 1000);
    engine::ManualClock::advance(1234);
    // advance() counts in milliseconds, although the epoch constant is in microseconds.
    EXPECT_EQ(TimeUtil::getCurrTimeMillis(), start + 1234);
    engine::ManualClock::uninstall();
}

} // namespace
