/*
 * Checks which pairs of server and game seconds a GameClock takes as a calibration. One test
 * proves that a refused pair leaves the earlier calibration standing, the other that both ends of
 * the accepted range still work.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "Service/GameClock.h"
#include "base/Log.h"
#include "support/EngineFixture.h"

namespace varnhelm::test {
namespace {

class GameClockTest : public EngineFixture {};

// The plain build used to multiply INT64_MAX seconds by 1000 and move the clock decades back.
TEST_F(GameClockTest, SecondsOutsideZeroToTenToTheElevenAreRefused) {
    struct Row {
        int64_t server, game;
    };
    // Every row has just one value out of range, so each argument is tested alone, below zero and
    // above the upper end.
    const Row kRefused[] = {
        {INT64_MAX, 1700000000}, {1700000000, INT64_MAX}, {INT64_MIN, 1700000000}, {-1, 0},
        {0, -1}, {100000000001LL, 0}, {0, 100000000001LL},
    };
    for (const Row& r : kRefused) {
        GameClock clock;
        // A good calibration comes first, so that a refused one has something to spoil.
        ASSERT_TRUE(clock.calibrateTimeOffset(1800000000, 1700000000));
        const double current = clock.getCurrentTimeMillis();
        const int64_t offset = clock.getTimeOffset();
        engine::LogCapture logs;
        EXPECT_FALSE(clock.calibrateTimeOffset(r.server, r.game)) << r.server << "/" << r.game;
        EXPECT_DOUBLE_EQ(clock.getCurrentTimeMillis(), current) << r.server << "/" << r.game;
        EXPECT_DOUBLE_EQ(clock.getGameTimeMillis(), 1700000000000.0) << r.server << "/" << r.game;
        EXPECT_EQ(clock.getTimeOffset(), offset) << r.server << "/" << r.game;
        EXPECT_TRUE(logs.contains("calibration refused")) << r.server << "/" << r.game;
    }
}

TEST_F(GameClockTest, TheRangeEndsCalibrate) {
    GameClock clock;
    // The upper end is inclusive: 100000000000 seconds times 1000 is 1e14 milliseconds, while one
    // second more is refused above.
    EXPECT_TRUE(clock.calibrateTimeOffset(100000000000LL, 0));
    EXPECT_NEAR(clock.getCurrentTimeMillis(), 1e14, 1.0);
    EXPECT_DOUBLE_EQ(clock.getGameTimeMillis(), 0.0);
    EXPECT_TRUE(clock.calibrateTimeOffset(0, 100000000000LL));
    EXPECT_NEAR(clock.getCurrentTimeMillis(), 0.0, 1.0);
    EXPECT_DOUBLE_EQ(clock.getGameTimeMillis(), 1e14);
}

} // namespace
} // namespace varnhelm::test
