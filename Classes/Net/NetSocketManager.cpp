#include "Net/NetSocketManager.h"

#include "Net/AppConnectionHandler.h"
#include "Net/AppMessageFactory.h"
#include "Net/AppMessageHandler.h"
#include "Net/NetSettings.h"
#include "Net/SocketClient.h"

#include "base/Log.h"

#include <boost/asio/post.hpp>

#include <exception>
#include <vector>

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

void NetSocketManager::connect()
{
    if (!m_session)
        return;
    // The connection's own copy of the key: a later setting changes the next connection only.
    const std::string key = NetSettings::scrambleKey();
    m_session->beginAttempt(key);
    // Held while the thread is made, so the new thread finds itself in the list.
    boost::mutex::scoped_lock lock(m_threadsMutex);
    ++m_runningThreads;
    ++m_counts.started;
    // The thread holds its session, which a later initWithFactory may replace on the game thread.
    m_threads.push_back(std::make_shared<boost::thread>(
        [this, session = m_session, host = m_host, port = m_port, key]() mutable {
            runIOService(std::move(session), std::move(host), port, std::move(key));
        }));
}

void NetSocketManager::runIOService(std::shared_ptr<SocketClient> session, std::string host, uint16_t port,
                                    std::string key)
{
    // The older threads end first: one connection's I/O runs at a time.
    std::vector<std::shared_ptr<boost::thread>> older;
    {
        boost::mutex::scoped_lock lock(m_threadsMutex);
        auto self = m_threads.begin();
        while (self != m_threads.end() && (*self)->get_id() != boost::this_thread::get_id())
            ++self;
        if (self != m_threads.end()) {
            older.assign(m_threads.begin(), self);
            m_threads.erase(m_threads.begin(), self);
        }
    }
    for (const auto& thread : older)
        if (thread->joinable())
            thread->join();
    if (!older.empty()) {
        boost::mutex::scoped_lock lock(m_threadsMutex);
        m_counts.joined += static_cast<int>(older.size());
    }

    m_ioService.restart();
    session->onStartConnect();
    try {
        session->connect(host, port, m_ioService, key);
        m_ioService.run();
    } catch (const std::exception& e) {
        engine::log("network thread stopped: %s", e.what());
        m_ioService.stop();
    }
    session.reset(); // before the count drops: the game thread may then destroy what it holds
    boost::mutex::scoped_lock lock(m_threadsMutex);
    --m_runningThreads;
}

void NetSocketManager::close()
{
    if (!m_session)
        return;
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
    const uint64_t attempt = m_session->currentAttempt();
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
    std::list<std::shared_ptr<boost::thread>> threads;
    {
        boost::mutex::scoped_lock lock(m_threadsMutex);
        threads.swap(m_threads);
    }
    for (const auto& thread : threads)
        if (thread->joinable())
            thread->join();
    boost::mutex::scoped_lock lock(m_threadsMutex);
    m_counts.joined += static_cast<int>(threads.size());
}

NetSocketManager::ThreadCounts NetSocketManager::threadCounts() const
{
    boost::mutex::scoped_lock lock(m_threadsMutex);
    return m_counts;
}
