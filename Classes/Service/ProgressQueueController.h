#pragma once
// Finishes the city's progress queues when their time is up. Owned by the game controller.
//
// Each frame every stored queue whose end time has come is asked about once ("checkAQueue");
// while the server answers that the work is not finished, the next ask waits (2^n - 1) s
// after the n-th such answer. The store wrappers below change the player's queues and raise
// the matching game events.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <json/json.h>

struct MemBarrackQueue;
struct MemBuilding;
struct MemDefenceQueue;
struct MemReportTroop;
struct MemTechnicQueue;

class ProgressQueueController {
public:
    // The protocol's "queueType" numbers.
    enum QueueType {
        QueueTraining = 1,
        QueueDefence = 2,
        QueueBuilding = 3,
        QueueResearch = 4,
        QueueTroop = 5,
    };

    ProgressQueueController();

    void init();
    // Forgets the queues asked about and their back-off (every new connection).
    void reset();
    // nowSeconds: the server-calibrated time in whole seconds; frameMillis: this frame's time.
    void checkPerFrame(int64_t nowSeconds, double frameMillis);
    // The server's answer to "checkAQueue"; troop and building may be null.
    void handleCompleteQueue(int queueType, int queueId, bool needTry, MemReportTroop* troop, MemBuilding* building);

    static int64_t getWaitMillis(int n);
    int incAndGetRetryCount(int queueType, int id);
    void resetRetryCount(int queueType, int id);

    // Store wrappers: each returns the store's answer.
    bool refreshBuildingQueue(MemBuilding* building, bool add);
    bool refreshTroopQueue(MemReportTroop* troop, bool add);
    bool refreshBarrackQueue(MemBarrackQueue* queue, bool add);
    bool refreshDefenceQueue(MemDefenceQueue* queue, bool add);
    bool refreshTechnicQueue(MemTechnicQueue* queue, bool add);
    bool removeBuildingQueue(int id);
    bool removeTroopQueue(int id);
    bool removeBarrackQueue(int id);
    bool removeDefenceQueue(int id);
    bool removeTechnicQueue(int id);
    bool removeTechnicQueueByTid(int tid);
    void clearDefenceQueues();
    void refreshAllQueues(const Json::Value& data);
    void refreshAllTroopQueues(const std::vector<MemReportTroop>& troops);

    // The names in the completion toasts; replaceable until the naming utilities exist.
    using NameLookup = std::function<std::string(int kind)>;
    void setBuildingNameLookup(NameLookup lookup) { m_buildingName = std::move(lookup); }
    void setTechnicNameLookup(NameLookup lookup) { m_technicName = std::move(lookup); }

    // For tests: whether a completion request for the id is on its way, and its wait.
    bool isRequested(int queueType, int id) const;
    int64_t getWait(int queueType, int id) const;
    int getRetryCount(int queueType, int id) const;

private:
    struct KindState {
        std::set<int> requested;
        std::unordered_map<int, int64_t> wait;
        std::unordered_map<int, int> retry;
    };

    KindState* state(int queueType);
    const KindState* state(int queueType) const;
    // One due queue: count its wait down, or ask the server once.
    void checkDue(int queueType, int id, double frameMillis);
    void retryLater(int queueType, int id);
    void forget(int queueType, int id);

    void finishTraining(int queueId);
    void finishDefence(int queueId);
    void finishBuilding(int queueId, MemBuilding* replyBuilding);
    void finishResearch(int queueId);
    void finishTroop(int queueId, bool needTry, MemReportTroop* troop);
    void finishDemolition(MemBuilding* building);
    void promptRating(const MemBuilding& building);
    void sendBuildingStateRequest();

    KindState m_kinds[5];
    NameLookup m_buildingName;
    NameLookup m_technicName;
};
