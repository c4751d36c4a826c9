#pragma once
// Time utilities: the device clock, duration and date texts, and the gold price of finishing a
// wait at once. The device's wall clock comes from one time-of-day reading of the engine's clock
// hook, which tests point at a manual clock.

#include <cstdint>
#include <string>

class TimeUtil {
public:
    // Milliseconds since 1970-01-01 00:00 UTC: seconds x 1000 + microseconds / 1000 of one
    // reading. A wall clock: it follows changes of the device's clock.
    static int64_t getCurrTimeMillis();
    // The device time zone's raw offset from UTC in milliseconds, as the Java side reports it
    // (0 when it cannot be asked).
    static int64_t getTimeZoneRawOffset();

    // The two largest units, "1d1h", "1m1s"; negative counts as 0 ("0s").
    static std::string getDurationStringMillis(long long millis);
    static std::string getDurationStringSeconds(long long seconds);
    // Every non-zero unit, "1d1h1m1s"; zero gives "".
    static std::string getDurationFullStringMillis(long long millis);
    static std::string getDurationFullStringSeconds(long long seconds);
    // Like the full form with hours not reduced to days, "25h1m1s".
    static std::string getDurationStringSecondsWithoutDay(long long seconds);

    // Local date and time of an epoch second: "%m/%d/%y %H:%M:%S", "%m/%d/%y", "%H:%M:%S".
    static std::string formatTimeSecondsToDataTime(long long seconds);
    static std::string formatTimeSecondsToDate(long long seconds);
    static std::string formatTimeSecondsToTime(long long seconds);
    // "HH:MM:SS" with hours not reduced to days: 360000 is "100:00:00"; negative counts as 0.
    static std::string formatTimeSecondsToHMS(int seconds);

    // "just now", "n minutes ago" and so on, from the localized time texts.
    static std::string getTimeAgoString(int seconds);
    // Gold to finish the remaining seconds at once.
    static int timeToFinishNowGold(long long seconds);
};
