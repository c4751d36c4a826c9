#pragma once
// The server-calibrated clocks and the login state. The current time runs from the last
// calibration on the device clock; the game time is the server's game clock, forwarded by
// each frame. Game thread only.

#include <cstdint>

enum LoginState {
    LoginStateLoggedIn = 0,
    LoginStateNotLoggedIn = 1,
};

class GameClock {
public:
    double getCurrentTimeMillis() const { return m_currentTime; }
    double getCurrentTimeSeconds() const { return m_currentTime / 1000.0; }
    // The current time in whole seconds (rounded down), for arithmetic on server times.
    int64_t getCurrentWholeSeconds() const;
    double getGameTimeMillis() const { return m_gameTime; }
    double getShowTimeSeconds() const { return (m_gameTime - static_cast<double>(m_timeZoneOffset)) / 1000.0; }
    // Seconds outside 0..10^11 are refused with a log line and the clocks stay as they were.
    bool calibrateTimeOffset(int64_t serverTimeSeconds, int64_t gameTimeSeconds);
    int64_t getTimeOffset() const { return m_timeOffset; }
    // A fresh start: no offset until the first calibration.
    void clearTimeOffset() { m_timeOffset = 0; }

    // Both clocks forward by a frame's step.
    void advance(double stepMillis);
    // The current time re-anchored on the device clock, so the time spent in the background
    // counts; the game time is left to lag until the next calibration.
    void reanchor();

    LoginState getLoginState() const { return m_loginState; }
    void setLoginState(LoginState state) { m_loginState = state; }

private:
    double m_gameTime = 0;
    double m_currentTime = 0;
    int64_t m_timeOffset = 0;
    int64_t m_timeZoneOffset = 0;
    LoginState m_loginState = LoginStateNotLoggedIn;
};
