#pragma once
// A double-ended queue under one mutex, taken for each operation alone: the crossing from
// the network thread to the game thread.

#include <boost/thread/mutex.hpp>

#include <cstddef>
#include <deque>
#include <utility>

template <class T>
class ConcurrentQueue {
public:
    void put(T element)
    {
        boost::mutex::scoped_lock lock(m_mutex);
        m_queue.push_back(std::move(element));
    }

    // Moves the front element into out; false when the queue is empty.
    bool poll(T& out)
    {
        boost::mutex::scoped_lock lock(m_mutex);
        if (m_queue.empty())
            return false;
        out = std::move(m_queue.front());
        m_queue.pop_front();
        return true;
    }

    // Moves every element into out (which should be empty) under one lock; false when none.
    bool drain(std::deque<T>& out)
    {
        boost::mutex::scoped_lock lock(m_mutex);
        if (m_queue.empty())
            return false;
        out.swap(m_queue);
        return true;
    }

    std::size_t size() const
    {
        boost::mutex::scoped_lock lock(m_mutex);
        return m_queue.size();
    }

    void clear()
    {
        std::deque<T> dropped;
        {
            boost::mutex::scoped_lock lock(m_mutex);
            dropped.swap(m_queue);
        }
        // Elements are destroyed outside the lock.
    }

private:
    mutable boost::mutex m_mutex;
    std::deque<T> m_queue;
};
