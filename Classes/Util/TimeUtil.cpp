#include "Util/TimeUtil.h"

#include "Core/TimeJni.h"
#include "base/Clock.h"

int64_t TimeUtil::getCurrTimeMillis() {
    const int64_t micros = engine::Clock::timeOfDayMicros();
    // Split as the platform's time of day does (whole seconds, microseconds 0..999999), so a
    // reading before 1970 still rounds toward the earlier millisecond.
    int64_t seconds = micros / 1000000;
    int64_t rest = micros % 1000000;
    if (rest < 0) {
        rest += 1000000;
        --seconds;
    }
    return seconds * 1000 + rest / 1000;
}

int64_t TimeUtil::getTimeZoneRawOffset() {
    return TimeJni::getTimeZoneRawOffset();
}
