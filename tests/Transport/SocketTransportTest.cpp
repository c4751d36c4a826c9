// The game-server connection end to end: the real network thread against the loopback peer.
#include "TransportSupport.h"

#include "Core/GameController.h"
#include "Net/AppMessageFactory.h"
#include "Net/AppMessageHandler.h"
#include "Net/NetDebugLog.h"
#include "Net/NetSettings.h"
#include "Net/NetSocketManager.h"
#include "Net/SocketClient.h"
#include "peer/GamePeer.h"
#include "peer/PeerJson.h"

#include "base/Log.h"

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>

#include <thread>

using namespace transport_test;
using varnhelm::peer::Bytes;
using varnhelm::peer::GamePeer;

namespace {

class SocketTransport : public ::testing::Test {
protected:
    void SetUp() override
    {
        NetSettings::setScrambleKey(varnhelm::peer::kTestScrambleKey);
        GameController::getInstance()->receiveFromNetwork();
        takeQueued(); // nothing left over from an earlier test
        ASSERT_NE(peer.start(), 0);
        manager = NetSocketManager::getInstance();
        manager->initWithFactory(new AppMessageFactory(probeRegistry()));
        manager->getSession()->regConnectionHandler(new AppConnectionHandler(events.sink()));
        manager->getSession()->regMessageHandler(new AppMessageHandler(events.sink()));
        manager->setHost("127.0.0.1", peer.port());
    }

    void TearDown() override
    {
        NetSocketManager::destroyInstance();
        peer.stop();
        takeSettled();
        NetSettings::setScrambleKey("");
    }

    // Connects and waits until both ends see the connection.
    void connectAndWait(size_t connection = 1)
    {
        manager->connect();
        ASSERT_TRUE(events.waitFor(NetControlConnected, connection));
        ASSERT_TRUE(peer.waitForConnections(connection));
    }

    // Closes from the game thread and waits for the network thread to report it.
    void closeAndWait(size_t closes = 1)
    {
        manager->close();
        ASSERT_TRUE(events.waitFor(NetControlClosed, closes));
        ASSERT_TRUE(peer.waitForDisconnect());
    }

    void sendEcho(int seq)
    {
        Json::Value fields;
        fields["seq"] = seq;
        manager->send(new ProbeMessage("Test", "echo", fields));
    }

    // What arrived ahead of a sentinel echo that the peer pushes now.
    std::vector<std::shared_ptr<AppMessage>> takeBeforeSentinel()
    {
        EXPECT_TRUE(peer.push(echo(kSentinelSeq)));
        bool arrived = false;
        auto before = takeUntilSentinel(arrived);
        EXPECT_TRUE(arrived) << "the sentinel echo came";
        return before;
    }

    // The frames the peer received ahead of a sentinel echo sent now (one strand keeps the order).
    std::vector<varnhelm::peer::ReceivedFrame> receivedBeforeSentinel()
    {
        sendEcho(kSentinelSeq);
        for (size_t count = 1; peer.waitForFrames(count); ++count) {
            const auto frames = peer.received();
            for (size_t i = 0; i < frames.size(); ++i)
                if (frames[i].isJson && frames[i].json["seq"].asInt() == kSentinelSeq)
                    return std::vector<varnhelm::peer::ReceivedFrame>(frames.begin(), frames.begin() + i);
            count = frames.size();
        }
        ADD_FAILURE() << "the sentinel echo never reached the peer";
        return peer.received();
    }

    static uint16_t closedPort()
    {
        boost::asio::io_context io;
        boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
        return acceptor.local_endpoint().port(); // nothing listens once the acceptor is gone
    }

    GamePeer peer;
    EventRecorder events;
    NetSocketManager* manager = nullptr;
};

using Events = std::vector<NetControlEvent>;

} // namespace

// --- Receiving ---

TEST_F(SocketTransport, TwoFramesInOneReadAreQueuedInOrder)
{
    connectAndWait();
    ASSERT_TRUE(peer.pushTogether({echo(1), echo(2)}));
    EXPECT_EQ(seqsOf(takeMessages(2)), (std::vector<int>{1, 2}));
}

