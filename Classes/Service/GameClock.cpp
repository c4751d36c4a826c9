#include "Service/GameClock.h"

#include "Util/TimeUtil.h"

void GameClock::calibrateTimeOffset(int64_t serverTimeSeconds, int64_t gameTimeSeconds)
{
    m_timeOffset = serverTimeSeconds * 1000 - TimeUtil::getCurrTimeMillis();
    m_currentTime = static_cast<double>(TimeUtil::getCurrTimeMillis() + m_timeOffset);
    m_gameTime = static_cast<double>(gameTimeSeconds * 1000);
    m_timeZoneOffset = TimeUtil::getTimeZoneRawOffset();
}

void GameClock::advance(double stepMillis)
{
    m_currentTime += stepMillis;
    m_gameTime += stepMillis;
}

void GameClock::reanchor()
{
    m_currentTime = static_cast<double>(TimeUtil::getCurrTimeMillis() + m_timeOffset);
}
