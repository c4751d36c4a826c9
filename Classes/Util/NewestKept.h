#pragma once
// A list that ordinary play or the server's pushes grow during a session keeps its newest
// entries: the oldest go first, and only the first drop of a session is logged, so a busy
// channel costs one line, not one a message.

#include <cstddef>

class NewestKept {
public:
    NewestKept(const char* what, std::size_t most) : m_what(what), m_most(most) {}

    std::size_t most() const { return m_most; }
    // Drops from the front (the oldest end) until the list holds at most `most`.
    template <class List> void trim(List& list) {
        if (list.size() <= m_most) return;
        noteDrop(list.size());
        while (list.size() > m_most) list.pop_front();
    }
    // Whether an entry older than all held ones may still go in front: false when it would be
    // the first to go, which counts as a drop.
    template <class List> bool roomInFront(const List& list) {
        if (list.size() < m_most) return true;
        noteDrop(list.size() + 1);
        return false;
    }
    // A new session: its first drop is logged again.
    void reset() { m_logged = false; }

private:
    void noteDrop(std::size_t held);

    const char* m_what;
    std::size_t m_most;
    bool m_logged = false;
};
