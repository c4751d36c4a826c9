#pragma once
// What handlers and services share below the game controller: the clocks and login state, the
// game-event bus, the progress queues, the resource growth, and the reload-on-resume flag.
// Built on first use; the game controller runs them each frame and drops them with itself.
// Game thread only.

#include "Base/Singleton.h"
#include "Service/GameClock.h"
#include "Service/LogicMessageController.h"
#include "Service/ProgressQueueController.h"
#include "Service/ResourceIncreaseController.h"

class GameServices {
    VARNHELM_DECLARE_SINGLETON(GameServices)

public:
    static constexpr int kGameVersion = 1100;

    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    GameClock* getClock() { return &m_clock; }
    LogicMessageController* getLogicMessageController() { return &m_logicMessageController; }
    ProgressQueueController* getProgressQueueController() { return &m_progressQueueController; }
    ResourceIncreaseController* getResourceIncreaseController() { return &m_resourceIncreaseController; }

    // Whether the game reloads on the next resume; reading sets it back to true.
    bool getAndSetReleadWhenResumeNextTimeToTrue();
    void setReleadWhenResumeNextTime(bool reload) { m_reloadWhenResume = reload; }

private:
    GameServices() = default;
    ~GameServices() = default;

    GameClock m_clock;
    ProgressQueueController m_progressQueueController;
    ResourceIncreaseController m_resourceIncreaseController;
    LogicMessageController m_logicMessageController;
    bool m_reloadWhenResume = true;
};