TEST_F(SocketTransport, FrameSplitOverThreeReadsIsCutWhenCompleteAndTheRestKept)
{
    connectAndWait();
    const Bytes first = peer.frame(echo(1));
    const Bytes second = peer.frame(echo(2));
    Bytes third(first.begin() + 9, first.end());
    third.insert(third.end(), second.begin(), second.begin() + 4); // the next frame's start comes along

    ASSERT_TRUE(peer.sendRaw(Bytes(first.begin(), first.begin() + 3)));
    EXPECT_TRUE(takeSettled().empty());
    ASSERT_TRUE(peer.sendRaw(Bytes(first.begin() + 3, first.begin() + 9)));
    EXPECT_TRUE(takeSettled().empty());
    ASSERT_TRUE(peer.sendRaw(third));
    EXPECT_EQ(seqsOf(takeMessages(1)), std::vector<int>{1});
    EXPECT_TRUE(takeSettled().empty()); // the next frame's start is buffered: no sentinel can follow yet
    ASSERT_TRUE(peer.sendRaw(Bytes(second.begin() + 4, second.end())));
    EXPECT_EQ(seqsOf(takeMessages(1)), std::vector<int>{2});
    EXPECT_TRUE(takeBeforeSentinel().empty());
}

TEST_F(SocketTransport, FiveByteFrameWaitsForOneMoreByteAndIsThenDropped)
{
    connectAndWait();
    ASSERT_TRUE(peer.sendRaw(GamePeer::emptyFrame()));
    EXPECT_TRUE(takeSettled().empty());
    ASSERT_TRUE(peer.push(echo(7)));
    EXPECT_EQ(seqsOf(takeMessages(1)), std::vector<int>{7});
    EXPECT_TRUE(takeBeforeSentinel().empty());
    EXPECT_EQ(events.events(), (Events{NetControlStartConnect, NetControlConnected}));
}

TEST_F(SocketTransport, BadFramesAreDroppedAndTheConnectionStaysUp)
{
    connectAndWait();
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"unknown kind", GamePeer::unknownKindFrame()},
        {"length 0", GamePeer::emptyFrame()},
        {"broken gzip", peer.brokenGzipFrame()},
        {"not JSON", peer.nonJsonFrame()},
        {"no row for the pair", peer.frame(GamePeer::message("Test", "unknownAction"))},
        {"envelope not an object", peer.frameOfText("[1,2,3]")},
        {"type not a string", peer.frameOfText("{\"type\":5,\"action\":\"echo\",\"ret\":0}")},
        {"inflates past the receive buffer",
         peer.frameOfText("{\"type\":\"Test\",\"action\":\"echo\",\"ret\":0,\"pad\":\"" +
                              std::string(NetSettings::kReceiveBufferSize, 'x') + "\"}",
                          true)},
    };
    int seq = 0;
    for (const auto& c : cases) {
        Bytes both = c.bytes;
        const Bytes good = peer.frame(echo(++seq));
        both.insert(both.end(), good.begin(), good.end());
        ASSERT_TRUE(peer.sendRaw(both));
        EXPECT_EQ(seqsOf(takeMessages(1)), std::vector<int>{seq}) << c.name;
    }
    EXPECT_TRUE(takeBeforeSentinel().empty());
    EXPECT_EQ(events.events(), (Events{NetControlStartConnect, NetControlConnected}));
}

TEST_F(SocketTransport, CompressedFramesAndRefusalsArriveAsMessages)
{
    connectAndWait();
    Json::Value big = echo(1);
    big["pad"] = std::string(20000, 'p');
    ASSERT_TRUE(peer.push(big));
    ASSERT_TRUE(peer.push(GamePeer::message("Test", "echo", 1003)));
    const auto messages = takeMessages(2);
    ASSERT_EQ(messages.size(), 2u);
    auto* probe = dynamic_cast<ProbeMessage*>(messages[0].get());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->body()["pad"].asString().size(), 20000u);
    EXPECT_EQ(dynamic_cast<ProbeMessage*>(messages[1].get()), nullptr) << "a refusal is an error response";
    EXPECT_EQ(messages[1]->getAction(), "echo");
}

