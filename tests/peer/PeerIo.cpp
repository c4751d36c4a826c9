#include "PeerIo.h"

#include <boost/asio/post.hpp>

#include <future>

namespace varnhelm::peer {

void PeerIo::run()
{
    if (m_thread.joinable())
        return;
    m_io.restart();
    m_guard.emplace(m_io.get_executor());
    m_thread = std::thread([this] { m_io.run(); });
}

void PeerIo::stop()
{
    if (!m_thread.joinable())
        return;
    m_guard.reset();
    m_io.stop();
    m_thread.join();
}

void PeerIo::runSync(const std::function<void()>& work)
{
    if (!m_thread.joinable() || m_thread.get_id() == std::this_thread::get_id()) {
        work();
        return;
    }
    std::promise<void> done;
    boost::asio::post(m_io, [&] {
        work();
        done.set_value();
    });
    done.get_future().wait();
}

std::unique_ptr<boost::asio::ip::tcp::acceptor> openLoopbackAcceptor(boost::asio::io_context& io)
{
    using boost::asio::ip::tcp;
    boost::system::error_code ec;
    auto acceptor = std::make_unique<tcp::acceptor>(io);
    const tcp::endpoint endpoint(boost::asio::ip::make_address("127.0.0.1"), 0);
    acceptor->open(endpoint.protocol(), ec);
    if (!ec)
        acceptor->set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec)
        acceptor->bind(endpoint, ec);
    if (!ec)
        acceptor->listen(boost::asio::socket_base::max_listen_connections, ec);
    if (ec)
        return nullptr;
    return acceptor;
}

} // namespace varnhelm::peer
