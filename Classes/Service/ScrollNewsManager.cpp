/*
 * Turns announcement records into entries and holds them in two first-in, first-out queues, one
 * for system news and one for own news. A push stamps the entry in makeEntry and then makes room
 * in pushBounded; a pop hands the oldest entry out by value.
 */
#include "Service/ScrollNewsManager.h"

#include <utility>

#include "Service/GameServices.h"
#include "Model/SocialRecords.h"
#include "base/Log.h"

VARNHELM_DEFINE_SINGLETON(ScrollNewsManager)

namespace {

AnnounceData popFrom(std::queue<AnnounceData>& queue, const char* which) {
    // front() on an empty queue is undefined. The empty record has id 0, which the first real
    // entry also has, so check the count rather than the id.
    if (queue.empty()) {
        engine::log("no %s announcement to take", which);
        return AnnounceData();
    }
    AnnounceData entry = queue.front();
    queue.pop();
    return entry;
}

// The ticker shows news only while the city is on stage, so a queue keeps only its newest.
void pushBounded(std::queue<AnnounceData>& queue, AnnounceData entry, const char* which) {
    // Room is made before the push, so a queue never passes 20: the 21st entry drops the first.
    if (queue.size() >= ScrollNewsManager::kMaxWaiting) {
        engine::log("%s news: %zu waiting, the oldest (id %d) is dropped", which, queue.size(), queue.front().id);
        queue.pop();
    }
    queue.push(std::move(entry));
}

} // namespace

AnnounceData ScrollNewsManager::makeEntry(const MemAnnounceContent& record, int own) {
    AnnounceData entry;
    entry.id = genNextId();
    entry.content = record.content;
    entry.round = record.round;
    entry.shown = 0;
    entry.time = static_cast<int64_t>(GameServices::getInstance()->getClock()->getCurrentTimeSeconds());
    entry.own = own;
    return entry;
}

void ScrollNewsManager::pushSysAnnounce(const MemAnnounceContent& record) {
    pushBounded(m_sysQueue, makeEntry(record, 0), "system");
}

void ScrollNewsManager::pushMyAnnounce(const MemAnnounceContent& record) {
    pushBounded(m_myQueue, makeEntry(record, 1), "own");
}

void ScrollNewsManager::clearAnnounces() {
    // std::queue has no clear, so an empty one is assigned. m_nextId runs on, and ids are not
    // reused after a clear.
    m_sysQueue = std::queue<AnnounceData>();
    m_myQueue = std::queue<AnnounceData>();
}

AnnounceData ScrollNewsManager::popSysAnnounce() {
    return popFrom(m_sysQueue, "system");
}

AnnounceData ScrollNewsManager::popMyAnnounce() {
    return popFrom(m_myQueue, "own");
}
