#pragma once
// Records of one kind that others point at (the running actions' entries): they sit side by side
// in chunks that never move, so n records take n slots read in order rather than n scattered
// allocations, and a slot given back is handed out again before a new one is made. Chunks are
// kept for the pool's life: its memory is that of the most records live at once.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

template <class T, std::size_t kChunk = 1024>
class SlabPool {
public:
    // A slot holding a value-initialised T.
    T* take() {
        T* slot;
        if (!m_given.empty()) {
            slot = m_given.back();
            m_given.pop_back();
        } else {
            if (m_chunks.empty() || m_usedInLast == kChunk) {
                m_chunks.push_back(std::make_unique<T[]>(kChunk));
                m_usedInLast = 0;
            }
            slot = &m_chunks.back()[m_usedInLast++];
        }
        *slot = T{};
        return slot;
    }
    void give(T* slot) { m_given.push_back(slot); }

private:
    std::vector<std::unique_ptr<T[]>> m_chunks;
    std::size_t m_usedInLast = 0;
    std::vector<T*> m_given;
};

} // namespace engine
