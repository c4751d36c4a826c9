#pragma once
// The I/O thread a peer runs on: one io_context kept busy until stop(), which joins the thread.

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace varnhelm::peer {

constexpr std::chrono::milliseconds kDefaultWait{3000};

class PeerIo {
public:
    PeerIo() = default;
    ~PeerIo() { stop(); }
    PeerIo(const PeerIo&) = delete;
    PeerIo& operator=(const PeerIo&) = delete;

    boost::asio::io_context& context() { return m_io; }
    void run();
    void stop();
    // Runs the work on the I/O thread and waits for it.
    void runSync(const std::function<void()>& work);

private:
    boost::asio::io_context m_io;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> m_guard;
    std::thread m_thread;
};

// A listening acceptor on 127.0.0.1 with a free port, or null when the port cannot be had.
std::unique_ptr<boost::asio::ip::tcp::acceptor> openLoopbackAcceptor(boost::asio::io_context& io);

// A tiny bounded wait on state guarded by the peer's mutex.
class Signal {
public:
    template <class Pred>
    bool waitFor(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds timeout, Pred pred)
    {
        return m_cv.wait_for(lock, timeout, pred);
    }
    void notify() { m_cv.notify_all(); }

private:
    std::condition_variable m_cv;
};

} // namespace varnhelm::peer
