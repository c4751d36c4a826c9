#pragma once
// Grows the city's resources between syncs with the server. Owned by the game controller.

#include <cstdint>

class ResourceIncreaseController {
public:
    void init();
    void reset(double nowMillis);
    // The growth step, once a second while connected and logged in.
    void checkPerFrame(int64_t nowMillis, double stepMillis);
    void toggleNetSync(bool enabled);
    bool isNetSyncEnabled() const { return m_netSync; }
    // The time of the last growth step.
    int64_t getLastTime() const { return m_lastTime; }

private:
    int64_t m_lastTime = 0;
    bool m_netSync = false;
};
