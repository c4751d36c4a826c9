/*
 * Drives the game loop and turns connection and key input into game state and events. getInstance
 * only constructs: init sets the starting state and wires the network, and start, called after it,
 * schedules the two updates. Connection events cross threads through a locked queue, which the
 * frame update works through one run of equal events at a time; the handlers set the net state
 * before they raise the matching game event. A back key press becomes a snapshot of the screen,
 * from which the action is decided.
 */
#include "Core/GameController.h"

#include "Base/AudioManager.h"
#include "Core/EditTextManager.h"
#include "Service/GCMManager.h"
#include "Base/QuitConfirmJni.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Net/NetInbox.h"
#include "Net/NetSocketManager.h"
#include "Protocol/ProtocolModules.h"
#include "Util/TimeUtil.h"
#include "Core/GuideHooks.h"
#include "Core/Dialog/BaseDialog.h"
#include "base/Director.h"
#include "base/Random.h"
#include "base/Scheduler.h"

namespace {
GameController*& instanceSlot() {
    static GameController* instance = nullptr;
    return instance;
}
} // namespace

GameController* GameController::getInstance() {
    GameController*& slot = instanceSlot();
    if (!slot) slot = new GameController();
    return slot;
}

bool GameController::hasInstance() { return instanceSlot() != nullptr; }

void GameController::destroyInstance() {
    GameController*& slot = instanceSlot();
    if (GameController* controller = slot) {
        // Cleared before the release, so hasInstance already answers false to code that runs
        // during the destructor.
        slot = nullptr;
        controller->release();
    }
    // Comes last, because the controller holds plain pointers into the services.
    GameServices::destroyInstance();
}

// m_clock is read from m_services, which works because the header declares m_services first and
// members are initialised in declaration order.
GameController::GameController()
    : m_services(GameServices::getInstance()), m_clock(m_services->getClock()) {
    m_netMessageController.setLogicMessageController(m_services->getLogicMessageController());
}

GameController::~GameController() {
    // The queue goes with the message controller; the events' sink goes here.
    NetInbox::setControlSink(nullptr);
    engine::Director* director = engine::Director::getInstance();
    if (m_scheduled) {
        director->getScheduler()->unscheduleAllForTarget(this);
        if (director->getKeypadDispatcher()) director->getKeypadDispatcher()->removeDelegate(this);
    }
}

bool GameController::init() {
    engine::srand48(static_cast<long>(TimeUtil::getCurrTimeMillis()));
    // Stays false until start, so background and foreground changes before then are recorded
    // without raising events. Calling init again after start would silence them.
    m_initComplete = false;
    m_applicationState = 0;
    // 2 is closed, 0 connecting and 1 connected, as the onNet handlers set them.
    m_netState = 2;
    m_closeReason = 0;
    m_clock->setLoginState(LoginStateNotLoggedIn);
    m_clock->clearTimeOffset();
    m_netMessageController.init();
    getProgressQueueController()->init();
    getResourceIncreaseController()->init();
    m_services->setReleadWhenResumeNextTime(true);
    receiveFromNetwork();
    return true;
}

void GameController::receiveFromNetwork() {
    m_netMessageController.receiveFromNetwork();
    // The lambda holds a plain this and is called from the network thread, so it only queues the
    // event; the destructor must clear the sink before the object goes.
    NetInbox::setControlSink([this](NetControlEvent event) { pushNetControlEvent(event); });
    NetSocketManager::setMessageTable(&Protocol::catalogue());
}

void GameController::start() {
    getResourceIncreaseController()->reset(m_clock->getCurrentTimeMillis());
    engine::Director* director = engine::Director::getInstance();
    engine::Scheduler* scheduler = director->getScheduler();
    scheduler->schedule(schedule_selector(GameController::updatePerFrame), this, 0.f, false);
    scheduler->schedule(schedule_selector(GameController::updatePerSecond), this, 1.0f, false);
    director->getKeypadDispatcher()->addDelegate(this);
    m_scheduled = true;
    m_initComplete = true;
}

void GameController::updatePerFrame(float dt) {
    const float step = dt * 1000.f;
    // Advanced first, so the steps below see this frame's time. The step is in milliseconds: a dt
    // of 0.02 s advances the clock by 20.
    m_clock->advance(static_cast<double>(step));
    AudioManager::getInstance()->updateFModSystem(dt);
    handleNetControlEvent();
    m_netMessageController.checkPerFrame();
    getProgressQueueController()->checkPerFrame(static_cast<int64_t>(getCurrentTimeSeconds()), step);
}

void GameController::updatePerSecond(float dt) {
    m_netMessageController.checkForTimeoutResponseCallback();
    if (m_netState == 1 && m_clock->getLoginState() == LoginStateLoggedIn) {
        getResourceIncreaseController()->checkPerFrame(static_cast<int64_t>(m_clock->getCurrentTimeMillis()),
                                                       static_cast<double>(dt * 1000.f));
        GCMManager::getInstance()->checkNeedRegister();
    }
}

