// A bounded soak of the real client against the loopback game server: rounds of login, a mix of
// good replies, pushes, split and packed frames, bad frames and disconnects, each round ending in a
// disconnect and the next one reconnecting and logging in again. At the end the store holds the
// last login, nothing registered is left over, and the heap has not grown beyond a bound.

#include "peer/GamePeer.h"

#include "Base/AudioManager.h"
#include "Service/GCMManager.h"
#include "Core/CoreHooks.h"
#include "Core/GameController.h"
#include "Base/LocalStoreManager.h"
#include "Handler/ErrorHandler.h"
#include "Java/PrefStore.h"
#include "Java/Prefs.h"
#include "Model/ConfigManager.h"
#include "Model/DataManager.h"
#include "Model/MemCity.h"
#include "Model/MemUser.h"
#include "Net/MessageRegistry.h"
#include "Dispatch/NetMessageController.h"
#include "Net/NetSettings.h"
#include "Net/NetSocketManager.h"
#include "Protocol/ProtocolModules.h"
#include "Protocol/UserMessages.h"
#include "Service/AccountManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cstddef>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VARNHELM_SOAK_SANITIZER_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VARNHELM_SOAK_SANITIZER_HEAP 1
#endif
#endif
#ifdef VARNHELM_SOAK_SANITIZER_HEAP
// Both sanitizer runtimes provide it; gcc installs no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace varnhelm::peer;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kSoakTime = std::chrono::milliseconds(3000);
constexpr int kMaxRounds = 150;
constexpr int kMinRounds = 3;
constexpr auto kWaitLimit = std::chrono::milliseconds(5000);
// Bytes the live heap may grow between the warmed-up store and the end.
constexpr std::size_t kHeapGrowthBound = 8u << 20;
constexpr int kLastEventId = 400;

// Live heap bytes, without what the sanitizers hold in quarantine.
std::size_t liveHeapBytes()
{
#ifdef VARNHELM_SOAK_SANITIZER_HEAP
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

Json::Value readJsonFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream stream(text.str());
    if (!Json::parseFromStream(builder, stream, &value, &errors))
        ADD_FAILURE() << path << ": " << errors;
    return value;
}

// Every reply of the protocol fixtures except logins, which would replace the player.
std::vector<Json::Value> fixtureReplies()
{
    std::vector<Json::Value> replies;
    const std::filesystem::path dir = std::filesystem::path(VARNHELM_FIXTURES_DIR) / "protocol";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const Json::Value all = readJsonFile(file.string());
        for (const std::string& name : all.getMemberNames()) {
            const Json::Value& reply = all[name];
            if (reply.isObject() && reply["type"].isString() && reply["action"].isString() &&
                reply["type"].asString() != "User")
                replies.push_back(reply);
        }
    }
    return replies;
}

std::vector<int> notifyCodes()
{
    std::vector<int> codes;
    Protocol::catalogue().forEachNotify([&](int code, MessageRegistry::Creator) { codes.push_back(code); });
    std::sort(codes.begin(), codes.end());
    return codes;
}

class TransportSoak : public varnhelm::test::EngineFixture {
protected:
    void SetUp() override
    {
        // Before the fixture counts live objects: an earlier test may have left the game behind.
        resetGame();
        EngineFixture::SetUp();
        java::installPrefStore(std::make_shared<java::MemoryPrefs>());
        NetSettings::setScrambleKey(peer.key());
        installCoreHooks();
        GameController* game = GameController::getInstance();
        game->init();
        game->start();
        DataManager::getInstance()->init();
        game->getNetMessageController()->init();
        game->getNetMessageController()->setErrorHandler(&ErrorHandler::onError);
        NetSocketManager::getInstance()->init();

        login = readJsonFile(std::string(VARNHELM_FIXTURES_DIR) + "/store/login_replies.json")["login"];
        Json::Value fields = login;
        for (const char* key : {"type", "action", "ret"})
            fields.removeMember(key);
        peer.reply("User", "doLogin", fields);
        ASSERT_NE(peer.start(), 0);
        NetSocketManager::getInstance()->setHost("127.0.0.1", peer.port());
    }

