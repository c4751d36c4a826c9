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
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        batch.swap(g_work);
    }
    for (auto& work : batch) work();
}

void clearGameThreadDeliveries() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_work.clear();
}

} // namespace engine
