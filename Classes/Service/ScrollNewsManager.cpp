#include "Service/ScrollNewsManager.h"

#include "Service/GameServices.h"
#include "Model/SocialRecords.h"
#include "base/Log.h"

VARNHELM_DEFINE_SINGLETON(ScrollNewsManager)

namespace {

AnnounceData popFrom(std::queue<AnnounceData>& queue, const char* which) {
    if (queue.empty()) {
        engine::log("no %s announcement to take", which);
        return AnnounceData();
    }
    AnnounceData entry = queue.front();
    queue.pop();
    return entry;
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
    m_sysQueue.push(makeEntry(record, 0));
}

void ScrollNewsManager::pushMyAnnounce(const MemAnnounceContent& record) {
    m_myQueue.push(makeEntry(record, 1));
}

AnnounceData ScrollNewsManager::popSysAnnounce() {
    return popFrom(m_sysQueue, "system");
}

AnnounceData ScrollNewsManager::popMyAnnounce() {
    return popFrom(m_myQueue, "own");
}
