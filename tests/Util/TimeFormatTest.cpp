/*
 * Pins the exact text and numbers that TimeUtil returns for durations, clock times, dates,
 * finish-now prices and elapsed-time phrases, mostly by walking tables of input and expected
 * result. The TimeFormat cases call the static functions directly, and the date case first fixes
 * the process time zone. The TimeAgo cases run on a game fixture instead, because their phrases
 * come from the strings loaded into LocalizationManager.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <string>

#include "Util/LocalizationManager.h"
#include "Util/TimeUtil.h"
#include "common/GameFixture.h"

namespace varnhelm::test {
namespace {

// Zero units are skipped rather than counted, so 3601 gives "1h1s", while 90061 (1d 1h 1m 1s)
// stops after "1d1h". Zero and negative input both give "0s".
TEST(TimeFormat, CompactDurationShowsTheTwoLargestUnits) {
    struct Case {
        long long seconds;
        const char* text;
    };
    const Case cases[] = {
        {0, "0s"},        {59, "59s"},       {61, "1m1s"},      {60, "1m"},       {3600, "1h"},
        {3661, "1h1m"},   {3601, "1h1s"},    {90061, "1d1h"},   {86460, "1d1m"},  {86401, "1d1s"},
        {86400, "1d"},    {-5, "0s"},        {3600LL * 24 * 400, "400d"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeUtil::getDurationStringSeconds(c.seconds), c.text) << c.seconds;
        // The extra 999 ms must be cut off, not rounded up: 59 s becomes 59999 ms and still reads
        // "59s".
        EXPECT_EQ(TimeUtil::getDurationStringMillis(c.seconds * 1000 + 999), c.text) << c.seconds;
    }
}

// Large inputs are held at LLONG_MAX / 1000 = 9223372036854775 seconds, which is 106751991167 days
// plus 25975 s, or 7h12m55s. One second more and LLONG_MAX itself therefore give the same text.
TEST(TimeFormat, SecondsAtTheEndsOfTheirRangeSaturateInsteadOfWrapping) {
    struct Case {
        long long seconds;
        const char* compact;
        const char* full;
    };
    const Case cases[] = {
        {LLONG_MIN, "0s", ""},
        {LLONG_MIN / 1000 - 1, "0s", ""},
        {LLONG_MAX / 1000 + 1, "106751991167d7h", "106751991167d7h12m55s"},
        {LLONG_MAX, "106751991167d7h", "106751991167d7h12m55s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeUtil::getDurationStringSeconds(c.seconds), c.compact) << c.seconds;
        EXPECT_EQ(TimeUtil::getDurationFullStringSeconds(c.seconds), c.full) << c.seconds;
    }
}

// Unlike the compact form, nothing is dropped after two units, and zero or negative input gives an
// empty string instead of "0s".
TEST(TimeFormat, FullDurationShowsEveryNonZeroUnit) {
    EXPECT_EQ(TimeUtil::getDurationFullStringSeconds(90061), "1d1h1m1s");
    EXPECT_EQ(TimeUtil::getDurationFullStringSeconds(86401), "1d1s");
    EXPECT_EQ(TimeUtil::getDurationFullStringSeconds(0), "");
    EXPECT_EQ(TimeUtil::getDurationFullStringSeconds(-30), "");
    EXPECT_EQ(TimeUtil::getDurationFullStringMillis(1999), "1s");
}

TEST(TimeFormat, NoDayFormKeepsHoursPastADay) {
    // 90061 is 25 * 3600 + 61, so the day is folded into the hours.
    EXPECT_EQ(TimeUtil::getDurationStringSecondsWithoutDay(90061), "25h1m1s");
    EXPECT_EQ(TimeUtil::getDurationStringSecondsWithoutDay(3600), "1h");
    EXPECT_EQ(TimeUtil::getDurationStringSecondsWithoutDay(61), "1m1s");
    EXPECT_EQ(TimeUtil::getDurationStringSecondsWithoutDay(0), "");
    EXPECT_EQ(TimeUtil::getDurationStringSecondsWithoutDay(-1), "");
}

TEST(TimeFormat, HmsPadsAndKeepsHoursPastADay) {
    EXPECT_EQ(TimeUtil::formatTimeSecondsToHMS(5), "00:00:05");
    EXPECT_EQ(TimeUtil::formatTimeSecondsToHMS(3725), "01:02:05");
    // Two digits are a minimum width for hours, not a limit: 360000 / 3600 = 100.
    EXPECT_EQ(TimeUtil::formatTimeSecondsToHMS(360000), "100:00:00");
    EXPECT_EQ(TimeUtil::formatTimeSecondsToHMS(-5), "00:00:00");
    EXPECT_EQ(TimeUtil::formatTimeSecondsToHMS(-3725), "00:00:00");
}

TEST(TimeFormat, DatesAreInTheLocalZone) {
    // The suites run with TZ=UTC; set it here too so a bare run agrees.
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the new TZ value before any local time is computed.
    tzset();
    const long long t = 1700000000; // 2023-11-14 22:13:20 UTC
    EXPECT_EQ(TimeUtil::formatTimeSecondsToDataTime(t), "11/14/23 22:13:20");
    EXPECT_EQ(TimeUtil::formatTimeSecondsToDate(t), "11/14/23");
    EXPECT_EQ(TimeUtil::formatTimeSecondsToTime(t), "22:13:20");
    EXPECT_EQ(TimeUtil::formatTimeSecondsToDate(0), "01/01/70");
}

// The price depends on whole minutes: 959 s is still 15 minutes and costs the same 120 as 900 s,
// while 960 s moves on to 150.
TEST(TimeFormat, FinishNowGoldFollowsThePriceCurve) {
    struct Case {
        long long seconds;
        int gold;
    };
    const Case cases[] = {
        {-60, 1}, {0, 1}, {180, 1}, {181, 30}, {240, 40}, {900, 120}, {959, 120},
        {960, 150}, {3600, 210}, {86400, 1900},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeUtil::timeToFinishNowGold(c.seconds), c.gold) << c.seconds;
    // No exact price is pinned here, only that a huge duration doesn't turn negative in the int
    // result and stays a multiple of ten.
    const int huge = TimeUtil::timeToFinishNowGold(4000000000000000000LL);
    EXPECT_GT(huge, 0);
    EXPECT_EQ(huge % 10, 0);
}

class TimeAgo : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LocalizationManager::getInstance()->loadData(R"({
            "time_util_just_now": "just now", "time_util_1_minute": "a minute ago",
            "time_util_minutes": "%d minutes ago", "time_util_1_hour": "an hour ago",
            "time_util_hours": "%d hours ago", "time_util_1_day": "a day ago",
            "time_util_days": "%d days ago"})");
    }
};

// Each unit starts exactly at its boundary and counts round down: 119 s is still the singular
// minute, and 86399 / 3600 gives 23 hours.
TEST_F(TimeAgo, PicksTheTextByElapsedSeconds) {
    struct Case {
        int seconds;
        const char* text;
    };
    const Case cases[] = {
        {0, "just now"},          {59, "just now"},        {60, "a minute ago"},   {119, "a minute ago"},
        {120, "2 minutes ago"},   {3599, "59 minutes ago"}, {3600, "an hour ago"}, {7200, "2 hours ago"},
        {86399, "23 hours ago"},  {86400, "a day ago"},    {172800, "2 days ago"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeUtil::getTimeAgoString(c.seconds), c.text) << c.seconds;
}

TEST_F(TimeAgo, AFormatThatDoesNotTakeANumberStaysUnfilled) {
    // 600 s selects the minutes phrase, whose "%s" would make a printf-style call read the int as
    // a pointer. The phrase has to come back untouched, with a log entry.
    LocalizationManager::getInstance()->loadData(R"({"time_util_minutes": "%s minutes ago"})");
    EXPECT_EQ(TimeUtil::getTimeAgoString(600), "%s minutes ago");
    EXPECT_TRUE(logs().contains("format left unfilled"));
}

} // namespace
} // namespace varnhelm::test
