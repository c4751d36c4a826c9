#pragma once
// A small set of values in one sorted vector: adding and removing within the capacity it has
// reached allocates nothing, unlike a node-based set.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class FlatSet {
public:
    bool insert(const T& value) {
        auto it = std::lower_bound(m_items.begin(), m_items.end(), value);
        if (it != m_items.end() && *it == value) return false;
        m_items.insert(it, value);
        return true;
    }
    bool erase(const T& value) {
        auto it = std::lower_bound(m_items.begin(), m_items.end(), value);
        if (it == m_items.end() || *it != value) return false;
        m_items.erase(it);
        return true;
    }
    std::size_t count(const T& value) const {
        return std::binary_search(m_items.begin(), m_items.end(), value) ? 1 : 0;
    }
    bool empty() const { return m_items.empty(); }
    std::size_t size() const { return m_items.size(); }
    void clear() { m_items.clear(); }

private:
    std::vector<T> m_items;
};

} // namespace engine
