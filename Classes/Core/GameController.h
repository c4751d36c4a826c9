#pragma once
// The hub of the client: server-calibrated clocks, the per-frame and per-second updates,
// connection and login state from the network thread's events, the response-listener facade,
// the back key, and the four controllers it owns. Game thread only, except pushNetControlEvent.

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "Core/BackKeyRule.h"
#include "Service/LogicMessageController.h"
#include "Net/NetControlEvent.h"
#include "Service/ProgressQueueController.h"
#include "Service/ResourceIncreaseController.h"
#include "Dispatch/NetMessageController.h"
#include "base/KeypadDispatcher.h"
#include "base/Ref.h"

class AppMessage;

enum LoginState {
    LoginStateLoggedIn = 0,
    LoginStateNotLoggedIn = 1,
};

class GameController : public engine::Ref, public engine::KeypadDelegate {
public:
    static GameController* getInstance();
    // Only for a fresh game in tests: unschedules and unregisters the controller first.
    static void destroyInstance();
    // Whether the controller exists, for code that must not build it (teardown paths).
    static bool hasInstance();

    static constexpr int kGameVersion = 1100;

    virtual bool init();
    void keyBackClicked() override;
    void keyMenuClicked() override {}

    // Clock
    double getCurrentTimeMillis() const { return m_currentTime; }
    double getCurrentTimeSeconds() const { return m_currentTime / 1000.0; }
    double getGameTimeMillis() const { return m_gameTime; }
    double getShowTimeSeconds() const { return (m_gameTime - static_cast<double>(m_timeZoneOffset)) / 1000.0; }
    void calibrateTimeOffset(int64_t serverTimeSeconds, int64_t gameTimeSeconds);
    int64_t getTimeOffset() const { return m_timeOffset; }

    // Life and loop
    void start();
    void updatePerFrame(float dt);
    void updatePerSecond(float dt);
    void onEnterBackground();
    void onEnterForeground();
    void exitGame();
    bool isInitComplete() const { return m_initComplete; }

    // State
    int getApplicationState() const { return m_applicationState; }
    int getNetState() const { return m_netState; }
    int getCloseReason() const { return m_closeReason; }
    LoginState getLoginState() const { return m_loginState; }
    void setLoginState(LoginState state) { m_loginState = state; }
    int getGameVersion() const { return kGameVersion; }
    bool getAndSetReleadWhenResumeNextTimeToTrue();
    void setReleadWhenResumeNextTime(bool reload) { m_reloadWhenResume = reload; }
    int64_t getLastEnterBackgroundTimestamp() const { return m_lastBackgroundTime; }
    int64_t getLastEnterForegroundTimestamp() const { return m_lastForegroundTime; }

    // The build slot the player chose (1 inner city, 0 outer city), for the construction panel.
    void setSelectedBuildPosition(int groundKind, int x, int y);
    int getSelectedBuildGroundKind() const { return m_selectedGroundKind; }
    int getSelectedBuildX() const { return m_selectedX; }
    int getSelectedBuildY() const { return m_selectedY; }

    // Connection events
    void pushNetControlEvent(NetControlEvent event);
    void handleNetControlEvent();
    void onNetClosed(int reason);
    void onNetStartConnect();
    void onNetConncted();

    // Response listeners: handed to the message controller unchanged.
    template <class T>
    void addResponseEventListener(const std::string& type, const std::string& action, T* target,
                                  void (T::*member)(bool, std::shared_ptr<AppMessage>), bool showRequesting,
                                  int64_t timeoutMillis) {
        m_netMessageController.addResponseEventListener(type, action, target, member, showRequesting,
                                                        timeoutMillis);
    }
    template <class T> void removeResponseEventListener(T* target) {
        m_netMessageController.removeResponseEventListener(target);
    }
    void clearResponseEventListener();

    ProgressQueueController* getProgressQueueController() { return &m_progressQueueController; }
    ResourceIncreaseController* getResourceIncreaseController() { return &m_resourceIncreaseController; }
    NetMessageController* getNetMessageController() { return &m_netMessageController; }
    LogicMessageController* getLogicMessageController() { return &m_logicMessageController; }

    // What the back key sees on screen now.
    BackKeyState collectBackKeyState() const;

private:
    GameController();
    ~GameController() override;

    void raise(LogicTriggerEvent event, const TriggerArgs& args = TriggerArgs());

    double m_gameTime = 0;
    double m_currentTime = 0;
    int64_t m_timeOffset = 0;
    int64_t m_timeZoneOffset = 0;
    std::deque<NetControlEvent> m_netControlQueue;
    std::mutex m_netControlMutex;
    bool m_initComplete = false;
    bool m_reloadWhenResume = true;
    int m_applicationState = 0;
    int m_netState = 2;
    int m_closeReason = 0;
    LoginState m_loginState = LoginStateNotLoggedIn;
    int64_t m_lastBackgroundTime = 0;
    int64_t m_lastForegroundTime = 0;
    ProgressQueueController m_progressQueueController;
    ResourceIncreaseController m_resourceIncreaseController;
    NetMessageController m_netMessageController;
    LogicMessageController m_logicMessageController;

    int m_selectedGroundKind = 0;
    int m_selectedX = 0;
    int m_selectedY = 0;

    bool m_scheduled = false;
};