    void TearDown() override
    {
        NetSocketManager::getInstance()->close();
        NetSocketManager::getInstance()->joinNetworkThreads();
        peer.stop();
        resetGame();
        NetSettings::setScrambleKey("");
        EngineFixture::TearDown();
    }

    static void resetGame()
    {
        GameController::destroyInstance();
        NetSocketManager::destroyInstance();
        DataManager::destroyInstance();
        ConfigManager::destroyInstance();
        AccountManager::destroyInstance();
        GCMManager::destroyInstance();
        LocalStoreManager::destroyInstance();
        AudioManager::destroyInstance();
    }

    GameController* game() { return GameController::getInstance(); }

    // Steps frames, with real time passing for the network thread, until the predicate holds.
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = kWaitLimit)
    {
        const auto deadline = Clock::now() + limit;
        while (!done()) {
            if (Clock::now() > deadline)
                return false;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void pumpFor(std::chrono::milliseconds span)
    {
        const auto until = Clock::now() + span;
        pumpUntil([&] { return Clock::now() >= until; }, span + std::chrono::milliseconds(50));
    }

    bool loggedIn()
    {
        const MemUser* user = DataManager::getInstance()->getUser();
        return game()->getLoginState() == LoginStateLoggedIn && user && user->name == "Ann";
    }

    // Connects, waits for the connection, and logs in with the cached passport.
    void connectAndLogin(int round)
    {
        NetSocketManager* net = NetSocketManager::getInstance();
        net->connect();
        ASSERT_TRUE(pumpUntil([&] { return game()->getNetState() == 1; })) << "round " << round << ": no connection";
        game()->setLoginState(LoginStateNotLoggedIn);
        DataManager::getInstance()->getUser()->name.clear();
        net->send(std::make_shared<Protocol::User::DoLoginRequest>("11111111-2222-4333-8444-555555555555", "", "en", 1));
        ASSERT_TRUE(pumpUntil([&] { return loggedIn(); })) << "round " << round << ": no login";
    }

    // One burst of traffic chosen by the round's generator.
    void chaos(std::mt19937& random)
    {
        std::uniform_int_distribution<int> pick(0, 9);
        const int actions = 4 + static_cast<int>(random() % 5);
        for (int i = 0; i < actions; ++i) {
            const Json::Value& reply = replies[random() % replies.size()];
            switch (pick(random)) {
            case 0:
            case 1: peer.push(reply, random() % 2 == 0); break;
            case 2: peer.pushNotify(codes[random() % codes.size()]); break;
            case 3: {
                const Bytes frame = peer.frame(reply, random() % 2 == 0);
                peer.sendSplit(frame, {1, 5, frame.size() / 2}, std::chrono::milliseconds(1));
                break;
            }
            case 4: peer.pushTogether({reply, replies[random() % replies.size()], replies[random() % replies.size()]}); break;
            case 5: peer.sendRaw(GamePeer::unknownKindFrame()); break;
            case 6: peer.sendRaw(random() % 2 ? GamePeer::emptyFrame() : peer.brokenGzipFrame()); break;
            case 7: peer.sendRaw(random() % 2 ? peer.nonJsonFrame() : peer.frameOfText("[1,\"type\",{}]")); break;
            case 8: {
                // The right envelope with members of the wrong JSON types.
                Json::Value wrong = reply;
                for (const std::string& name : reply.getMemberNames())
                    if (name != "type" && name != "action" && name != "ret")
                        wrong[name] = random() % 2 ? Json::Value("text") : Json::Value(Json::arrayValue);
                peer.push(wrong);
                break;
            }
            default: peer.sendRaw(peer.frameOfText("{\"type\":7,\"action\":[],\"ret\":\"0\"}")); break;
            }
            pumpFor(std::chrono::milliseconds(3));
        }
    }

    // Ends the round's connection one of three ways and waits until the game has seen it close.
    void disconnect(int round)
    {
        switch (round % 3) {
        case 0: peer.closeClient(); break;
        case 1: peer.sendRaw(GamePeer::oversizeHeader(6000000)); break;
        default: NetSocketManager::getInstance()->close(); break;
        }
        ASSERT_TRUE(pumpUntil([&] { return game()->getNetState() == 2; })) << "round " << round << ": never closed";
        ASSERT_TRUE(peer.waitForDisconnect()) << "round " << round;
        NetSocketManager::getInstance()->joinNetworkThreads();
    }

    std::vector<std::size_t> subscriptionCounts()
    {
        std::vector<std::size_t> counts;
        LogicMessageController* bus = game()->getLogicMessageController();
        for (int id = 0; id <= kLastEventId; ++id)
            counts.push_back(bus->getDelegateCount(static_cast<LogicTriggerEvent>(id)));
        return counts;
    }

    GamePeer peer;
    Json::Value login;
    const std::vector<Json::Value> replies = fixtureReplies();
    const std::vector<int> codes = notifyCodes();
};

} // namespace

