#pragma once
// Bounds a call that a fault could make wait for ever (a join, a teardown): while it lives, a
// thread of its own waits `limit`; past it, the watchdog marks itself expired and calls `rescue`
// (which should unblock the call, e.g. by closing a connection from the far end) until it is
// destroyed. A call that not even the rescue ends within a further minute aborts the program, so
// a regression fails the run instead of hanging it.
//
//     Watchdog watchdog(std::chrono::seconds(5), [&] { peer.closeClient(); });
//     manager->joinNetworkThreads();
//     EXPECT_FALSE(watchdog.expired());

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace varnhelm::test {

class Watchdog {
public:
    Watchdog(std::chrono::milliseconds limit, std::function<void()> rescue, std::string what = "the guarded call");
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    bool expired() const;

private:
    void watch(std::chrono::milliseconds limit);

    std::function<void()> m_rescue;
    std::string m_what;
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    bool m_expired = false;
    std::thread m_thread;
};

} // namespace varnhelm::test
