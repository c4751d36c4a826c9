#pragma once
// Recycled nodes for the listener list: a new listener takes the node a served or removed one
// left, so that registering and serving reach the heap only while the number of listeners
// waiting at once grows past what it has been. (Freed one by one, nodes registered together
// merged in the heap and made it reorganise its small blocks on nearly every reply.)

#include <cstddef>
#include <new>
#include <vector>

class ListenerNodePool {
public:
    ListenerNodePool() = default;
    ListenerNodePool(const ListenerNodePool&) = delete;
    ListenerNodePool& operator=(const ListenerNodePool&) = delete;
    ~ListenerNodePool()
    {
        for (void* block : m_free)
            ::operator delete(block);
    }

    void* take(std::size_t size)
    {
        if (size == m_size && !m_free.empty()) {
            void* block = m_free.back();
            m_free.pop_back();
            return block;
        }
        return ::operator new(size);
    }

    void give(void* block, std::size_t size)
    {
        if (m_size == 0)
            m_size = size;
        if (size != m_size) {
            ::operator delete(block);
            return;
        }
        m_free.push_back(block);
    }

private:
    std::vector<void*> m_free;
    std::size_t m_size = 0; // the one node size kept
};

// The list's allocator: single nodes through the pool, anything else through the heap.
template <class T>
class ListenerNodeAllocator {
public:
    using value_type = T;

    explicit ListenerNodeAllocator(ListenerNodePool& pool) : m_pool(&pool) {}
    template <class U>
    ListenerNodeAllocator(const ListenerNodeAllocator<U>& other) : m_pool(other.pool())
    {
    }

    T* allocate(std::size_t n)
    {
        return static_cast<T*>(n == 1 ? m_pool->take(sizeof(T)) : ::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n)
    {
        if (n == 1)
            m_pool->give(p, sizeof(T));
        else
            ::operator delete(p);
    }

    ListenerNodePool* pool() const { return m_pool; }
    template <class U>
    bool operator==(const ListenerNodeAllocator<U>& other) const
    {
        return m_pool == other.pool();
    }
    template <class U>
    bool operator!=(const ListenerNodeAllocator<U>& other) const
    {
        return m_pool != other.pool();
    }

private:
    ListenerNodePool* m_pool;
};
