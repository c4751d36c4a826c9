// The tests' log capture: network and HTTP threads log while the test thread reads the lines.
#include "base/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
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

// Captures come and go on the test thread, the first over an older one, while another thread
// keeps logging through whichever is installed.
TEST(LogCaptureThreads, CapturesMadeWhileAnotherThreadLogsEachGetTheirLines)
{
    // Until the capture has a line of the writer, for at most a few seconds.
    const auto sees = [](const engine::LogCapture& capture) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!capture.contains("from the writer") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        return capture.contains("from the writer");
    };
    engine::LogCapture older;
    std::atomic<bool> done{false};
    std::thread writer([&done] {
        while (!done)
            engine::log("from the writer");
    });
    EXPECT_TRUE(sees(older));
    for (int i = 0; i < 200; ++i) {
        engine::LogCapture logs;
        if (!sees(logs)) {
            ADD_FAILURE() << "capture " << i << " got no line";
            break;
        }
    }
    done = true;
    writer.join();
}

} // namespace
