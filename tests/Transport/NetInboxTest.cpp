// The network thread's deliveries reach only the queue and sink their owners installed: no
// game controller is built on the way, and without an owner a delivery is dropped.
#include "TransportSupport.h"

#include "Core/GameController.h"
#include "Dispatch/NetMessageController.h"
#include "Net/AppMessageFactory.h"
#include "Net/NetInbox.h"
#include "Net/NetSettings.h"
#include "Net/NetSocketManager.h"
#include "Service/GameServices.h"
#include "peer/GamePeer.h"

#include "base/Log.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

using namespace transport_test;
using varnhelm::peer::GamePeer;

namespace {

// Checks how messages and control events cross from the network thread to a test through the
// static NetInbox. SetUp empties the inbox and starts a loopback peer. A test then installs a
// controller's queue and, through recordEvents, a sink, and only then connects, since both must be
// in place before the first delivery. Events gather in m_events under m_mutex, while messages are
// polled from the controller's queue. Some tests skip the socket and call NetInbox::deliver
// directly.
class NetInboxDelivery : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An earlier test may have left a game controller (and its queue) installed.
        GameController::destroyInstance();
        // Destroying the game controller must also have released its queue; the row that never
        // installs one relies on this empty start.
        ASSERT_FALSE(NetInbox::hasMessageQueue());
        NetSettings::setScrambleKey(varnhelm::peer::kTestScrambleKey);
        ASSERT_NE(peer.start(), 0);
    }

    void TearDown() override
    {
        // Destroying the manager ends its network threads, so it comes before the sink, which
        // captures this fixture, is removed and before the peer stops.
        NetSocketManager::destroyInstance();
        NetInbox::setControlSink(nullptr);
        peer.stop();
        NetSettings::setScrambleKey("");
    }

    // A connection with the handlers init() makes, which deliver to the inbox.
    void connectWithInboxHandlers()
    {
        NetSocketManager* manager = NetSocketManager::getInstance();
        manager->initWithFactory(new AppMessageFactory(probeRegistry()));
        manager->setHost("127.0.0.1", peer.port());
        manager->connect();
        // Needs recordEvents() to have run, or the connected event goes unrecorded and this wait
        // times out. The peer's side is awaited too, so that a following push has a connection to
        // go to.
        ASSERT_TRUE(waitForEvent(NetControlConnected));
        ASSERT_TRUE(peer.waitForConnections(1));
    }

    void recordEvents()
    {
        NetInbox::setControlSink([this](NetControlEvent event) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_events.push_back(event);
            }
            // Notified after the inner scope has released the mutex, so a woken waiter does not
            // block on it straight away.
            m_cv.notify_all();
        });
    }

    // Searches all events recorded so far, so one that arrived before the call counts at once. The
    // list is never cleared, hence a second wait for the same event does not prove a second
    // occurrence. Returns false after kWait.
    bool waitForEvent(NetControlEvent event)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, kWait, [&] {
            for (NetControlEvent e : m_events)
                if (e == event)
                    return true;
            return false;
        });
    }

    // Polls every 2 ms because the queue is filled from the network thread; the result stays null
    // if nothing arrives within kWait.
    std::shared_ptr<AppMessage> waitForMessage(NetMessageController& controller)
    {
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        std::shared_ptr<AppMessage> message;
        while (!controller.getMessageQueue()->poll(message) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return message;
    }

    GamePeer peer;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<NetControlEvent> m_events;
};

TEST_F(NetInboxDelivery, NetworkThreadFillsTheInstalledQueueAndBuildsNoGame)
{
    NetMessageController controller;
    // Installs this controller's queue in the inbox, with no GameController involved.
    controller.receiveFromNetwork();
    recordEvents();
    connectWithInboxHandlers();

    ASSERT_TRUE(peer.push(echo(5)));
    auto message = waitForMessage(controller);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(seqsOf({message}), std::vector<int>{5});

    // The duplicate login raises its event before the message itself is queued.
    ASSERT_TRUE(peer.push(GamePeer::message("User", "duplicateLogin")));
    auto duplicate = waitForMessage(controller);
    ASSERT_NE(duplicate, nullptr);
    EXPECT_EQ(duplicate->getAction(), "duplicateLogin");
    EXPECT_TRUE(waitForEvent(NetControlDuplicateLogin));

    EXPECT_FALSE(GameController::hasInstance());
    EXPECT_FALSE(GameServices::hasInstance());
}

// Each row leaves the inbox without a live queue in its own way; a delivery from another thread
// is then dropped with one line.
TEST_F(NetInboxDelivery, WithoutAQueueAMessageIsDroppedWithOneLine)
{
    // Outlives all the rows, so its queue can be checked after each delivery, including the last
    // row, where the queue still exists but is no longer installed.
    NetMessageController current;
    const struct {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"never installed", [] {}},
        {"owner destroyed",
         [] {
             NetMessageController gone;
             gone.receiveFromNetwork();
         }},
        {"released by its owner",
         [&current] {
             current.receiveFromNetwork();
             NetInbox::releaseMessageQueue(current.getMessageQueue());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Capturing starts after arrange(), so the count of one line covers the delivery alone.
        engine::LogCapture logs;
        std::thread network([] { NetInbox::deliver(std::make_shared<ProbeMessage>("Test", "echo")); });
        // The join makes the delivery complete before the log and the queue are read.
        network.join();
        ASSERT_EQ(logs.lines().size(), 1u);
        EXPECT_TRUE(logs.contains("dropped a Test.echo message")) << logs.lines()[0];
        EXPECT_EQ(current.getMessageQueue()->size(), 0u);
    }
    EXPECT_FALSE(GameController::hasInstance());
}

TEST_F(NetInboxDelivery, ReleasingAnotherQueueKeepsTheInstalledOne)
{
    NetMessageController installed;
    installed.receiveFromNetwork();
    {
        // Its queue was never installed, so its destruction must leave the inbox pointing at the
        // other controller's queue.
        NetMessageController other; // destroyed while it is not the installed one
    }
    NetInbox::deliver(std::make_shared<ProbeMessage>("Test", "echo"));
    EXPECT_EQ(installed.getMessageQueue()->size(), 1u);
}

TEST_F(NetInboxDelivery, ConnectionNeedsAnInstalledMessageTable)
{
    // The table is static state shared between tests, so it is cleared here first and again at the
    // end.
    NetSocketManager::setMessageTable(nullptr);
    engine::LogCapture logs;
    EXPECT_FALSE(NetSocketManager::getInstance()->init());
    EXPECT_TRUE(logs.contains("no message table is installed"));
    EXPECT_EQ(NetSocketManager::getInstance()->getSession(), nullptr);

    NetSocketManager::setMessageTable(&probeRegistry());
    // The same manager instance that failed before can be initialised once a table is there; the
    // failed attempt left no session behind.
    EXPECT_TRUE(NetSocketManager::getInstance()->init());
    EXPECT_NE(NetSocketManager::getInstance()->getSession(), nullptr);
    NetSocketManager::setMessageTable(nullptr);
}

} // namespace
