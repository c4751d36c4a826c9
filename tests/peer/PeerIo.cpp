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

} // namespace varnhelm::peer