TEST_F(SocketTransport, PushedNotificationsArriveWithoutARequest)
{
    connectAndWait();
    Json::Value fields;
    fields["seq"] = 3;
    ASSERT_TRUE(peer.pushNotify(2004, fields));
    ASSERT_TRUE(peer.pushNotify(2012)); // no class for this code: dropped
    const auto messages = takeMessages(1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->getType(), "Notify");
    EXPECT_EQ(seqsOf(messages), std::vector<int>{3});
    EXPECT_TRUE(takeBeforeSentinel().empty());
}

TEST_F(SocketTransport, LargestFrameTheBufferHoldsIsDelivered)
{
    connectAndWait();
    // Payload of 5,119,995 bytes: with its header it fills the receive buffer exactly.
    const std::string head = "{\"type\":\"Test\",\"action\":\"echo\",\"ret\":0,\"seq\":9,\"pad\":\"";
    std::string text = head + std::string(NetSettings::kReceiveBufferSize - 5 - head.size() - 2, 'x') + "\"}";
    Bytes payload(text.begin(), text.end());
    varnhelm::peer::scrambleInPlace(payload, peer.key());
    ASSERT_TRUE(peer.sendRaw(varnhelm::peer::rawFrame(varnhelm::peer::kPlainFrame, payload)));
    EXPECT_EQ(seqsOf(takeMessages(1, std::chrono::seconds(10))), std::vector<int>{9});
}

TEST_F(SocketTransport, OversizeLengthClosesAtOnceAndTheNextConnectWorks)
{
    // Each one past what the buffer holds; the last two wrap around in 32-bit arithmetic.
    const uint32_t lengths[] = {5119996u, 0xFFFFFFFBu, 0xFFFFFFFFu};
    size_t round = 0;
    for (uint32_t length : lengths) {
        ++round;
        connectAndWait(round);
        ASSERT_TRUE(peer.sendRaw(GamePeer::oversizeHeader(length)));
        ASSERT_TRUE(events.waitFor(NetControlClosed, round)) << length;
        EXPECT_TRUE(peer.waitForDisconnect()) << length;
    }
    connectAndWait(round + 1);
    ASSERT_TRUE(peer.push(echo(5)));
    EXPECT_EQ(seqsOf(takeMessages(1)), std::vector<int>{5});
    for (NetControlEvent e : events.events())
        EXPECT_NE(e, NetControlAborted) << "an oversize frame is no end of stream";
}

TEST_F(SocketTransport, DuplicateLoginRaisesItsEventAndIsQueued)
{
    connectAndWait();
    ASSERT_TRUE(peer.pushDuplicateLogin());
    const auto messages = takeMessages(1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->getType(), "User");
    EXPECT_EQ(messages[0]->getAction(), "duplicateLogin");
    EXPECT_EQ(events.events(), (Events{NetControlStartConnect, NetControlConnected, NetControlDuplicateLogin}));
}

// --- Sending ---

TEST_F(SocketTransport, TenSendsInOneFrameLeaveAsTenFramesInCallOrder)
{
    connectAndWait();
    for (int i = 0; i < 10; ++i)
        sendEcho(i);
    ASSERT_TRUE(peer.waitForFrames(10));
    const auto frames = peer.received();
    ASSERT_EQ(frames.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(frames[i].isJson) << frames[i].text;
        EXPECT_EQ(frames[i].json["seq"].asInt(), i);
    }
}

TEST_F(SocketTransport, ScriptedReplyComesBackThroughTheQueue)
{
    Json::Value fields;
    fields["seq"] = 42;
    peer.reply("Test", "echo", fields);
    connectAndWait();
    sendEcho(1);
    EXPECT_EQ(seqsOf(takeMessages(1)), std::vector<int>{42});
}

TEST_F(SocketTransport, NothingQueuedBeforeACloseIsSentOnTheNextConnection)
{
    connectAndWait();
    closeAndWait();
    sendEcho(1);
    sendEcho(2);
    connectAndWait(2);
    sendEcho(3);
    const auto frames = receivedBeforeSentinel();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].json["seq"].asInt(), 3);
    EXPECT_EQ(frames[0].connection, 2u);
}

