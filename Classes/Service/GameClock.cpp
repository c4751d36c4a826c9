/*
 * Keeps two millisecond clocks that calibration sets from server seconds and advance moves by the
 * same step. Calibration also stores the gap between server and device time, which reanchor adds
 * to the device clock to rebuild the current time.
 */
#include "Service/GameClock.h"

#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "base/Log.h"
#include "base/RealToInt.h"

#include <cmath>

namespace {

// Far beyond any real date, and small enough that every millisecond sum stays exact in a double.
constexpr int64_t kMaxServerSeconds = 100000000000LL;

bool plausible(int64_t seconds) { return seconds >= 0 && seconds <= kMaxServerSeconds; }

} // namespace

bool GameClock::calibrateTimeOffset(int64_t serverTimeSeconds, int64_t gameTimeSeconds)
{
    // Both values are checked before any field is written, so a refusal cannot leave the clocks
    // half set.
    if (!plausible(serverTimeSeconds) || !plausible(gameTimeSeconds)) {
        engine::log("GameClock: calibration refused: serverTime %lld, gameTime %lld",
                    static_cast<long long>(serverTimeSeconds), static_cast<long long>(gameTimeSeconds));
        return false;
    }
    using SaturatingMath::add;
    using SaturatingMath::secondsToMillis;
    // With the server at 1000 s and the device at 990000 ms the offset is 10000; it is negative
    // when the device runs ahead.
    m_timeOffset = add(secondsToMillis(serverTimeSeconds), -TimeUtil::getCurrTimeMillis());
    m_currentTime = static_cast<double>(add(TimeUtil::getCurrTimeMillis(), m_timeOffset));
    m_gameTime = static_cast<double>(secondsToMillis(gameTimeSeconds));
    m_timeZoneOffset = TimeUtil::getTimeZoneRawOffset();
    return true;
}

int64_t GameClock::getCurrentWholeSeconds() const
{
    // Flooring before the conversion turns -500 ms into -1, not 0.
    return engine::realToIntOr<int64_t>(std::floor(getCurrentTimeSeconds()), 0, "current time");
}

void GameClock::advance(double stepMillis)
{
    m_currentTime += stepMillis;
    m_gameTime += stepMillis;
}

void GameClock::reanchor()
{
    m_currentTime = static_cast<double>(SaturatingMath::add(TimeUtil::getCurrTimeMillis(), m_timeOffset));
}
