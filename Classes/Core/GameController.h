#pragma once
// The hub of the client: the per-frame and per-second updates, connection and login state from
// the network thread's events, the response-listener facade, the back key, and the message
// controller it owns. The clocks, login state and the service controllers live in GameServices;
// the methods of the same names here hand over to them. Game thread only, except
// pushNetControlEvent.

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "Core/BackKeyRule.h"
#include "Dispatch/NetMessageController.h"
#include "Net/NetControlEvent.h"
#include "Service/GameServices.h"
#include "base/KeypadDispatcher.h"
#include "base/Ref.h"

class AppMessage;

class GameController : public engine::Ref, public engine::KeypadDelegate {
public:
    static GameController* getInstance();
    // Only for a fresh game in tests: unschedules and unregisters the controller first, and
    // drops the game services with it.
    static void destroyInstance();
    // Whether the controller exists, for code that must not build it (teardown paths).
    static bool hasInstance();

    static constexpr int kGameVersion = GameServices::kGameVersion;

    // Also makes this controller the receiver of the network's messages and connection events,
    // and installs the catalogue the connection reads replies with.
    virtual bool init();
    // That wiring alone (tests that run the network without a started game).
    void receiveFromNetwork();
    void keyBackClicked() override;
    void keyMenuClicked() override {}

    // Clock
    double getCurrentTimeMillis() const { return m_clock->getCurrentTimeMillis(); }
    double getCurrentTimeSeconds() const { return m_clock->getCurrentTimeSeconds(); }
    int64_t getCurrentWholeSeconds() const { return m_clock->getCurrentWholeSeconds(); }
    double getGameTimeMillis() const { return m_clock->getGameTimeMillis(); }
    double getShowTimeSeconds() const { return m_clock->getShowTimeSeconds(); }
    void calibrateTimeOffset(int64_t serverTimeSeconds, int64_t gameTimeSeconds) {
        m_clock->calibrateTimeOffset(serverTimeSeconds, gameTimeSeconds);
    }
    int64_t getTimeOffset() const { return m_clock->getTimeOffset(); }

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
    LoginState getLoginState() const { return m_clock->getLoginState(); }
    void setLoginState(LoginState state) { m_clock->setLoginState(state); }
    int getGameVersion() const { return kGameVersion; }
    bool getAndSetReleadWhenResumeNextTimeToTrue() { return m_services->getAndSetReleadWhenResumeNextTimeToTrue(); }
    void setReleadWhenResumeNextTime(bool reload) { m_services->setReleadWhenResumeNextTime(reload); }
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

    ProgressQueueController* getProgressQueueController() { return m_services->getProgressQueueController(); }
    ResourceIncreaseController* getResourceIncreaseController() {
        return m_services->getResourceIncreaseController();
    }
    NetMessageController* getNetMessageController() { return &m_netMessageController; }
    LogicMessageController* getLogicMessageController() { return m_services->getLogicMessageController(); }

    // What the back key sees on screen now.
    BackKeyState collectBackKeyState() const;

private:
    GameController();
    ~GameController() override;

    void raise(LogicTriggerEvent event, const TriggerArgs& args = TriggerArgs());

    GameServices* m_services;
    GameClock* m_clock;
    std::deque<NetControlEvent> m_netControlQueue;
    std::mutex m_netControlMutex;
    bool m_initComplete = false;
    int m_applicationState = 0;
    int m_netState = 2;
    int m_closeReason = 0;
    int64_t m_lastBackgroundTime = 0;
    int64_t m_lastForegroundTime = 0;
    NetMessageController m_netMessageController;

    int m_selectedGroundKind = 0;
    int m_selectedX = 0;
    int m_selectedY = 0;

    bool m_scheduled = false;
};
