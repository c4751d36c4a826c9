// Closes and connects in a row from the game thread, as a reconnect followed by leaving the game
// does, while the older connection's thread still winds down: every close reaches the connection
// it was asked for and every join of the network threads ends. The real message table, the real
// network threads, the loopback peer.
#include "TransportSupport.h"

#include "Core/GameController.h"
#include "Net/AppMessageFactory.h"
#include "Net/AppMessageHandler.h"
#include "Net/NetSettings.h"
#include "Net/NetSocketManager.h"
#include "Net/SocketClient.h"
#include "Protocol/ProtocolModules.h"
#include "peer/GamePeer.h"
#include "support/Watchdog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace transport_test;
using varnhelm::peer::GamePeer;
using varnhelm::test::Watchdog;

namespace {

// A join that a lost close leaves waiting is rescued (the peer drops the connection) past this.
constexpr std::chrono::seconds kJoinLimit{5};
// Enough rounds that a lost close or a second thread on the I/O shows on every run.
constexpr int kRounds = 20;

enum class Step {
    ConnectUp,  // connect and wait until the connection is up at both ends
    Connect,    // connect and go on at once
    NewestUp,   // wait until the newest connect is up: every attempt before it has ended by then
    Close,
    Join,       // join the network threads on this (the game) thread
    JoinAside,  // start a join on a helper thread and go on at once
    AwaitAside, // wait for the helper's join
};

struct Order {
    const char* name;
    std::vector<Step> steps;
};

class CloseOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        NetSettings::setScrambleKey(varnhelm::peer::kTestScrambleKey);
        GameController::getInstance()->receiveFromNetwork();
        takeQueued();
        ASSERT_NE(peer.start(), 0);
        manager = NetSocketManager::getInstance();
        manager->initWithFactory(new AppMessageFactory(Protocol::catalogue()));
        manager->getSession()->regConnectionHandler(new AppConnectionHandler(events.sink()));
        manager->getSession()->regMessageHandler(new AppMessageHandler(events.sink()));
        manager->setHost("127.0.0.1", peer.port());
    }

    void TearDown() override
    {
        {
            Watchdog watchdog(kJoinLimit, rescue(), "the socket manager's teardown");
            NetSocketManager::destroyInstance();
            EXPECT_FALSE(watchdog.expired()) << "the teardown's join ended only when the peer hung up";
        }
        peer.stop();
        takeSettled();
        NetSettings::setScrambleKey("");
    }

    std::function<void()> rescue()
    {
        return [this] { peer.closeClient(); };
    }

    size_t count(NetControlEvent event) const
    {
        const auto all = events.events();
        return static_cast<size_t>(std::count(all.begin(), all.end(), event));
    }

    // Plays the steps once; returns how many connects it made.
    size_t play(const Order& order, size_t& accepted)
    {
        size_t connects = 0;
        size_t ups = 0;
        std::optional<std::thread> aside;
        for (Step step : order.steps) {
            switch (step) {
            case Step::ConnectUp:
                manager->connect();
                ++connects;
                EXPECT_TRUE(events.waitFor(NetControlConnected, ++ups));
                EXPECT_TRUE(peer.waitForConnections(++accepted));
                break;
            case Step::NewestUp:
                EXPECT_TRUE(events.waitFor(NetControlConnected, ++ups));
                EXPECT_EQ(count(NetControlClosed), connects - 1) << "an older attempt is still open";
                break;
            case Step::Connect:
                manager->connect();
                ++connects;
                break;
            case Step::Close:
                manager->close();
                break;
            case Step::Join: {
                Watchdog watchdog(kJoinLimit, rescue(), "a join on the game thread");
                manager->joinNetworkThreads();
                EXPECT_FALSE(watchdog.expired()) << "the join ended only when the peer hung up";
                break;
            }
            case Step::JoinAside:
                aside.emplace([this] { manager->joinNetworkThreads(); });
                break;
            case Step::AwaitAside: {
                Watchdog watchdog(kJoinLimit, rescue(), "a join on a helper thread");
                aside->join();
                aside.reset();
                EXPECT_FALSE(watchdog.expired()) << "the join ended only when the peer hung up";
                break;
            }
            }
        }
        return connects;
    }

    GamePeer peer;
    EventRecorder events;
    NetSocketManager* manager = nullptr;
};

} // namespace

TEST_F(CloseOrder, EveryCloseReachesItsConnectionAndEveryJoinEnds)
{
    using S = Step;
    const Order orders[] = {
        {"reconnect, then leave", {S::ConnectUp, S::Close, S::Connect, S::Close, S::Join}},
        {"reconnect, then leave, joined aside",
         {S::ConnectUp, S::Close, S::Connect, S::Close, S::JoinAside, S::AwaitAside}},
        {"reconnect, join at once, then close",
         {S::ConnectUp, S::Close, S::Connect, S::JoinAside, S::Close, S::AwaitAside}},
        {"two closes", {S::ConnectUp, S::Close, S::Close, S::Join}},
        {"two reconnects, the newest stays",
         {S::ConnectUp, S::Close, S::Connect, S::Close, S::Connect, S::NewestUp, S::Close, S::Join}},
        {"connect over a connection, then close", {S::ConnectUp, S::Connect, S::Close, S::Join}},
        {"close and join without a connection", {S::Close, S::Join}},
    };
    size_t accepted = 0;
    for (const Order& order : orders) {
        for (int round = 1; round <= kRounds; ++round) {
            SCOPED_TRACE(std::string(order.name) + ", round " + std::to_string(round));
            events.clear();
            const NetSocketManager::ThreadCounts before = manager->threadCounts();
            const size_t connects = play(order, accepted);

            const NetSocketManager::ThreadCounts after = manager->threadCounts();
            EXPECT_EQ(after.started - before.started, static_cast<int>(connects));
            EXPECT_EQ(after.joined, after.started) << "a network thread still runs";
            EXPECT_TRUE(peer.waitForDisconnect()) << "a connection is still up at the peer";
            // Each connect ends in one close event, whether it was up, failed or closed first.
            EXPECT_EQ(count(NetControlStartConnect), connects);
            EXPECT_EQ(count(NetControlClosed), connects);
            accepted = peer.connectionCount();
            if (HasFailure())
                break; // one failed round tells; the next order still runs
        }
    }
}