void GameController::pushNetControlEvent(NetControlEvent event) {
    std::lock_guard<std::mutex> lock(m_netControlMutex);
    m_netControlQueue.push_back(event);
}

void GameController::handleNetControlEvent() {
    NetControlEvent event;
    {
        std::lock_guard<std::mutex> lock(m_netControlMutex);
        if (m_netControlQueue.empty()) return;
        // The event is copied but stays at the front while its handler runs; pushNetControlEvent
        // only appends, so it is still there to be popped below.
        event = m_netControlQueue.front();
    }
    // The handlers raise game events, so they run without the lock.
    switch (event) {
    case NetControlClosed:
        onNetClosed(m_closeReason);
        break;
    case NetControlStartConnect:
        m_closeReason = 0;
        onNetStartConnect();
        break;
    case NetControlConnected:
        onNetConncted();
        break;
    case NetControlDuplicateLogin:
        // Only the reason is noted here; a later Closed event passes it to onNetClosed, so this
        // event has to be queued ahead of that one. StartConnect sets the reason back to 0.
        m_closeReason = 1;
        break;
    case NetControlAborted:
        m_closeReason = 2;
        break;
    default:
        break;
    }
    std::lock_guard<std::mutex> lock(m_netControlMutex);
    if (m_netControlQueue.empty()) return;
    // The events Closed, Closed, StartConnect take two frames: the first handles Closed once and
    // removes both, the second handles StartConnect. Only neighbours are merged, so Closed,
    // StartConnect, Closed are handled as three.
    m_netControlQueue.pop_front();
    // A burst of equal events counts once.
    while (!m_netControlQueue.empty() && m_netControlQueue.front() == event) m_netControlQueue.pop_front();
}

void GameController::onNetClosed(int reason) {
    m_netState = 2;
    m_clock->setLoginState(LoginStateNotLoggedIn);
    getResourceIncreaseController()->toggleNetSync(false);
    raise(NetClosed, {reason});
}

void GameController::onNetStartConnect() {
    m_netState = 0;
    raise(NetConnecting);
}

void GameController::onNetConncted() {
    m_netState = 1;
    // Listeners from the previous connection go before NetConnected is raised; clearing afterwards
    // would also drop those registered in response to it.
    clearResponseEventListener();
    getProgressQueueController()->reset();
    DataManager::getInstance()->clearQueues();
    raise(NetConnected);
}

void GameController::clearResponseEventListener() {
    m_netMessageController.clearResponseEventListener();
}

void GameController::onEnterBackground() {
    m_applicationState = 1;
    m_lastBackgroundTime = static_cast<int64_t>(m_clock->getCurrentTimeMillis());
    if (m_initComplete) raise(AppEnterBackground);
}

void GameController::onEnterForeground() {
    m_applicationState = 0;
    // Reanchored before the timestamp is read, so the foreground time comes from the adjusted
    // clock.
    m_clock->reanchor();
    m_lastForegroundTime = static_cast<int64_t>(m_clock->getCurrentTimeMillis());
    if (m_initComplete) raise(AppEnterForeground);
}

void GameController::exitGame() {
    engine::Director::getInstance()->end();
}

void GameController::setSelectedBuildPosition(int groundKind, int x, int y) {
    m_selectedGroundKind = groundKind;
    m_selectedX = x;
    m_selectedY = y;
}

BackKeyState GameController::collectBackKeyState() const {
    BackKeyState state;
    state.guideRunning = GuideHooks::guideRunning();
    state.scoreLayerShown = GuideHooks::ratingPromptShown();
    state.editing = EditTextManager::getInstance()->isEditState();
    state.quitDialogShown = QuitConfirmJni::isQuitConfitmDialogShown();
    ViewController* view = ViewController::getInstance();
    state.dialogCount = view->getDialogCount();
    for (int i = 0; i < state.dialogCount; ++i) {
        BaseDialog* dialog = view->getDialogAtIndex(i);
        // One backable dialog anywhere sets the flag and later ones never clear it. With three
        // dialogs where only one below the top is backable, anyDialogBackable is true and
        // topDialogBackable false.
        if (dialog && dialog->isBackable()) state.anyDialogBackable = true;
    }
    if (BaseDialog* top = view->getTopDialog()) {
        state.topDialogShowState = top->getDialogShowState();
        state.topDialogBackable = top->isBackable();
    }
    return state;
}

void GameController::keyBackClicked() {
    const BackKeyState state = collectBackKeyState();
    switch (decideBackKey(state)) {
    case BackKeyAction::HideQuitDialog:
        QuitConfirmJni::hideQuitConfirmDialog();
        break;
    case BackKeyAction::ShowQuitDialog:
        QuitConfirmJni::showQuitConfirmDialog();
        break;
    case BackKeyAction::HideTopDialog:
        if (BaseDialog* top = ViewController::getInstance()->getTopDialog()) top->hideDialog();
        break;
    case BackKeyAction::Nothing:
        break;
    }
}

void GameController::raise(LogicTriggerEvent event, const TriggerArgs& args) {
    getLogicMessageController()->trigger(event, args);
}