TEST_F(SocketTransport, SendBeforeAnyConnectIsDroppedButStillObserved)
{
    std::vector<std::string> observed;
    manager->setSendObserver([&observed](const std::shared_ptr<AppMessage>& m) { observed.push_back(m->getAction()); });
    sendEcho(1);
    connectAndWait();
    sendEcho(2);
    const auto frames = receivedBeforeSentinel();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].json["seq"].asInt(), 2);
    EXPECT_EQ(observed, (std::vector<std::string>{"echo", "echo", "echo"})); // the last is the sentinel
}

TEST_F(SocketTransport, FramesArePrintedInHexOnlyWhileDebuggingAndNeverForCredentials)
{
    connectAndWait();
    const struct {
        bool debug;
        const char* action;
        bool printed;
    } cases[] = {{false, "echo", false}, {true, "echo", true}, {true, "doLogin", false}, {true, "bindEmail", false}};
    for (const auto& c : cases) {
        NetDebugLog::setEnabled(c.debug);
        engine::LogCapture log;
        testing::internal::CaptureStdout();
        manager->send(new ProbeMessage("Test", c.action));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "printed through the log only";
        EXPECT_EQ(log.contains("Hex Print"), c.printed) << c.action << " debug " << c.debug;
    }
    NetDebugLog::setEnabled(false);
    EXPECT_TRUE(peer.waitForFrames(4)) << "printing or not, every frame goes out";
}

// --- Thread hand-offs ---

// The key is copied for each connection when it is asked for: setting another one on the game
// thread while frames flow neither races with the network thread nor changes how the running
// connection reads and writes.
TEST_F(SocketTransport, KeySetDuringAConnectionChangesOnlyTheNextOne)
{
    connectAndWait();
    std::thread setter([] {
        for (int i = 0; i < 200; ++i)
            NetSettings::setScrambleKey(i % 2 ? "AAAAAAAAAAAAAAAAA" : "BBBBBBBBBBBBBBBBB");
    });
    for (int seq = 1; seq <= 20; ++seq)
        ASSERT_TRUE(peer.push(echo(seq)));
    setter.join();
    EXPECT_EQ(takeMessages(20).size(), 20u) << "every frame read with the connection's key";
    sendEcho(21);
    const auto frames = receivedBeforeSentinel();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_TRUE(frames[0].isJson) << "written with the connection's key";
    EXPECT_EQ(frames[0].json["seq"].asInt(), 21);
}

// A send posted while no network thread runs stays in the io_context; the session it was made
// for is then replaced. The next connection runs that handler: it must find its client alive
// (held by the handler) and detached, and send nothing.
TEST_F(SocketTransport, HandlerLeftByAReplacedSessionRunsHarmlessly)
{
    connectAndWait();
    closeAndWait();
    manager->joinNetworkThreads();
    sendEcho(1);
    manager->initWithFactory(new AppMessageFactory(probeRegistry()));
    manager->getSession()->regConnectionHandler(new AppConnectionHandler(events.sink()));
    manager->getSession()->regMessageHandler(new AppMessageHandler(events.sink()));
    connectAndWait(2);
    sendEcho(2);
    const auto frames = receivedBeforeSentinel();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].json["seq"].asInt(), 2);
    EXPECT_EQ(frames[0].connection, 2u);
}

// A new session while a connection runs: the running one is closed and its thread joined first,
// since close() and later sends reach only the current session.
TEST_F(SocketTransport, NewSessionWhileConnectedEndsTheRunningConnectionFirst)
{
    connectAndWait();
    manager->initWithFactory(new AppMessageFactory(probeRegistry()));
    const NetSocketManager::ThreadCounts counts = manager->threadCounts();
    EXPECT_EQ(counts.started, 1);
    EXPECT_EQ(counts.joined, 1) << "the old connection's thread still runs";
    EXPECT_TRUE(peer.waitForDisconnect());
    manager->getSession()->regConnectionHandler(new AppConnectionHandler(events.sink()));
    manager->getSession()->regMessageHandler(new AppMessageHandler(events.sink()));
    connectAndWait(2);
    sendEcho(1);
    const auto frames = receivedBeforeSentinel();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].connection, 2u) << "the send went out on the new connection";
}

