#include "AccountPeer.h"

#include "PeerJson.h"

#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <atomic>
#include <istream>

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace varnhelm::peer {

namespace {

std::atomic<uint64_t> g_requestOrder{0};

std::string targetOf(const std::string& line)
{
    const size_t first = line.find(' ');
    const size_t last = line.rfind(' ');
    return first != std::string::npos && last > first ? line.substr(first + 1, last - first - 1) : std::string();
}

const char* reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

struct AccountPeer::Exchange {
    explicit Exchange(asio::io_context& io) : socket(io) {}
    tcp::socket socket;
    asio::streambuf request;
    std::string response;
};

AccountPeer::AccountPeer() = default;

AccountPeer::~AccountPeer()
{
    stop();
}

uint16_t AccountPeer::start()
{
    if (m_acceptor)
        return m_port;
    auto acceptor = openLoopbackAcceptor(m_io.context());
    if (!acceptor)
        return 0;
    m_port = acceptor->local_endpoint().port();
    m_acceptor = std::move(acceptor);
    accept();
    m_io.run();
    return m_port;
}

void AccountPeer::stop()
{
    if (!m_acceptor)
        return;
    m_io.runSync([this] {
        boost::system::error_code ignored;
        m_acceptor->close(ignored);
    });
    m_io.stop();
    m_acceptor.reset();
}

std::string AccountPeer::baseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_port);
}

void AccountPeer::accept()
{
    auto exchange = std::make_shared<Exchange>(m_io.context());
    m_acceptor->async_accept(exchange->socket, [this, exchange](const boost::system::error_code& ec) {
        if (ec)
            return;
        serve(exchange);
        accept();
    });
}

void AccountPeer::serve(const std::shared_ptr<Exchange>& exchange)
{
    asio::async_read_until(
        exchange->socket, exchange->request, "\r\n\r\n",
        [this, exchange](const boost::system::error_code& ec, size_t) {
            if (ec)
                return;
            std::istream in(&exchange->request);
            std::string line;
            std::getline(in, line);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // "GET <target> HTTP/1.1": the path is the target up to its query.
            const std::string target = targetOf(line);
            const std::string path = target.substr(0, target.find('?'));
            Reply reply;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_requests.push_back(Request{++g_requestOrder, line, target});
                auto it = m_script.find(path);
                if (it != m_script.end())
                    reply = it->second;
            }
            m_signal.notify();
            exchange->response = "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonOf(reply.status) +
                                 "\r\nContent-Type: application/json\r\nContent-Length: " +
                                 std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
            asio::async_write(exchange->socket, asio::buffer(exchange->response),
                              [exchange](const boost::system::error_code&, size_t) {
                                  boost::system::error_code ignored;
                                  exchange->socket.shutdown(tcp::socket::shutdown_both, ignored);
                                  exchange->socket.close(ignored);
                              });
        });
}

void AccountPeer::answer(const std::string& path, int status, const std::string& body)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script[path] = Reply{status, body};
}

void AccountPeer::answerJson(const std::string& path, const Json::Value& body)
{
    answer(path, 200, toCompactJson(body));
}

void AccountPeer::clearScript()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script.clear();
}

Json::Value AccountPeer::serverItem(const std::string& serverId, const std::string& ip, int port,
                                    const std::string& name)
{
    Json::Value item(Json::objectValue);
    item["serverId"] = serverId;
    item["ip"] = ip;
    item["port"] = port;
    item["name"] = name;
    item["recommend"] = 0;
    item["status"] = 1;
    item["fullness"] = 0;
    item["hasRecord"] = false;
    item["language"] = "en";
    item["dateString"] = "2026-01-01";
    return item;
}

std::vector<AccountPeer::Request> AccountPeer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::vector<std::string> AccountPeer::requestLines() const
{
    std::vector<std::string> out;
    for (const Request& r : requests())
        out.push_back(r.line);
    return out;
}

std::vector<std::string> AccountPeer::targets() const
{
    std::vector<std::string> out;
    for (const Request& r : requests())
        out.push_back(r.target);
    return out;
}

bool AccountPeer::waitForRequests(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_signal.waitFor(lock, timeout, [&] { return m_requests.size() >= count; });
}

} // namespace varnhelm::peer
