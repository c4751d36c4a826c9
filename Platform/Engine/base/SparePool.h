#pragma once
// Entries of a list that are dropped and made again often (timers, running actions): a dropped
// entry held by nothing else is kept and handed out again, so that re-adding allocates nothing.
// The taker sets every field it uses. An entry lets go of what it holds (callbacks) as it is
// dropped, through its dropHeld(), so that keeping it keeps nothing else alive.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

template <class T>
class SparePool {
public:
    std::shared_ptr<T> take() {
        if (m_spare.empty()) return std::make_shared<T>();
        std::shared_ptr<T> entry = std::move(m_spare.back());
        m_spare.pop_back();
        return entry;
    }
    // Keeps the entry when nothing else holds it and the pool has room; the pointer is
    // emptied either way.
    void keep(std::shared_ptr<T>& entry) {
        if (entry.use_count() == 1 && m_spare.size() < kLimit) m_spare.push_back(std::move(entry));
        entry.reset();
    }

private:
    static constexpr std::size_t kLimit = 64;
    std::vector<std::shared_ptr<T>> m_spare;
};

// Removes the entries marked removed, keeping the others' order; each removed one goes to the pool.
template <class T>
void dropRemoved(std::vector<std::shared_ptr<T>>& list, SparePool<T>& pool) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]->removed) {
            if (kept != i) list[kept] = std::move(list[i]);
            ++kept;
        } else {
            list[i]->dropHeld();
            pool.keep(list[i]);
        }
    }
    list.resize(kept);
}

} // namespace engine
