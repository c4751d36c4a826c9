// The tests' log capture: network and HTTP threads log while the test thread reads the lines.
#include "base/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

TEST(LogCaptureThreads, LinesLoggedOnAnotherThreadAreReadSafelyMeanwhile)
{
    engine::LogCapture logs;
    std::atomic<bool> done{false};
    std::thread writer([&done] {
        for (int i = 0; i < 2000; ++i)
            engine::log("line %d", i);
        done = true;
    });
    size_t seen = 0;
    while (!done) {
        const size_t now = logs.lines().size();
        EXPECT_GE(now, seen) << "lines are only added";
        seen = now;
        logs.contains("line 1999");
    }
    writer.join();
    EXPECT_EQ(logs.lines().size(), 2000u);
    EXPECT_TRUE(logs.contains("line 1999"));
    logs.clear();
    EXPECT_TRUE(logs.lines().empty());
}

} // namespace
