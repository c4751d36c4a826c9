/*
 * Passes work between threads through a mutex-guarded deque that is emptied one whole batch at a
 * time.
 */
#include "base/GameThreadQueue.h"

#include <deque>
#include <mutex>

namespace engine {

namespace {
std::mutex g_mutex;
std::deque<std::function<void()>> g_work;
}

void postToGameThread(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_work.push_back(std::move(work));
}

void runGameThreadDeliveries() {
    // Most frames have nothing: no batch is made for them.
    std::unique_lock<std::mutex> lock(g_mutex);
    if (g_work.empty()) return;
    std::deque<std::function<void()>> batch;
    batch.swap(g_work);
    // Unlocked first, so work can post or clear without deadlock; a clear does not reach the batch
    // already taken.
    lock.unlock();
    for (auto& work : batch) work();
}

void clearGameThreadDeliveries() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_work.clear();
}

} // namespace engine
