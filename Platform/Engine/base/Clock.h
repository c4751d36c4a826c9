#pragma once
// The device clock behind hooks: real time by default, a manual clock in tests.

#include <cstdint>
#include <functional>

namespace engine {

class Clock {
public:
    // Microseconds since the Unix epoch (the time of day).
    static int64_t timeOfDayMicros();
    // Monotonic milliseconds from an arbitrary origin; never wraps.
    static int64_t monotonicMillis();

    using Hook = std::function<int64_t()>;
    // An empty hook restores the real clock.
    static void setTimeOfDayHook(Hook hook);
    static void setMonotonicHook(Hook hook);
};

// A clock that moves only when told: by advance(), and by every Director::stepFrame(dt)
// while frame advancing is on. Installing it points both hooks at it.
class ManualClock {
public:
    static constexpr int64_t kDefaultEpochMicros = 1767225600000000LL; // 2026-01-01 00:00:00 UTC

    static void install(int64_t epochMicros = kDefaultEpochMicros);
    static void uninstall();
    static bool isInstalled();

    static void advanceMicros(int64_t micros);
    static void advance(int64_t millis) { advanceMicros(millis * 1000); }
    // Called by the director with each frame's dt.
    static void onFrame(double dt);
    static void setAdvanceWithFrames(bool on);

    static int64_t nowMicros();
};

} // namespace engine
