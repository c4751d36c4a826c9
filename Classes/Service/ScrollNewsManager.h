#pragma once
// The announcements the city's news ticker scrolls: system ones the server pushes and own
// ones the client composes. The manager only queues; the ticker shows system ones first.

#include <cstddef>
#include <cstdint>
#include <queue>
#include <string>

#include "Base/Singleton.h"

struct MemAnnounceContent;

struct AnnounceData {
    int id = 0;
    std::string content;
    int round = 0;  // how many times the ticker runs the text
    int shown = 0;  // runs so far; advanced by the ticker
    int64_t time = 0; // game clock in whole seconds when queued
    int own = 0;    // 1 own, 0 system
};

class ScrollNewsManager {
    VARNHELM_DECLARE_SINGLETON(ScrollNewsManager)

public:
    // News wait for the city's idle ticker (own ones until a system announcement or a mode switch
    // starts it), so each queue keeps only its newest.
    static constexpr std::size_t kMaxWaiting = 20;

    void pushSysAnnounce(const MemAnnounceContent& record);
    void pushMyAnnounce(const MemAnnounceContent& record);
    // 0, 1, 2, ... over both queues together.
    int genNextId() { return m_nextId++; }
    int getSysAnnounceCount() const { return static_cast<int>(m_sysQueue.size()); }
    int getMyAnnounceCount() const { return static_cast<int>(m_myQueue.size()); }
    // The oldest entry, taken off its queue; an empty record (and a log line) when it is empty.
    AnnounceData popSysAnnounce();
    AnnounceData popMyAnnounce();
    // News belong to the account and server they came from: a log out or a server change drops them.
    void clearAnnounces();

private:
    ScrollNewsManager() = default;
    AnnounceData makeEntry(const MemAnnounceContent& record, int own);

    int m_nextId = 0;
    std::queue<AnnounceData> m_sysQueue;
    std::queue<AnnounceData> m_myQueue;
};
