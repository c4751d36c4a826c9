#include "Net/NetSocketManager.h"

#include "Net/AppConnectionHandler.h"
#include "Net/AppMessageFactory.h"
#include "Net/AppMessageHandler.h"
#include "Net/NetSettings.h"
#include "Net/SocketClient.h"

#include "base/Log.h"

#include <boost/asio/error.hpp>
#include <boost/asio/post.hpp>

#include <exception>

VARNHELM_DEFINE_SINGLETON(NetSocketManager)

namespace {
const MessageRegistry* g_messageTable = nullptr;
}

void NetSocketManager::setMessageTable(const MessageRegistry* table)
{
    g_messageTable = table;
}

NetSocketManager::~NetSocketManager()
{
    close();
    joinNetworkThreads();
    m_session.reset();
}

bool NetSocketManager::init()
{
    if (!g_messageTable) {
        engine::log("net: no message table is installed, the connection is not set up");
        return false;
    }
    return initWithFactory(new AppMessageFactory(*g_messageTable));
}

bool NetSocketManager::initWithFactory(AbstractMessageFactory* factory)
{
    // close() and posted work reach only the current session, so the old connection ends here.
    bool running = false;
    {
        boost::mutex::scoped_lock lock(m_threadsMutex);
        running = m_runningThreads > 0;
    }
    if (running)
        close();
    joinNetworkThreads();
    auto session = std::make_shared<SocketClient>(factory);
    session->regConnectionHandler(new AppConnectionHandler());
    session->regMessageHandler(new AppMessageHandler());
    m_session = session;
    return true;
}

void NetSocketManager::setHost(const std::string& host, uint16_t port)
{
    m_host = host;
    m_port = port;
}

// A network thread, joined once: by the thread made after it, or by joinNetworkThreads when it is
// the newest. Both may ask at once, so the join has its own lock.
struct NetSocketManager::NetworkThread {
    boost::mutex joinMutex;
    boost::thread thread;

    // True when this call joined the thread; false when it was joined before.
    bool join()
    {
        boost::mutex::scoped_lock lock(joinMutex);
        if (!thread.joinable())
            return false;
        if (thread.get_id() == boost::this_thread::get_id()) {
            engine::log("net: a network thread cannot wait for itself");
            return false;
        }
        thread.join();
        return true;
    }
};

void NetSocketManager::connect()
{
    if (!m_session)
        return;
    // The connection's own copy of the key: a later setting changes the next connection only.
    const std::string key = NetSettings::scrambleKey();
    const uint64_t attempt = m_session->beginAttempt(key);
    auto made = std::make_shared<NetworkThread>();
    boost::mutex::scoped_lock lock(m_threadsMutex);
    try {
        // The thread it follows is handed over now: a join meanwhile cannot hide it. The thread
        // holds its session, which a later initWithFactory may replace on the game thread.
        made->thread = boost::thread([this, previous = m_newest, session = m_session, attempt, host = m_host,
                                      port = m_port, key]() mutable {
            runIOService(std::move(previous), std::move(session), attempt, std::move(host), port, std::move(key));
        });
    } catch (const std::exception& e) {
        engine::log("net: the network thread could not start: %s", e.what());
        lock.unlock();
        m_session->onConnected(boost::asio::error::operation_aborted); // reported as a failed connect
        return;
    }
    m_newest = std::move(made);
    ++m_runningThreads;
    ++m_counts.started;
}

void NetSocketManager::countJoined(bool joined)
{
    if (!joined)
        return;
    boost::mutex::scoped_lock lock(m_threadsMutex);
    ++m_counts.joined;
}

void NetSocketManager::runIOService(std::shared_ptr<NetworkThread> previous, std::shared_ptr<SocketClient> session,
                                    uint64_t attempt, std::string host, uint16_t port, std::string key)
{
    // The older thread ends first (it joined its own older one): one connection's I/O at a time.
    if (previous) {
        countJoined(previous->join());
        previous.reset();
    }

    m_ioService.restart();
    session->onStartConnect();
    try {
        session->connect(host, port, m_ioService, key, attempt);
        m_ioService.run();
    } catch (const std::exception& e) {
        engine::log("network thread stopped: %s", e.what());
        m_ioService.stop();
        // Nothing runs its handlers any more: the socket is not left open for the next thread.
        session->close();
    }
    session.reset(); // before the count drops: the game thread may then destroy what it holds
    boost::mutex::scoped_lock lock(m_threadsMutex);
    --m_runningThreads;
}

void NetSocketManager::close()
{
    if (!m_session)
        return;
    // For the newest attempt, whichever thread runs it: one that has not started will not connect.
    const uint64_t attempt = m_session->markClosed();
    bool running = false;
    {
        boost::mutex::scoped_lock lock(m_threadsMutex);
        running = m_runningThreads > 0;
    }
    if (!running) {
        m_session->close();
        return;
    }
    // The socket belongs to the network thread while it runs: the close is done there.
    std::weak_ptr<SocketClient> weak = m_session;
    boost::asio::post(m_ioService, [weak, attempt] {
        if (auto session = weak.lock())
            session->closeFor(attempt);
    });
}

void NetSocketManager::send(AppMessage* request)
{
    send(std::shared_ptr<AppMessage>(request));
}

void NetSocketManager::send(std::shared_ptr<AppMessage> request)
{
    if (!request)
        return;
    if (m_sendObserver)
        m_sendObserver(request);
    if (m_session)
        m_session->pushAsync(std::move(request));
}

void NetSocketManager::joinNetworkThreads()
{
    // The newest thread ends after all older ones; a connect meanwhile makes a newer one to wait for.
    for (;;) {
        std::shared_ptr<NetworkThread> newest;
        {
            boost::mutex::scoped_lock lock(m_threadsMutex);
            newest = m_newest;
        }
        if (!newest)
            return;
        countJoined(newest->join());
        boost::mutex::scoped_lock lock(m_threadsMutex);
        if (m_newest == newest)
            return;
    }
}

NetSocketManager::ThreadCounts NetSocketManager::threadCounts() const
{
    boost::mutex::scoped_lock lock(m_threadsMutex);
    return m_counts;
}
