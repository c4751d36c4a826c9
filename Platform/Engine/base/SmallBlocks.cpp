/*
 * Serves small blocks per thread in 16 size kinds: a returned block is reused first, then the
 * current chunk is cut further, then a new chunk is fetched. Returned blocks form a list through
 * their own memory. Under AddressSanitizer the free functions go straight to the heap instead.
 */
#include "base/SmallBlocks.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#include "base/AsanBuild.h"

#ifdef ENGINE_ASAN_BUILD
#include <sanitizer/asan_interface.h>
#define ENGINE_POISON(at, bytes) ASAN_POISON_MEMORY_REGION(at, bytes)
#define ENGINE_UNPOISON(at, bytes) ASAN_UNPOISON_MEMORY_REGION(at, bytes)
#else
#define ENGINE_POISON(at, bytes) ((void)(at), (void)(bytes))
#define ENGINE_UNPOISON(at, bytes) ((void)(at), (void)(bytes))
#endif

namespace engine::blocks {

namespace {

// Reachable from here for the process's life, so a leak check does not count them.
std::mutex g_chunksMutex;
std::vector<void*>* g_chunks = nullptr;

void* newChunk(std::size_t bytes) {
    void* chunk = std::malloc(bytes);
    if (!chunk) throw std::bad_alloc();
    ENGINE_POISON(chunk, bytes);
    std::lock_guard<std::mutex> lock(g_chunksMutex);
    if (!g_chunks) g_chunks = new std::vector<void*>();
    g_chunks->push_back(chunk);
    return chunk;
}

// Sizes 1 to 16 give kind 0, 17 gives 1 and 256 gives 15. Zero is handled apart, as size - 1 would
// wrap.
std::size_t kindOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / Cutter::kStep; }

} // namespace

void* Cutter::take(std::size_t size) {
    if (size > kLargest) return nullptr;
    const std::size_t kind = kindOf(size);
    const std::size_t bytes = (kind + 1) * kStep;
    if (Free* block = m_given[kind]) {
        // Opened first, because the next link read below lies inside the poisoned block.
        ENGINE_UNPOISON(block, bytes);
        m_given[kind] = block->next;
        return block;
    }
    if (m_next[kind] == m_end[kind]) {
        m_next[kind] = static_cast<char*>(newChunk(kChunkBytes));
        // Ends at a whole number of blocks, so the equality test above is met exactly: at 48
        // bytes, 1365 fit and the last 16 bytes stay unused.
        m_end[kind] = m_next[kind] + kChunkBytes / bytes * bytes;
    }
    char* block = m_next[kind];
    m_next[kind] += bytes;
    ENGINE_UNPOISON(block, bytes);
    return block;
}

void Cutter::give(void* block, std::size_t size) noexcept {
    const std::size_t kind = kindOf(size);
    Free* freed = static_cast<Free*>(block);
    // The link has to be written before the block is poisoned.
    freed->next = m_given[kind];
    m_given[kind] = freed;
    ENGINE_POISON(block, (kind + 1) * kStep);
}

// The heap's blocks go back unsized: not every compiler offers sized deallocation by default.
#ifdef ENGINE_ASAN_BUILD
void* take(std::size_t size) { return ::operator new(size); }
void give(void* block, std::size_t) noexcept { ::operator delete(block); }
#else
namespace {
thread_local Cutter t_cutter;
}

void* take(std::size_t size) {
    if (void* block = t_cutter.take(size)) return block;
    return ::operator new(size);
}

void give(void* block, std::size_t size) noexcept {
    if (!block) return;
    // The size alone picks the way back, so it must be the one given to take().
    if (size <= Cutter::kLargest) t_cutter.give(block, size);
    else ::operator delete(block);
}
#endif

} // namespace engine::blocks
