/*
 * Drives the game controller frame by frame and checks what it publishes, stores and passes on.
 * Connection events go into a queue, a frame step handles them, and an event recorder on the
 * controller's bus shows the outcome. Other tests calibrate the clocks and follow them through
 * frames, background and foreground, or compare the controller with the services it shares. The
 * recorder is bound to one controller's bus, so it has to be dropped and made again whenever the
 * game singletons are reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Core/GameController.h"
#include "Service/ResourceIncreaseController.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "Net/AppMessage.h"
#include "Util/TimeUtil.h"
#include "View/Guide/GuideManager.h"
#include "base/Clock.h"
#include "base/Director.h"
#include "common/GameFixture.h"

namespace varnhelm::test {
namespace {

class GameControllerTest : public GameFixture {
protected:
    void SetUp() override {
        // The fixture is set up before the recorder is made, because the recorder needs the bus.
        GameFixture::SetUp();
        recorder = std::make_unique<EventRecorder>(bus());
        recorder->listen({NetConnecting, NetConnected, NetClosed, AppEnterBackground, AppEnterForeground,
                          ResponseTimeOut});
    }
    void TearDown() override {
        // The recorder must unsubscribe while the bus it listens to still exists, so it goes
        // before the fixture is torn down.
        recorder.reset();
        GameFixture::TearDown();
    }
    // A fresh controller for the next row of a table; the recorder goes first, as it
    // unsubscribes from the old controller's bus.
    void freshGame(std::initializer_list<LogicTriggerEvent> events) {
        recorder.reset();
        resetGameSingletons();
        // The bus is fetched again here, since the reset has replaced the controller that owned
        // the former one.
        recorder = std::make_unique<EventRecorder>(bus());
        recorder->listen(events);
    }
    std::unique_ptr<EventRecorder> recorder;
};

// Each frame handles at most one connection event; equal events that follow each other count once.
TEST_F(GameControllerTest, ConnectionEventQueueGivesOneEventPerFrame) {
    // One inner list of perFrame holds the events expected from one frame, and netState is the
    // state after the last of them. An empty list at the end of a row proves that nothing was left
    // in the queue.
    struct Case {
        std::vector<NetControlEvent> queue;
        std::vector<std::vector<std::string>> perFrame;
        int netState;
    };
    // A duplicate login or an abort raises no event of its own but sets the reason for the close
    // that follows: the first row gives NetClosed(1), and in the second the later abort replaces
    // the reason, giving NetClosed(2). Three equal connect events in a row shrink to one. The two
    // closes in the fourth row are kept apart by a connect, so both are reported. The unknown
    // value 9 uses up a frame without any event and does not block the connect behind it.
    const Case cases[] = {
        {{NetControlDuplicateLogin, NetControlClosed}, {{}, {"NetClosed(1)"}, {}}, 2},
        {{NetControlDuplicateLogin, NetControlAborted, NetControlClosed}, {{}, {}, {"NetClosed(2)"}, {}}, 2},
        {{NetControlStartConnect, NetControlStartConnect, NetControlStartConnect, NetControlConnected},
         {{"NetConnecting()"}, {"NetConnected()"}, {}}, 1},
        {{NetControlClosed, NetControlStartConnect, NetControlClosed},
         {{"NetClosed(0)"}, {"NetConnecting()"}, {"NetClosed(0)"}, {}}, 2},
        {{static_cast<NetControlEvent>(9), NetControlStartConnect}, {{}, {"NetConnecting()"}}, 0},
    };
    for (const Case& c : cases) {
        // Each row needs a new controller, as the net state and close reason of the row before
        // would otherwise carry over.
        freshGame({NetConnecting, NetConnected, NetClosed});
        startController();
        for (NetControlEvent e : c.queue) controller()->pushNetControlEvent(e);
        for (std::size_t frame = 0; frame < c.perFrame.size(); ++frame) {
            step();
            EXPECT_EQ(recorder->take(), c.perFrame[frame]) << "case starting " << c.queue.front() << ", frame " << frame;
        }
        EXPECT_EQ(controller()->getNetState(), c.netState);
    }
}

// The network thread pushes while the game thread handles; the last event decides the state.
TEST_F(GameControllerTest, EventsPushedFromAnotherThreadAreAllHandled) {
    controller()->init();
    std::thread network([this] {
        // The two events alternate, so no neighbours are equal and none are merged. The last
        // index, 1999, is odd and pushes NetControlConnected, which is why the final state must be
        // 1.
        for (int i = 0; i < 2000; ++i)
            controller()->pushNetControlEvent(i % 2 == 0 ? NetControlStartConnect : NetControlConnected);
    });
    // This loop runs while the other thread may still be pushing, so some calls can find an empty
    // queue and must cope with that.
    for (int i = 0; i < 4000; ++i) controller()->handleNetControlEvent();
    network.join();
    // After the join no more events arrive. At most 2000 can be left and each call handles one, so
    // 4000 calls are sure to empty the queue.
    for (int i = 0; i < 4000; ++i) controller()->handleNetControlEvent();
    EXPECT_EQ(controller()->getNetState(), 1);
}

TEST_F(GameControllerTest, DuplicateLoginThenCloseReportsItsReasonAndLogsOut) {
    startController();
    controller()->pushNetControlEvent(NetControlConnected);
    step();
    controller()->setLoginState(LoginStateLoggedIn);
    // Net sync is switched on by hand, so that the check further down can see the close switch it
    // off.
    controller()->getResourceIncreaseController()->toggleNetSync(true);
    controller()->pushNetControlEvent(NetControlDuplicateLogin);
    controller()->pushNetControlEvent(NetControlClosed);
    // This frame handles only the duplicate login: the reason is stored, but the player stays
    // logged in until the close itself is handled in the next frame.
    step();
    EXPECT_EQ(controller()->getCloseReason(), 1);
    EXPECT_EQ(controller()->getLoginState(), LoginStateLoggedIn);
    step();
    EXPECT_EQ(controller()->getLoginState(), LoginStateNotLoggedIn);
    EXPECT_FALSE(controller()->getResourceIncreaseController()->isNetSyncEnabled());
    // A new connection attempt starts from a plain close reason.
    controller()->pushNetControlEvent(NetControlStartConnect);
    step();
    EXPECT_EQ(controller()->getCloseReason(), 0);
}

TEST_F(GameControllerTest, CalibrationSetsTheClocksAndFramesAdvanceThem) {
    // The raw offset is one hour in milliseconds. The shown time is the game time less this
    // offset, so 1700000000 seconds become 1699996400.
    JavaCallHelper::registerStatic(java::kTimeUtilClass, "getTimeZoneRawOffset", "()J",
                                   [](const JavaCall&) { return JavaValue::ofLong(3600000); });
    startController();
    const int64_t server = 1800000000;
    controller()->calibrateTimeOffset(server, 1700000000);
    EXPECT_DOUBLE_EQ(controller()->getCurrentTimeMillis(), server * 1000.0);
    EXPECT_DOUBLE_EQ(controller()->getGameTimeMillis(), 1700000000000.0);
    EXPECT_DOUBLE_EQ(controller()->getShowTimeSeconds(), (1700000000000.0 - 3600000.0) / 1000.0);
    // The offset is server time minus device time in milliseconds. The exact comparison needs a
    // device clock that stands still between the calibration and this line.
    EXPECT_EQ(controller()->getTimeOffset(), server * 1000 - TimeUtil::getCurrTimeMillis());

    step(10, 1.0f / 60.0f);
    // The product is taken in float and only then widened, since the frame length is a float too.
    // Ten such frames add about 166.67 milliseconds, the figure checked below.
    const double stepMillis = static_cast<double>((1.0f / 60.0f) * 1000.f);
    EXPECT_NEAR(controller()->getCurrentTimeMillis(), server * 1000.0 + 10 * stepMillis, 1e-3);
    EXPECT_NEAR(controller()->getGameTimeMillis(), 1700000000000.0 + 10 * stepMillis, 1e-3);
    EXPECT_NEAR(controller()->getCurrentTimeMillis() - server * 1000.0, 166.67, 0.01);
}

TEST_F(GameControllerTest, ForegroundReanchorsTheCurrentTimeButNotTheGameTime) {
    startController();
    controller()->calibrateTimeOffset(1800000000, 1700000000);
    controller()->onEnterBackground();
    EXPECT_EQ(controller()->getLastEnterBackgroundTimestamp(), 1800000000000LL);
    engine::ManualClock::advance(60000); // a minute away; no frames run
    // Coming back works out the current time anew from the device clock: 1800000000000 plus the
    // 60000 milliseconds away gives 1800000060000. The game time moves only with frames, and none
    // ran, so it has to stay where it was.
    controller()->onEnterForeground();
    EXPECT_DOUBLE_EQ(controller()->getCurrentTimeMillis(), 1800000060000.0);
    EXPECT_EQ(controller()->getLastEnterForegroundTimestamp(), 1800000060000LL);
    EXPECT_DOUBLE_EQ(controller()->getGameTimeMillis(), 1700000000000.0);
    EXPECT_EQ(controller()->getApplicationState(), 0);
}

TEST_F(GameControllerTest, BackgroundAndForegroundEventsOnlyAfterStart) {
    controller()->init();
    // Before the start the controller already records that it is in the background, but it
    // publishes nothing. The empty take below covers both this call and the return to the
    // foreground.
    controller()->onEnterBackground();
    EXPECT_EQ(controller()->getApplicationState(), 1);
    controller()->onEnterForeground();
    EXPECT_TRUE(recorder->take().empty());
    controller()->start();
    controller()->onEnterBackground();
    controller()->onEnterForeground();
    EXPECT_EQ(recorder->take(), (std::vector<std::string>{"AppEnterBackground()", "AppEnterForeground()"}));
}

// A listener that waits for a reply that never comes.
struct Waiter : engine::Ref {
    int calls = 0;
    void onResponse(bool, std::shared_ptr<AppMessage>) { ++calls; }
};

TEST_F(GameControllerTest, PerSecondTestsTimeOutsAlwaysButGrowsResourcesOnlyConnectedAndLoggedIn) {
    struct Case {
        NetControlEvent connection; // the last connection event handled
        LoginState login;
        bool grows;
    };
    // Growth needs both conditions. The first row meets both, the second lacks the login, the
    // third the connection and the last one both. The timeout is expected in all four.
    const Case cases[] = {
        {NetControlConnected, LoginStateLoggedIn, true},
        {NetControlConnected, LoginStateNotLoggedIn, false},
        {NetControlStartConnect, LoginStateLoggedIn, false},
        {NetControlClosed, LoginStateNotLoggedIn, false},
    };
    for (const Case& c : cases) {
        freshGame({ResponseTimeOut});
        startController();
        controller()->pushNetControlEvent(c.connection);
        step();
        // The login state is set after the connection event has been handled, because handling a
        // close resets it.
        controller()->setLoginState(c.login);
        Waiter waiter;
        // The listener is added after the frame too, since a new connection clears the listeners
        // present. Its 500 millisecond limit runs out within the one second stepped below, so
        // every row sees the timeout.
        controller()->addResponseEventListener("City", "synchCityResource", &waiter, &Waiter::onResponse, true, 500);
        // The last growth time serves as the sign of growth: it changes when the growth step runs
        // and keeps its value when that step is skipped.
        const int64_t before = controller()->getResourceIncreaseController()->getLastTime();
        stepFor(1.0);
        const int64_t after = controller()->getResourceIncreaseController()->getLastTime();
        EXPECT_EQ(after != before, c.grows) << c.connection << "/" << c.login;
        if (c.grows) {
            // The growth step is told the controller's current time of that frame.
            EXPECT_GT(after, before);
            EXPECT_LE(after, static_cast<int64_t>(controller()->getCurrentTimeMillis()));
        }
        EXPECT_EQ(recorder->take(), (std::vector<std::string>{"ResponseTimeOut(City, synchCityResource)"}))
            << c.connection << "/" << c.login;
        // The waiter lives on the stack of this row, so its registration is removed while its
        // address is still valid.
        controller()->removeResponseEventListener(&waiter);
    }
}

TEST_F(GameControllerTest, ConnectingClearsTheListenersOfTheOldConnection) {
    startController();
    Waiter waiter;
    // The 30 second limit is far longer than the single frame below, so the listener can only
    // vanish through the connection and not through a timeout.
    controller()->addResponseEventListener("User", "doLogin", &waiter, &Waiter::onResponse, false, 30000);
    EXPECT_EQ(controller()->getNetMessageController()->getListenerCount(), 1u);
    controller()->pushNetControlEvent(NetControlConnected);
    step();
    EXPECT_EQ(controller()->getNetMessageController()->getListenerCount(), 0u);
}

TEST_F(GameControllerTest, ExitGameEndsTheDirector) {
    startController();
    controller()->exitGame();
    // One frame runs before the check, so the test holds whether the director ends at once or with
    // the next frame.
    step();
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

TEST_F(GameControllerTest, SelectedBuildPositionStartsAtZeroAndKeepsWhatTheSlotWrote) {
    EXPECT_EQ(controller()->getSelectedBuildGroundKind(), 0);
    EXPECT_EQ(controller()->getSelectedBuildX(), 0);
    EXPECT_EQ(controller()->getSelectedBuildY(), 0);
    // Three different values are used, so that a mix-up of ground kind, x and y would show.
    controller()->setSelectedBuildPosition(1, 7, 3);
    EXPECT_EQ(controller()->getSelectedBuildGroundKind(), 1);
    EXPECT_EQ(controller()->getSelectedBuildX(), 7);
    EXPECT_EQ(controller()->getSelectedBuildY(), 3);
}

TEST_F(GameControllerTest, ReloadWhenResumeIsTakenAndSetBack) {
    controller()->init();
    // The getter hands out the stored value and sets the flag to true in the same call. The first
    // read therefore gives the false set here, and the second gives true.
    controller()->setReleadWhenResumeNextTime(false);
    EXPECT_FALSE(controller()->getAndSetReleadWhenResumeNextTimeToTrue());
    EXPECT_TRUE(controller()->getAndSetReleadWhenResumeNextTimeToTrue());
    EXPECT_EQ(controller()->getGameVersion(), 1100);
}

// Handlers and services reach the clocks, login state and controllers without the game
// controller; the controller shows the same pieces, and a fresh game starts them afresh.
TEST_F(GameControllerTest, ServicesAreSharedWithTheControllerAndGoWithIt) {
    startController();
    GameServices* services = GameServices::getInstance();
    // The values are written through the services and read through the controller, which works
    // only if both use the same clock object.
    services->getClock()->calibrateTimeOffset(1800000000, 1700000000);
    services->getClock()->setLoginState(LoginStateLoggedIn);
    services->setReleadWhenResumeNextTime(false);
    EXPECT_DOUBLE_EQ(controller()->getCurrentTimeMillis(), 1800000000000.0);
    EXPECT_EQ(controller()->getLoginState(), LoginStateLoggedIn);
    EXPECT_EQ(controller()->getProgressQueueController(), services->getProgressQueueController());
    EXPECT_EQ(controller()->getResourceIncreaseController(), services->getResourceIncreaseController());
    EXPECT_EQ(controller()->getLogicMessageController(), services->getLogicMessageController());

    freshGame({});
    EXPECT_DOUBLE_EQ(GameServices::getInstance()->getClock()->getCurrentTimeMillis(), 0.0);
    EXPECT_EQ(GameServices::getInstance()->getClock()->getLoginState(), LoginStateNotLoggedIn);
    // The flag was set to false above and never read since, so a true here can only come from the
    // new game's starting value.
    EXPECT_TRUE(controller()->getAndSetReleadWhenResumeNextTimeToTrue());
}

// The back key reaches the controller through the keypad once started.
TEST_F(GameControllerTest, BackKeyShowsAndHidesTheQuitConfirmation) {
    // This local plays the part of the dialog on the Java side. The handlers hold a reference to
    // it, so it has to outlive each press of the back key below.
    bool quitShown = false;
    JavaCallHelper::registerSingleton(java::kActivityClass, "getJavaActivity", "()Ljava/lang/Object;");
    JavaCallHelper::registerInstance(java::kActivityClass, "isQuitConfirmDialogShown", "()Z",
                                     [&](const JavaCall&) { return JavaValue(quitShown); });
    JavaCallHelper::registerInstance(java::kActivityClass, "showQuitConfirmDialog", "()V", [&](const JavaCall&) {
        quitShown = true;
        return JavaValue();
    });
    JavaCallHelper::registerInstance(java::kActivityClass, "hideQuitConfirmDialog", "()V", [&](const JavaCall&) {
        quitShown = false;
        return JavaValue();
    });
    startController();
    // The controller asks the Java side whether the dialog is up and picks the action from the
    // answer: the first press finds it hidden and shows it, the second finds it shown and hides
    // it.
    back();
    EXPECT_TRUE(quitShown);
    back();
    EXPECT_FALSE(quitShown);
    // While the guide is running, the back key must not open the dialog.
    GuideManager::getInstance()->setGuideState(true);
    back();
    EXPECT_FALSE(quitShown);
    // The flag alone would also be false after a show followed by a hide. The single logged call
    // proves that the third press showed nothing.
    EXPECT_TRUE(JavaCallHelper::callsTo("showQuitConfirmDialog").size() == 1u);
}

} // namespace
} // namespace varnhelm::test
