/*
 * Drives the whole application from launch to exit against fake Java classes, in-memory
 * preferences, a local game server and a fake HTTP transport. An observer collects the names of
 * the launch steps, which lets the tests check their order and what is left out when strings are
 * missing. Other tests cover language and frame rate choice, the screen setup, and going to the
 * background and back. The exit tests open real connections and then check that every network
 * thread is joined. Tests that launch several times destroy the application and reset the
 * singletons before each new launch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "App/GameApplication.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "App/JniEntry.h"
#include "Core/Overlay/GlobalMaskLayer.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "Java/PrefStore.h"
#include "Http/FakeTransport.h"
#include "Http/HttpClient.h"
#include "Net/AccountServerSettings.h"
#include "Net/NetSettings.h"
#include "Net/NetSocketManager.h"
#include "Service/NetHttpManager.h"
#include "Util/LocalizationManager.h"
#include "Model/ServerItem.h"
#include "View/Login/AccountDialogUtil.h"
#include "base/Application.h"
#include "base/Director.h"
#include "base/GLView.h"
#include "base/Log.h"
#include "common/GameFixture.h"
#include "peer/GamePeer.h"
#include "support/Watchdog.h"

namespace varnhelm::test {
namespace {

const char* kEnglish = R"({"hello":"Hello"})";

class GameApplicationTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Installed before any test calls launch, so the list starts with the very first step. The
        // names are copied into strings, so the list does not depend on how long the passed
        // pointers stay valid.
        GameApplication::launchObserver.install([this](const char* step) { steps.push_back(step); });
    }
    // Sets the two halves of the device locale where the launch reads them: the language from the
    // engine, the country from a static Java method. It has to run before launch.
    void deviceIs(const std::string& language, const std::string& country) {
        engine::Application::setCurrentLanguageCode(language);
        JavaCallHelper::registerStatic(java::kEngineHelperClass, "getCurrentCountry", "()Ljava/lang/String;",
                                       [country](const JavaCall&) { return JavaValue(country); });
    }
    std::vector<std::string> steps;
};

TEST_F(GameApplicationTest, LaunchInitialisesTheSingletonsInOrderBeforeTheLanguage) {
    provideStringFile("Strings/en_us.json", kEnglish);
    launch();
    const std::vector<std::string> expected = {
        "GameController::init", "ConfigManager::init", "AccountManager::init", "NetSocketManager::init",
        "NetHttpManager::init", "DataManager::init", "GuideManager::init", "ChatEmotionManager::init",
        "LocalStoreManager::getString(last_set_lang)", "LocalizationManager::init", "LocalizationManager::load",
        "UITexMemoryManager::init", "GameController::start", "AudioManager::init", "ViewController::init",
    };
    // Compares the whole list, so an added, dropped or moved step fails here. The stored language
    // has to be read before LocalizationManager::init, and the strings loaded before
    // GameController::start.
    EXPECT_EQ(steps, expected);
    EXPECT_TRUE(controller()->isInitComplete());
}

// The lower layers reach the screens only through hooks: a launch that forgot one would leave
// that call doing nothing.
TEST_F(GameApplicationTest, LaunchInstallsTheHooksTheLowerLayersCall) {
    provideStringFile("Strings/en_us.json", kEnglish);
    launch();
    // Looks up each name separately and does not compare whole lists, so further hooks may be
    // installed without breaking the test.
    const std::vector<std::string> installed = HookRegistry::installedNames();
    for (const char* name :
         {"ServiceHooks::toastSink", "GoodsUtil::gainEffect", "BuildingFace::iconNamer",
          "HandlerHooks::cityLostSceneShown", "HandlerHooks::gatherStarted", "HandlerHooks::gatherEnded",
          "HandlerHooks::gathersEnded",
          "HandlerHooks::goodsGot", "HandlerHooks::goodsListText", "HandlerHooks::useGoodsShown",
          "HandlerHooks::goodsToasted", "HandlerHooks::guideSignal", "HandlerHooks::guideShown",
          "HandlerHooks::privateHistoryAdded", "HandlerHooks::userRenamed", "DataManager::privateHistoryLoader"})
        EXPECT_NE(std::find(installed.begin(), installed.end(), name), installed.end()) << name;
}

TEST_F(GameApplicationTest, LanguageComesFromTheStoredChoiceElseTheDevice) {
    struct Case {
        const char* stored; // null: nothing stored
        const char* language;
        const char* country;
        const char* locale;
    };
    // A stored value wins even if it is unusable: "xx" and "" both give "en" although the device
    // says zh_TW or ru_RU. Only with nothing stored does the device decide, regardless of letter
    // case, so "ZH" with "hk" gives "zh_tw". The country can outweigh the language, as "en" with
    // "RU" gives "ru", and a pair without a match such as fr_FR ends at "en".
    const Case cases[] = {
        {"fr", "zh", "TW", "fr"},
        {"xx", "zh", "TW", "en"},
        {"", "ru", "RU", "en"},
        {nullptr, "zh", "TW", "zh_tw"},
        {nullptr, "ZH", "hk", "zh_tw"},
        {nullptr, "zh", "CN", "zh_cn"},
        {nullptr, "en", "RU", "ru"},
        {nullptr, "fr", "FR", "en"},
    };
    provideStringFile("Strings/en_us.json", kEnglish);
    for (const Case& c : cases) {
        // The old application goes first, while the singletons it uses still exist; then these are
        // reset and get an empty preference store. Without this, a row would see the language
        // chosen by the row before.
        destroyGameApplication();
        resetGameSingletons();
        prefs = std::make_shared<java::MemoryPrefs>();
        java::installPrefStore(prefs);
        // A null writes nothing, which is a different case from storing an empty string.
        if (c.stored) prefs->setString("last_set_lang", c.stored);
        deviceIs(c.language, c.country);
        launch();
        EXPECT_EQ(LocalizationManager::getInstance()->getCurrentLocaleString(), c.locale)
            << (c.stored ? c.stored : "(none)") << " " << c.language << "_" << c.country;
        // Every language without its own file here falls back to the English one.
        EXPECT_EQ(LocalizationManager::getInstance()->getString("hello"), "Hello");
    }
}

TEST_F(GameApplicationTest, FrameIntervalFollowsTheLowFrameRateSetting) {
    struct Case {
        int stored; // -1: absent
        double interval;
    };
    // An absent setting must act like false: -1 and 0 both expect 1/60 of a second per frame, and
    // only 1 expects 1/30.
    const Case cases[] = {{-1, 1.0 / 60.0}, {0, 1.0 / 60.0}, {1, 1.0 / 30.0}};
    provideStringFile("Strings/en_us.json", kEnglish);
    for (const Case& c : cases) {
        destroyGameApplication();
        resetGameSingletons();
        prefs = std::make_shared<java::MemoryPrefs>();
        java::installPrefStore(prefs);
        if (c.stored >= 0) prefs->setBoolean("is_low_frame_rate", c.stored == 1);
        // Starts at 0, which no row expects, so a launch that never calls the Java method fails
        // the check below.
        double rendererInterval = 0;
        JavaCallHelper::registerStatic(java::kEngineRendererClass, "setAnimationInterval", "(D)V",
                                       [&](const JavaCall& call) {
                                           rendererInterval = call.args.at(0).asDouble();
                                           return JavaValue();
                                       });
        launch();
        EXPECT_DOUBLE_EQ(engine::Director::getInstance()->getAnimationInterval(), c.interval) << c.stored;
        // The interval has to reach both sides: the director and the Java renderer.
        EXPECT_DOUBLE_EQ(rendererInterval, c.interval) << c.stored;
    }
}

TEST_F(GameApplicationTest, LaunchSetsThePortraitDesignShowingAllOfIt) {
    provideStringFile("Strings/en_us.json", kEnglish);
    engine::LogCapture logs;
    // The frame has the same 9:16 shape as the 720 by 1280 design and is 1.5 times as large, so
    // frame size and design size cannot be mixed up without a failure.
    launch(1080, 1920);
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getFrameSize().width, 1080.f);
    EXPECT_EQ(view->getDesignResolutionSize().width, 720.f);
    EXPECT_EQ(view->getDesignResolutionSize().height, 1280.f);
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(director->getProjection(), engine::Projection::_2D);
    EXPECT_TRUE(logs.contains("1080.000000, 1920.000000"));
}

TEST_F(GameApplicationTest, ASecondSurfaceIsIgnored) {
    provideStringFile("Strings/en_us.json", kEnglish);
    launch(720, 1280);
    // Forgets the steps of the real launch, so any entry found below comes from the second
    // surface.
    steps.clear();
    nativeRendererInit(1080, 1920);
    EXPECT_TRUE(steps.empty());
    // The width stays at the 720 of the first surface; the 1080 passed second must not replace it.
    EXPECT_EQ(engine::Director::getInstance()->getOpenGLView()->getFrameSize().width, 720.f);
}

TEST_F(GameApplicationTest, MissingStringsEndTheGameBeforeTheFirstScene) {
    // No string file is provided here, which is what makes this launch fail.
    launch();
    // The launch runs on to its last step after exitGame has been called; only the start of the
    // game and the audio are left out.
    EXPECT_EQ(steps.back(), "ViewController::init");
    EXPECT_NE(std::find(steps.begin(), steps.end(), "GameController::exitGame"), steps.end());
    EXPECT_EQ(std::find(steps.begin(), steps.end(), "GameController::start"), steps.end());
    EXPECT_EQ(std::find(steps.begin(), steps.end(), "AudioManager::init"), steps.end());
    EXPECT_FALSE(controller()->isInitComplete());
    // The exit is a request that takes effect with a frame, so one step is needed before the
    // director reports its end.
    step();
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

TEST_F(GameApplicationTest, ForegroundHandlesAQueuedConnectionEventBeforeItsOwnEvent) {
    provideStringFile("Strings/en_us.json", kEnglish);
    launch();
    EventRecorder recorder(bus());
    recorder.listen({NetConnected, AppEnterBackground, AppEnterForeground});
    engine::LogCapture logs;
    getGameApplication()->applicationDidEnterBackground();
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    // While the application is in the background a frame must do nothing, so the event queued next
    // cannot be handled by a frame and has to wait for the return.
    EXPECT_FALSE(engine::Director::getInstance()->stepFrame(1.0f / 60.0f));
    controller()->pushNetControlEvent(NetControlConnected); // from the network thread meanwhile
    getGameApplication()->applicationWillEnterForeground();
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    // NetConnected stands before AppEnterForeground, so listeners to the foreground event already
    // see the current connection state.
    EXPECT_EQ(recorder.events(),
              (std::vector<std::string>{"AppEnterBackground()", "NetConnected()", "AppEnterForeground()"}));
    EXPECT_TRUE(logs.contains("Application Enter Background"));
    EXPECT_TRUE(logs.contains("Application Enter Foreground"));
}

// The game's end waits for its network thread, so nothing it still does (a log line, the close
// event) runs against what the caller tears down next.
TEST_F(GameApplicationTest, ExitJoinsTheNetworkThreadOfARunningConnection) {
    provideStringFile("Strings/en_us.json", kEnglish);
    // The client gets the key the test server uses. The setting is global and outlives the
    // application, so it is cleared again at the end of the test.
    NetSettings::setScrambleKey(peer::kTestScrambleKey);
    peer::GamePeer server;
    ASSERT_NE(server.start(), 0);
    launch();
    NetSocketManager* net = NetSocketManager::getInstance();
    net->setHost("127.0.0.1", server.port());
    net->connect();
    // The exit is only worth testing with a live connection, so the test waits until the server
    // has accepted it.
    ASSERT_TRUE(server.waitForConnections(1));
    destroyGameApplication();
    // Read after the exit through the pointer taken before it, so the manager object has to
    // survive destroyGameApplication.
    const NetSocketManager::ThreadCounts counts = net->threadCounts();
    EXPECT_EQ(counts.started, 1);
    // Comparing with started and not with a fixed number states the rule itself: each thread that
    // was started has been joined.
    EXPECT_EQ(counts.joined, counts.started) << "a network thread outlives the game";
    EXPECT_TRUE(server.waitForDisconnect());
    NetSettings::setScrambleKey("");
}

// Leaving the game right after its connection was closed and opened again ends: the exit's close
// reaches the newest connection, also while the older one's thread still winds down, and the
// join of the network threads ends. The overlay's reconnect closes and connects in one go; a
// server change closes and connects from the logon scene it switches to (in the same frame here,
// where no loading layout is there to put frames between).
TEST_F(GameApplicationTest, ExitRightAfterAReconnectOrAServerChangeEnds) {
    const struct {
        const char* name;
        bool serverChange;
    } cases[] = {{"reconnect", false}, {"server change", true}};
    // Whether the older thread is still winding down at the exit depends on timing, so each case
    // is repeated to give different interleavings a chance.
    constexpr int kRounds = 5;
    NetSettings::setScrambleKey(peer::kTestScrambleKey);
    peer::GamePeer server;
    ASSERT_NE(server.start(), 0);
    for (const auto& c : cases) {
        for (int round = 1; round <= kRounds; ++round) {
            SCOPED_TRACE(std::string(c.name) + ", round " + std::to_string(round));
            destroyGameApplication();
            resetGameSingletons();
            prefs = std::make_shared<java::MemoryPrefs>();
            java::installPrefStore(prefs);
            JavaCallHelper::registerStatic(java::kDeviceUtilClass, "isNetworkAvailable", "()Z",
                                           [](const JavaCall&) { return JavaValue(true); });
            provideStringFile("Strings/en_us.json", kEnglish);
            launch();
            NetSocketManager* net = NetSocketManager::getInstance();
            net->setHost("127.0.0.1", server.port());
            // One server serves all rounds and its count keeps growing, so the wait below is for
            // one more than the count before this connect.
            const std::size_t accepted = server.connectionCount();
            net->connect();
            ASSERT_TRUE(server.waitForConnections(accepted + 1));
            if (c.serverChange) {
                // The server change switches scenes, so the first scene has to be running before
                // it is asked for.
                ASSERT_TRUE(stepUntil([] { return ViewController::getInstance()->getRunningScene() != nullptr; }));
                ServerItem moved;
                moved.ip = "127.0.0.1";
                moved.port = server.port();
                moved.serverId = "s2";
                ASSERT_TRUE(AccountDialogUtil::changeServer(moved));
                // Left in the frame that connects to the new server.
                ASSERT_TRUE(stepUntil([net] { return net->threadCounts().started == 2; }));
            } else {
                GlobalMaskLayer::reconnector();
            }
            {
                // If the exit hangs, the server closes the client after five seconds. That lets
                // the join end, so the test fails with a message and does not block the whole run.
                Watchdog watchdog(std::chrono::seconds(5), [&server] { server.closeClient(); }, "the game's exit");
                destroyGameApplication();
                EXPECT_FALSE(watchdog.expired()) << "the exit ended only when the server hung up";
            }
            const NetSocketManager::ThreadCounts counts = net->threadCounts();
            // One thread comes from the first connect and one from the reconnect or server change.
            // A count of 1 would mean that the second connection was never opened and the round
            // tested nothing.
            EXPECT_EQ(counts.started, 2);
            EXPECT_EQ(counts.joined, counts.started) << "a network thread outlives the game";
            EXPECT_TRUE(server.waitForDisconnect()) << "the connection outlives the game";
            // Leaves only the rounds of this case, so the other case still runs after a failure.
            if (HasFailure()) break;
        }
    }
    NetSettings::setScrambleKey("");
}

// Linux lists each thread of the process as a directory under /proc/self/task, so counting the
// directories counts the threads, including those the test itself uses.
std::size_t threadsRunning() {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) count += entry.is_directory();
    return count;
}

// Every thread the library started ends with the game: the socket's network thread and the HTTP
// worker, even with a transfer under way.
TEST_F(GameApplicationTest, ExitLeavesNoThreadOfTheLibraryRunning) {
    provideStringFile("Strings/en_us.json", kEnglish);
    NetSettings::setScrambleKey(peer::kTestScrambleKey);
    peer::GamePeer server;
    ASSERT_NE(server.start(), 0);
    AccountServerSettings::setBaseAddresses({"http://127.0.0.1:9/"});
    // Taken after the test server has started and before the launch, so threads the server already
    // runs belong to the baseline and are not blamed on the game.
    const std::size_t before = threadsRunning();
    launch();
    NetSocketManager* net = NetSocketManager::getInstance();
    net->setHost("127.0.0.1", server.port());
    net->connect();
    ASSERT_TRUE(server.waitForConnections(1));
    std::shared_ptr<engine::network::FakeTransport> http = engine::network::FakeTransport::current();
    ASSERT_NE(http, nullptr);
    // Held before the request is made, so the transfer cannot finish and is still under way at the
    // exit.
    http->hold("http://127.0.0.1:9/");
    NetHttpManager::getInstance()->init();
    NetHttpManager::getInstance()->getServerList();
    ASSERT_TRUE(engine::network::HttpClient::getInstance()->waitIdle());
    ASSERT_EQ(http->heldCount(), 1u);
    // The two extra threads are the socket's network thread and the HTTP worker. Checking this
    // first proves that both were running, so the later return to the baseline means something.
    EXPECT_EQ(threadsRunning(), before + 2);

    destroyGameApplication();
    // A joined thread may still be listed for a moment while the system reaps it.
    for (int i = 0; i < 500 && threadsRunning() > before; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The loop above gives up after 500 waits of 10 ms, about five seconds, so a thread that
    // really stays fails here and does not hang the test.
    EXPECT_EQ(threadsRunning(), before);
    AccountServerSettings::setBaseAddresses({});
    NetSettings::setScrambleKey("");
}

TEST_F(GameApplicationTest, ExitDropsTheLoadedStrings) {
    provideStringFile("Strings/en_us.json", kEnglish);
    launch();
    // Shows that the text was loaded, so the missing key below is due to the exit and not to a
    // failed load.
    ASSERT_EQ(LocalizationManager::getInstance()->getString("hello"), "Hello");
    destroyGameApplication();
    // A lookup without a match returns the key followed by a marker, which shows that the manager
    // still answers after the exit but holds no strings.
    EXPECT_EQ(LocalizationManager::getInstance()->getString("hello"), "hello???Key Not Found");
}

} // namespace
} // namespace varnhelm::test
