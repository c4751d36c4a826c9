/*
 * Reads the device clock, turns durations and epoch seconds into text and prices the rest of a
 * wait in gold. Durations are split into units by integer division, with negative ones counted as
 * 0; two of the forms that take seconds convert to milliseconds and share the millisecond code.
 * Epoch seconds go through localTime, so their texts depend on the device's time zone.
 */
#include "Util/TimeUtil.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "Base/TimeJni.h"
#include "Util/CheckedFormat.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/SaturatingMath.h"
#include "base/Clock.h"
#include "base/RealToInt.h"

namespace {

std::string localTime(long long seconds, const char* format) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    // Fails when the year does not fit the tm structure; the caller then gets empty text.
    if (!localtime_r(&t, &parts)) return std::string();
    char buffer[64];
    const std::size_t length = std::strftime(buffer, sizeof(buffer), format, &parts);
    // strftime returns 0 and leaves the buffer's contents undefined when the text does not fit, so
    // the length decides what is copied, not a terminating zero.
    return std::string(buffer, length);
}

std::string unit(long long value, char suffix) {
    return std::to_string(value) + suffix;
}

} // namespace

int64_t TimeUtil::getCurrTimeMillis() {
    const int64_t micros = engine::Clock::timeOfDayMicros();
    // Split as the platform's time of day does (whole seconds, microseconds 0..999999), so a
    // reading before 1970 still rounds toward the earlier millisecond.
    int64_t seconds = micros / 1000000;
    int64_t rest = micros % 1000000;
    // Division truncates toward zero, so -1 microsecond splits into 0 and -1. Borrowing a second
    // makes it -1 and 999999, which gives -1 ms instead of 0.
    if (rest < 0) {
        rest += 1000000;
        --seconds;
    }
    return seconds * 1000 + rest / 1000;
}

int64_t TimeUtil::getTimeZoneRawOffset() {
    return TimeJni::getTimeZoneRawOffset();
}

std::string TimeUtil::getDurationStringMillis(long long millis) {
    const long long s = millis > 0 ? millis / 1000 : 0;
    const long long days = s / 86400;
    const long long hours = (s / 3600) % 24;
    const long long minutes = (s / 60) % 60;
    const long long seconds = s % 60;
    // The largest non-zero unit is joined by the next non-zero one below it, skipping units that
    // are zero: 86460 seconds give "1d1m", and 86400 just "1d".
    if (days > 0) {
        if (hours > 0) return unit(days, 'd') + unit(hours, 'h');
        if (minutes > 0) return unit(days, 'd') + unit(minutes, 'm');
        if (seconds > 0) return unit(days, 'd') + unit(seconds, 's');
        return unit(days, 'd');
    }
    if (hours > 0) {
        if (minutes > 0) return unit(hours, 'h') + unit(minutes, 'm');
        if (seconds > 0) return unit(hours, 'h') + unit(seconds, 's');
        return unit(hours, 'h');
    }
    if (minutes > 0) return seconds > 0 ? unit(minutes, 'm') + unit(seconds, 's') : unit(minutes, 'm');
    return unit(seconds, 's');
}

std::string TimeUtil::getDurationStringSeconds(long long seconds) {
    // Saturation keeps a huge count positive; a wrapped product could turn negative and show as
    // "0s".
    return getDurationStringMillis(SaturatingMath::secondsToMillis(seconds));
}

std::string TimeUtil::getDurationFullStringMillis(long long millis) {
    const long long s = millis > 0 ? millis / 1000 : 0;
    const long long parts[] = {s / 86400, (s / 3600) % 24, (s / 60) % 60, s % 60};
    const char suffixes[] = {'d', 'h', 'm', 's'};
    std::string out;
    for (int i = 0; i < 4; ++i) {
        // Zero units are left out wherever they stand: 3601 seconds give "1h1s".
        if (parts[i] != 0) out += unit(parts[i], suffixes[i]);
    }
    return out;
}

std::string TimeUtil::getDurationFullStringSeconds(long long seconds) {
    return getDurationFullStringMillis(SaturatingMath::secondsToMillis(seconds));
}

std::string TimeUtil::getDurationStringSecondsWithoutDay(long long seconds) {
    const long long s = seconds > 0 ? seconds : 0;
    const long long parts[] = {s / 3600, (s / 60) % 60, s % 60};
    const char suffixes[] = {'h', 'm', 's'};
    std::string out;
    for (int i = 0; i < 3; ++i) {
        if (parts[i] != 0) out += unit(parts[i], suffixes[i]);
    }
    return out;
}

std::string TimeUtil::formatTimeSecondsToDataTime(long long seconds) {
    return localTime(seconds, "%m/%d/%y %H:%M:%S");
}

std::string TimeUtil::formatTimeSecondsToDate(long long seconds) {
    return localTime(seconds, "%m/%d/%y");
}

std::string TimeUtil::formatTimeSecondsToTime(long long seconds) {
    return localTime(seconds, "%H:%M:%S");
}

std::string TimeUtil::formatTimeSecondsToHMS(int seconds) {
    // A wait already over (the clock passed its end) shows as nothing left.
    const int s = seconds > 0 ? seconds : 0;
    char buffer[32];
    // The widths are minimums, so longer hours are not cut. The largest int gives 596523 hours,
    // well within the buffer.
    std::snprintf(buffer, sizeof(buffer), "%02d:%02d:%02d", s / 3600, (s / 60) % 60, s % 60);
    return buffer;
}

std::string TimeUtil::getTimeAgoString(int seconds) {
    using namespace ResourceName::StrKey;
    LocalizationManager* strings = LocalizationManager::getInstance();
    // Each limit is the last second before the next text, so the tests must run from small to
    // large. One minute, hour and day have their own texts, and the counted ones start at 2: 120
    // seconds are 2 minutes, 7200 are 2 hours. Negative values land in the first case.
    if (seconds <= 59) return strings->getString(TIME_UTIL_JUST_NOW);
    if (seconds <= 119) return strings->getString(TIME_UTIL_1_MINUTE);
    if (seconds <= 3599) return formatChecked(strings->getString(TIME_UTIL_MINUTES), {seconds / 60});
    if (seconds <= 7199) return strings->getString(TIME_UTIL_1_HOUR);
    if (seconds <= 86399) return formatChecked(strings->getString(TIME_UTIL_HOURS), {seconds / 3600});
    if (seconds <= 172799) return strings->getString(TIME_UTIL_1_DAY);
    return formatChecked(strings->getString(TIME_UTIL_DAYS), {seconds / 86400});
}

int TimeUtil::timeToFinishNowGold(long long seconds) {
    // This also keeps minutes at 3 or more below, so the division by the square root never meets
    // zero.
    if (seconds <= 180) return 1;
    const long long minutes = seconds / 60;
    const double m = static_cast<double>(minutes);
    // Up to 15 minutes cost 8 gold each, so 10 minutes cost 80. Longer waits cost (100 + m +
    // sqrt(m)) * 1.2: 16 minutes give (100 + 16 + 4) * 1.2 = 144.
    const double price = minutes <= 15 ? 5.0 * m * 1.6 : (100.0 + m * (1.0 / std::sqrt(m) + 1.0)) * 1.2;
    // Saturated: a wait of centuries still has a price that fits.
    long long gold = engine::realToIntClamped<long long>(price, 0, INT_MAX - 10);
    // Rounds up to a multiple of ten, 144 to 150. The clamp at INT_MAX - 10 leaves room for this:
    // 2147483637 becomes 2147483640, which still fits.
    if (gold % 10 != 0) gold += 10 - gold % 10;
    return static_cast<int>(gold);
}
