#pragma once
// The game server connection: socket, message factory and handlers. Each connect starts a
// network thread that runs the connection's I/O; the game thread only posts to it. Each network
// thread is handed the one it follows when it is made and joins it before it runs, so only one
// thread ever runs the connection's I/O.

#include "Base/Singleton.h"

#include <boost/asio/io_context.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class AbstractMessageFactory;
class AppMessage;
class MessageRegistry;
class SocketClient;

class NetSocketManager {
    VARNHELM_DECLARE_SINGLETON(NetSocketManager)

public:
    // Closes the connection and waits for the network threads.
    virtual ~NetSocketManager();
    // A connection whose replies are read from the installed message table; false while none
    // is installed. Received messages and connection events go to the inbox.
    virtual bool init();
    // init with another factory (tests use their own message table). Takes ownership. A running
    // connection is closed and its thread joined first: it holds the session it started with.
    bool initWithFactory(AbstractMessageFactory* factory);
    // The table init() reads replies with, installed by the layer that builds it; it must
    // outlive every connection. Kept across destroyInstance.
    static void setMessageTable(const MessageRegistry* table);
    // Closes the newest connection, also when it has not started yet: an older connection's
    // thread that runs this close while it winds down stops itself, and the newer one then does
    // not connect (it reports NetControlClosed).
    void close();

    void setHost(const std::string& host, uint16_t port);
    std::string getHostname() const { return m_host; }
    uint16_t getPort() const { return m_port; }
    // Starts a network thread for a new connection; the outcome arrives as connection events.
    void connect();
    // Takes ownership of the request. Without a connection it is dropped.
    void send(AppMessage* request);
    void send(std::shared_ptr<AppMessage> request);

    // Sees every request handed to send, before it is framed (tests record what was asked).
    using SendObserver = std::function<void(const std::shared_ptr<AppMessage>&)>;
    void setSendObserver(SendObserver observer) { m_sendObserver = std::move(observer); }

    std::shared_ptr<SocketClient> getSession() const { return m_session; }
    // Waits until no network thread runs any more (shutdown, tests); after a close it ends.
    // Safe from any thread but a network thread.
    void joinNetworkThreads();
    // The network threads started and joined so far: equal once none is left.
    struct ThreadCounts {
        int started = 0;
        int joined = 0;
    };
    ThreadCounts threadCounts() const;

private:
    struct NetworkThread;

    NetSocketManager() = default;
    void runIOService(std::shared_ptr<NetworkThread> previous, std::shared_ptr<SocketClient> session,
                      uint64_t attempt, std::string host, uint16_t port, std::string key);
    void countJoined(bool joined);

    boost::asio::io_context m_ioService; // before the session, which it outlives
    std::shared_ptr<SocketClient> m_session;
    std::string m_host;
    uint16_t m_port = 0;
    // The newest network thread; each older one is held (and joined) by the thread after it.
    std::shared_ptr<NetworkThread> m_newest;
    mutable boost::mutex m_threadsMutex; // guards m_newest, m_runningThreads and m_counts
    int m_runningThreads = 0;
    ThreadCounts m_counts;
    SendObserver m_sendObserver;
};
