#pragma once
// Memory for engine objects made and freed by the thousand (actions): blocks of a few sizes, each
// size cut from its own chunks, so a screen's actions lie side by side rather than between its
// nodes, and a block given back is handed out again first. Larger sizes, and every size in a build
// with AddressSanitizer (which must see each block's own life), go to the heap.

#include <cstddef>

namespace engine::blocks {

// One thread's blocks. Chunks are never freed: a block may be given back on another thread, or
// after exit has begun.
class Cutter {
public:
    static constexpr std::size_t kStep = 16;
    static constexpr std::size_t kLargest = 256;
    static constexpr std::size_t kChunkBytes = 64 * 1024;

    // A block of at least `size` bytes, aligned to kStep; null past kLargest.
    void* take(std::size_t size);
    // A block this or another cutter took for the same size.
    void give(void* block, std::size_t size) noexcept;

private:
    static constexpr std::size_t kSizes = kLargest / kStep;
    struct Free {
        Free* next;
    };
    Free* m_given[kSizes] = {};
    char* m_next[kSizes] = {};
    char* m_end[kSizes] = {};
};

// Through the calling thread's cutter, or the heap.
void* take(std::size_t size);
void give(void* block, std::size_t size) noexcept;

} // namespace engine::blocks

// Class-wide new and delete that go through the blocks; a class with a virtual destructor gets
// its dynamic size back in delete.
#define ENGINE_SMALL_BLOCKS                                                                    \
    static void* operator new(std::size_t size) { return ::engine::blocks::take(size); }       \
    static void operator delete(void* block, std::size_t size) noexcept {                      \
        ::engine::blocks::give(block, size);                                                   \
    }
