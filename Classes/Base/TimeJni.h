#pragma once
// The Java side's time utility.

#include <cstdint>

class TimeJni {
public:
    // The device time zone's raw offset from UTC in milliseconds; 0 when unavailable.
    static int64_t getTimeZoneRawOffset();
};
