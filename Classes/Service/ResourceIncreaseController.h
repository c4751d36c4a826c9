#pragma once
// Grows the current city's five resources between syncs with the server, at their hourly
// rates and up to their caps, and asks for the true amounts every 15 to 45 seconds. Owned by
// the game controller.

#include <cstdint>
#include <functional>

class ResourceIncreaseController {
public:
    // A source of non-negative pseudo-random integers (lrand48 by default).
    using RandomSource = std::function<long()>;

    ResourceIncreaseController();

    void init();
    // Restarts the growth from nowMillis and schedules the next sync from it.
    void reset(double nowMillis);
    // The growth step, once a second while connected and logged in; stepMillis is unused.
    void checkPerFrame(int64_t nowMillis, double stepMillis);
    void toggleNetSync(bool enabled);
    bool isNetSyncEnabled() const { return m_netSync; }
    // Asks for the city's resources now (whatever the sync flag says) and starts the gap anew.
    void syncResource();
    // The next sync falls 15 s plus 0 to 30 s after baseMillis.
    void setNextResouceSyncTime(int64_t baseMillis);

    void setRandomSource(RandomSource source);

    // The time of the last growth step.
    int64_t getLastTime() const { return m_lastTime; }
    int64_t getNextSyncTime() const { return m_nextSyncTime; }

    // One resource's growth since the last step: whole units go into amount, the rest stays
    // in fraction; at the cap the fraction is dropped, at 0 or below both become 0.
    void mockResourceItem(double& fraction, float& amount, float cap, float ratePerHour, int64_t nowMillis) const;

private:
    int64_t m_lastTime = 0;
    int64_t m_nextSyncTime = 0;
    double m_woodFraction = 0;
    double m_foodFraction = 0;
    double m_rockFraction = 0;
    double m_ironFraction = 0;
    double m_goldFraction = 0;
    bool m_netSync = false;
    RandomSource m_random;
};
