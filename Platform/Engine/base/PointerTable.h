#pragma once
// Pointer keys in one open-addressed array, for the engine's per-target bookkeeping (paused
// targets, a target's scheduler entries). Finding, adding and removing take constant time however
// many targets there are, and within the capacity the table has reached nothing is allocated:
// a node that leaves and enters again costs no heap. Keys are never null (null marks a free slot).

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V>
class PointerMap {
public:
    // The value of the key, or null.
    V* find(K key) {
        const std::size_t at = slotOf(key);
        return at == kNone ? nullptr : &m_slots[at].value;
    }
    const V* find(K key) const {
        const std::size_t at = slotOf(key);
        return at == kNone ? nullptr : &m_slots[at].value;
    }
    // Adds the key or replaces its value; true when the key is new.
    bool set(K key, V value) {
        if (!key) return false;
        if (V* present = find(key)) {
            *present = std::move(value);
            return false;
        }
        if ((m_size + 1) * 2 > m_slots.size()) grow();
        std::size_t at = home(key);
        while (m_slots[at].key) at = (at + 1) & mask();
        m_slots[at].key = key;
        m_slots[at].value = std::move(value);
        ++m_size;
        return true;
    }
    bool erase(K key) {
        std::size_t at = slotOf(key);
        if (at == kNone) return false;
        // Backward shift: the keys after the hole that probed past it move into it, so a later
        // search stops at no false gap and no tombstones pile up.
        for (std::size_t next = (at + 1) & mask(); m_slots[next].key; next = (next + 1) & mask()) {
            const std::size_t wanted = home(m_slots[next].key);
            const bool stays = at <= next ? (at < wanted && wanted <= next) : (at < wanted || wanted <= next);
            if (stays) continue;
            m_slots[at] = std::move(m_slots[next]);
            at = next;
        }
        m_slots[at] = Slot{};
        --m_size;
        return true;
    }
    std::size_t count(K key) const { return slotOf(key) == kNone ? 0 : 1; }
    bool empty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }
    // Keeps the capacity.
    void clear() {
        for (Slot& slot : m_slots) slot = Slot{};
        m_size = 0;
    }

private:
    struct Slot {
        K key = nullptr;
        V value{};
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static constexpr std::size_t kFirstCapacity = 16;

    std::size_t mask() const { return m_slots.size() - 1; }
    // Allocations are aligned, so the low bits say little: mixed before masking.
    std::size_t home(K key) const {
        std::uint64_t h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        return static_cast<std::size_t>(h) & mask();
    }
    std::size_t slotOf(K key) const {
        if (!key || m_size == 0) return kNone;
        for (std::size_t at = home(key);; at = (at + 1) & mask()) {
            if (m_slots[at].key == key) return at;
            if (!m_slots[at].key) return kNone;
        }
    }
    void grow() {
        std::vector<Slot> old(m_slots.empty() ? kFirstCapacity : m_slots.size() * 2);
        old.swap(m_slots);
        m_size = 0;
        for (Slot& slot : old)
            if (slot.key) set(slot.key, std::move(slot.value));
    }

    std::vector<Slot> m_slots;
    std::size_t m_size = 0;
};

template <class K>
class PointerSet {
public:
    bool insert(K key) { return m_map.set(key, true); }
    bool erase(K key) { return m_map.erase(key); }
    std::size_t count(K key) const { return m_map.count(key); }
    bool empty() const { return m_map.empty(); }
    std::size_t size() const { return m_map.size(); }
    void clear() { m_map.clear(); }

private:
    PointerMap<K, bool> m_map;
};

} // namespace engine
