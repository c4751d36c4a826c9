#pragma once
// Call logs of the recording stand-ins live as long as their object, which may be the whole
// session: at the limit the older half goes, so the newest calls stay readable.

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T>
void dropOlderHalf(std::vector<T>& log, std::size_t limit) {
    if (log.size() < limit) return;
    log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(log.size() / 2));
}

template <class T, class U>
void appendBounded(std::vector<T>& log, U&& entry, std::size_t limit) {
    dropOlderHalf(log, limit);
    log.emplace_back(std::forward<U>(entry));
}

// What one node's recording keeps: far more than any test reads.
constexpr std::size_t kNodeCallLogLimit = 1024;

} // namespace engine
