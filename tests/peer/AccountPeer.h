#pragma once
// A scripted account server on 127.0.0.1 for tests: a tiny HTTP/1.1 server answering GET requests
// by path (the query ignored) with a scripted status and body, and recording every request line.
// One reply per connection, then it closes.

#include "PeerIo.h"

#include <json/value.h>

#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace varnhelm::peer {

// The four account-server paths.
inline const std::string kServerListPath = "/server!list.action";
inline const std::string kDefaultServerPath = "/server!one.action";
inline const std::string kServerByIdPath = "/server!getServer.action";
inline const std::string kLastLoginPath = "/user!getLastLoginServer.action";

class AccountPeer {
public:
    AccountPeer();
    ~AccountPeer();
    AccountPeer(const AccountPeer&) = delete;
    AccountPeer& operator=(const AccountPeer&) = delete;

    // Listens on a free port of 127.0.0.1; 0 when that failed.
    uint16_t start();
    void stop();
    uint16_t port() const { return m_port; }
    // "http://127.0.0.1:<port>": a base address as the client configures it.
    std::string baseUrl() const;

    // The answer for a path until it is scripted again; unscripted paths get 404.
    void answer(const std::string& path, int status, const std::string& body);
    void answerJson(const std::string& path, const Json::Value& body);
    void clearScript();

    // A server record as the account servers send it.
    static Json::Value serverItem(const std::string& serverId, const std::string& ip, int port,
                                  const std::string& name = "Server");

    // Every request received by any account peer of the process gets the next number, so tests
    // can tell in which order several peers were asked.
    struct Request {
        uint64_t order = 0;
        std::string line;   // "GET /server!list.action? HTTP/1.1"
        std::string target; // "/server!list.action?"
    };
    std::vector<Request> requests() const;
    // Request targets ("/server!list.action?x=1"), in arrival order.
    std::vector<std::string> targets() const;
    // Whole request lines ("GET /server!list.action? HTTP/1.1").
    std::vector<std::string> requestLines() const;
    bool waitForRequests(size_t count, std::chrono::milliseconds timeout = kDefaultWait) const;

private:
    struct Exchange;
    struct Reply {
        int status = 404;
        std::string body = "not found";
    };
    void accept();
    void serve(const std::shared_ptr<Exchange>& exchange);

    PeerIo m_io;
    std::unique_ptr<boost::asio::ip::tcp::acceptor> m_acceptor;
    uint16_t m_port = 0;

    mutable std::mutex m_mutex;
    mutable Signal m_signal;
    std::map<std::string, Reply> m_script;
    std::vector<Request> m_requests;
};

} // namespace varnhelm::peer
