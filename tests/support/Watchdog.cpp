/*
 * Runs a timer thread beside the guarded call, sharing two flags under one mutex. Destruction sets
 * the done flag, wakes the thread and joins it.
 */
#include "support/Watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace varnhelm::test {

namespace {
constexpr std::chrono::milliseconds kRescueEvery{50};
constexpr std::chrono::minutes kRescueLimit{1};
} // namespace

// The thread starts here and uses the other members at once, so m_thread must stay declared last.
Watchdog::Watchdog(std::chrono::milliseconds limit, std::function<void()> rescue, std::string what)
    : m_rescue(std::move(rescue)), m_what(std::move(what)), m_thread([this, limit] { watch(limit); })
{
}

Watchdog::~Watchdog()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
    }
    m_cv.notify_all();
    m_thread.join();
}

bool Watchdog::expired() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_expired;
}

void Watchdog::watch(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_cv.wait_for(lock, limit, [this] { return m_done; }))
        return;
    m_expired = true;
    const auto giveUp = std::chrono::steady_clock::now() + kRescueLimit;
    while (!m_done) {
        if (std::chrono::steady_clock::now() > giveUp) {
            std::fprintf(stderr, "watchdog: %s did not end even after its rescue\n", m_what.c_str());
            std::abort();
        }
        // Unlocked so that expired() and the destructor can take the mutex while the rescue runs.
        // The rescue repeats about every 50 ms, so it must tolerate repeated calls.
        lock.unlock();
        if (m_rescue)
            m_rescue();
        lock.lock();
        m_cv.wait_for(lock, kRescueEvery, [this] { return m_done; });
    }
}

} // namespace varnhelm::test