TEST_F(TransportSoak, SurvivesMixedTrafficAndReconnectsWithAConsistentStore)
{
    ASSERT_FALSE(replies.empty());
    ASSERT_FALSE(codes.empty());
    // A warm-up round, so the first-use allocations are behind the baseline.
    ASSERT_NO_FATAL_FAILURE(connectAndLogin(0));
    std::mt19937 warm(7);
    chaos(warm);
    ASSERT_NO_FATAL_FAILURE(disconnect(0));
    ASSERT_NO_FATAL_FAILURE(connectAndLogin(0));
    const std::vector<std::size_t> subscriptions = subscriptionCounts();
    ASSERT_NO_FATAL_FAILURE(disconnect(0));
    const std::size_t heapBefore = liveHeapBytes();

    const auto end = Clock::now() + kSoakTime;
    int rounds = 0;
    for (int round = 1; round <= kMaxRounds && (Clock::now() < end || rounds < kMinRounds); ++round, ++rounds) {
        std::mt19937 random(static_cast<unsigned>(round));
        ASSERT_NO_FATAL_FAILURE(connectAndLogin(round));
        chaos(random);
        ASSERT_NO_FATAL_FAILURE(disconnect(round));
    }

    ASSERT_NO_FATAL_FAILURE(connectAndLogin(rounds + 1));
    // The store holds the last login's player and city, and nothing of the noise replaced them.
    DataManager* store = DataManager::getInstance();
    EXPECT_EQ(store->getUser()->uid, 501);
    EXPECT_EQ(store->getUser()->name, "Ann");
    EXPECT_EQ(store->getCurrentCityId(), 205030);
    EXPECT_EQ(store->getCityList().size(), 2u);
    EXPECT_EQ(game()->getNetMessageController()->getListenerCount(), 0u);
    EXPECT_EQ(subscriptionCounts(), subscriptions);
    EXPECT_GE(peer.connectionCount(), static_cast<size_t>(rounds + 3));

    ASSERT_NO_FATAL_FAILURE(disconnect(rounds + 1));
    // Each kind of bad input reached the client and was dropped there (a cut gzip stream inflates
    // to the text before the cut, which then is no JSON). Read once no network thread logs any more.
    for (const char* dropped : {"unknown kind", "empty frame", "not JSON", "not a JSON object",
                                "type or action is not a string", "exceeds the receive buffer"})
        EXPECT_TRUE(logs().contains(dropped)) << dropped;
    const std::size_t heapAfter = liveHeapBytes();
    EXPECT_LT(heapAfter, heapBefore + kHeapGrowthBound)
        << "heap grew from " << heapBefore << " to " << heapAfter << " bytes over " << rounds << " rounds";
    std::printf("soak: %d rounds, %zu connections, heap %zu -> %zu bytes\n", rounds, peer.connectionCount(), heapBefore,
                heapAfter);
}