// --- Connection events ---

TEST_F(SocketTransport, ClientCloseGivesAbortedThenClosed)
{
    connectAndWait();
    closeAndWait();
    EXPECT_EQ(events.events(),
              (Events{NetControlStartConnect, NetControlConnected, NetControlAborted, NetControlClosed}));
}

TEST_F(SocketTransport, ServerCloseGivesAbortedThenClosed)
{
    connectAndWait();
    ASSERT_TRUE(peer.closeClient());
    ASSERT_TRUE(events.waitFor(NetControlClosed));
    EXPECT_EQ(events.events(),
              (Events{NetControlStartConnect, NetControlConnected, NetControlAborted, NetControlClosed}));
}

TEST_F(SocketTransport, FailedAttemptsGiveClosedOnly)
{
    const struct {
        const char* name;
        std::string host;
        uint16_t port;
    } cases[] = {
        {"refused", "127.0.0.1", closedPort()},
        {"unresolvable", "no-such-host.invalid", 4000},
    };
    for (const auto& c : cases) {
        events.clear();
        manager->setHost(c.host, c.port);
        manager->connect();
        ASSERT_TRUE(events.waitFor(NetControlClosed)) << c.name;
        manager->joinNetworkThreads();
        EXPECT_EQ(events.events(), (Events{NetControlStartConnect, NetControlClosed})) << c.name;
    }
    events.clear();
    manager->setHost("127.0.0.1", peer.port());
    connectAndWait(); // the client that failed connects again
}

TEST_F(SocketTransport, CloseRightAfterConnectEndsThatAttemptOnly)
{
    manager->connect();
    manager->close();
    ASSERT_TRUE(events.waitFor(NetControlClosed));
    manager->joinNetworkThreads();
    ASSERT_TRUE(peer.waitForDisconnect());
    events.clear();
    manager->connect();
    ASSERT_TRUE(events.waitFor(NetControlConnected));
    // The close may beat the handshake or not, and a handshake the kernel finished may be
    // accepted by the peer only now, ahead of this connection: the peer reading this
    // connection's frame tells that it is past it. Nothing of the first attempt was sent.
    EXPECT_TRUE(receivedBeforeSentinel().empty());
    // A round trip: the network thread has run whatever was posted to it before.
    EXPECT_TRUE(takeBeforeSentinel().empty());
    EXPECT_EQ(events.events(), (Events{NetControlStartConnect, NetControlConnected}));
    EXPECT_TRUE(peer.clientConnected());
}

TEST_F(SocketTransport, CloseWithoutAConnectionDoesNothing)
{
    manager->close();
    EXPECT_TRUE(events.events().empty());
    // Anything the close had left behind would come before the next connection's events.
    connectAndWait();
    EXPECT_TRUE(takeBeforeSentinel().empty());
    EXPECT_EQ(events.events(), (Events{NetControlStartConnect, NetControlConnected}));
}

TEST_F(SocketTransport, ReconnectMakesANewSocketWithAClearedBuffer)
{
    engine::LogCapture log;
    connectAndWait();
    const Bytes frame = peer.frame(echo(1));
    ASSERT_TRUE(peer.sendRaw(Bytes(frame.begin(), frame.begin() + 8))); // half a frame stays buffered
    EXPECT_TRUE(takeSettled().empty()); // no sentinel can follow half a frame
    closeAndWait();
    connectAndWait(2);
    ASSERT_TRUE(peer.push(echo(2)));
    EXPECT_EQ(seqsOf(takeMessages(1)), std::vector<int>{2});
    closeAndWait(2);
    manager->joinNetworkThreads();
    EXPECT_TRUE(log.contains("reset socket"));
    EXPECT_TRUE(log.contains("reconnect"));
}

TEST_F(SocketTransport, EachConnectJoinsTheOlderNetworkThread)
{
    for (size_t round = 1; round <= 3; ++round) {
        connectAndWait(round);
        closeAndWait(round);
    }
    manager->joinNetworkThreads();
    EXPECT_EQ(events.events().size(), 12u);
}
