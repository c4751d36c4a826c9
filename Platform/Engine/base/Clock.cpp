/*
 * Answers time queries from an installed hook, or from the system and steady clocks while the hook
 * is empty. ManualClock installs two hooks that read one elapsed-microsecond counter, so time of
 * day and monotonic time advance together; the epoch shifts only the time of day.
 */
#include "base/Clock.h"

#include <chrono>
#include <cmath>
#include <mutex>

namespace engine {

namespace {
std::mutex g_hookMutex;
Clock::Hook g_timeOfDay;
Clock::Hook g_monotonic;

bool g_manualInstalled = false;
bool g_manualFollowsFrames = true;
int64_t g_manualEpoch = 0;
int64_t g_manualElapsedMicros = 0;
double g_frameRemainder = 0.0;
}

int64_t Clock::timeOfDayMicros() {
    {
        std::lock_guard<std::mutex> lock(g_hookMutex);
        // Runs with g_hookMutex held, so a hook must not call back into Clock: the mutex is not
        // recursive.
        if (g_timeOfDay) return g_timeOfDay();
    }
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::monotonicMillis() {
    {
        std::lock_guard<std::mutex> lock(g_hookMutex);
        if (g_monotonic) return g_monotonic();
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Clock::setTimeOfDayHook(Hook hook) {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_timeOfDay = std::move(hook);
}

void Clock::setMonotonicHook(Hook hook) {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_monotonic = std::move(hook);
}

void ManualClock::install(int64_t epochMicros) {
    g_manualInstalled = true;
    g_manualFollowsFrames = true;
    g_manualEpoch = epochMicros;
    g_manualElapsedMicros = 0;
    g_frameRemainder = 0.0;
    Clock::setTimeOfDayHook([] { return g_manualEpoch + g_manualElapsedMicros; });
    // Part of a millisecond is cut off: 1999 elapsed microseconds read as 1.
    Clock::setMonotonicHook([] { return g_manualElapsedMicros / 1000; });
}

void ManualClock::uninstall() {
    g_manualInstalled = false;
    Clock::setTimeOfDayHook(nullptr);
    Clock::setMonotonicHook(nullptr);
}

bool ManualClock::isInstalled() { return g_manualInstalled; }

void ManualClock::advanceMicros(int64_t micros) { g_manualElapsedMicros += micros; }

void ManualClock::onFrame(double dt) {
    if (!g_manualInstalled || !g_manualFollowsFrames || dt <= 0) return;
    // Keep the fraction of a microsecond so 60 frames of 1/60 s make exactly one second.
    double micros = dt * 1e6 + g_frameRemainder;
    // With dt = 1/60 three frames add 16666, 16667 and 16667, which is 50000 in all. The 1e-6
    // counts a sum that rounding left just under a whole number as that number; the slightly
    // negative remainder is carried on.
    double whole = std::floor(micros + 1e-6);
    g_frameRemainder = micros - whole;
    g_manualElapsedMicros += static_cast<int64_t>(whole);
}

void ManualClock::setAdvanceWithFrames(bool on) { g_manualFollowsFrames = on; }

int64_t ManualClock::nowMicros() { return g_manualEpoch + g_manualElapsedMicros; }

} // namespace engine
