#pragma once
// Time utilities. The device's wall clock comes from one time-of-day reading of the engine's
// clock hook, which tests point at a manual clock.

#include <cstdint>

class TimeUtil {
public:
    // Milliseconds since 1970-01-01 00:00 UTC: seconds x 1000 + microseconds / 1000 of one
    // reading. A wall clock: it follows changes of the device's clock.
    static int64_t getCurrTimeMillis();
    // The device time zone's raw offset from UTC in milliseconds, as the Java side reports it
    // (0 when it cannot be asked).
    static int64_t getTimeZoneRawOffset();
};
