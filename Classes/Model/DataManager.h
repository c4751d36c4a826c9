#pragma once
// The store of the player's state: records that handlers write and dialogs read.

#include "Core/Singleton.h"
#include "Model/MemBuilding.h"
#include "Model/MemCity.h"
#include "Model/MemQueue.h"
#include "Model/MemSoldier.h"
#include "Model/MemTechnic.h"
#include "Model/MemTroop.h"

#include <json/json.h>

#include <vector>
#include <map>
#include <memory>

class DataManager {
    VARNHELM_DECLARE_SINGLETON(DataManager)

public:
    // Queue and record tables keyed by id, walked in ascending id order.
    template <class R>
    using Table = std::map<int, std::unique_ptr<R>>;

    virtual ~DataManager() = default;
    // Creates the empty records that must exist before the first login.
    virtual bool init();
    // Drops the logged-in player's data.
    void clearLogin();
    // Drops every stored queue of the city (at exit and on every new connection).
    void clearQueues();
    void clearUnionChatItems();

    // The city that is shown and its resources; never null.
    MemCity* getCity() { return m_city.get(); }
    MemCityResource* getCityResource() { return m_cityResource.get(); }
    int getCurrentCityId() const { return m_city->cid; }

    // Buildings of the city, by their own id.
    MemBuilding* getBuilding(int id);
    MemBuilding* addBuilding(const MemBuilding& building);
    bool removeBuilding(int id);

    // Soldiers and defences the city owns, by kind.
    MemSoldierOwned* getSoldierOwned(int sid);
    MemDefenceOwned* getDefenceOwned(int did);
    // Every held count becomes 0, then each entry refreshes its kind or is added.
    void refreshSoldierOwneds(const std::vector<MemSoldierOwned>& soldiers);
    void refreshDefenceOwneds(const std::vector<MemDefenceOwned>& defences);
    // Adds n to the owned count of that kind when the city has it.
    void addSoldiers(int sid, int n);
    void addDefences(int did, int n);

    // Researched technics, by technic id.
    MemSysTechnic* getSysTechnisById(int tid);
    // The held technic with that tid takes the four values, or a new one is added.
    void refreshSysTech(int cid, int id, int level, int tid);

    // The five queues: buildings by "id", defences and training by "qid", research by "id",
    // troops by the troop's "id".
    MemBuilding* getBuildingQueue(int id);
    MemDefenceQueue* getDefenceQueue(int qid);
    MemBarrackQueue* getBarrackQueue(int qid);
    MemTechnicQueue* getTechnicQueue(int id);
    MemTechnicQueue* getTechQueueByQid(int id) { return getTechnicQueue(id); }
    MemReportTroop* getTroopQueue(int id);
    MemTechnicQueue* getTechnicQueueByTid(int tid);
    // 0 when no research queue has that technic.
    int getTechQueueIdByTid(int tid);
    int getBuildingQueueSise() const { return static_cast<int>(m_buildingQueue.size()); }

    const Table<MemBuilding>& getBuildingQueueTable() const { return m_buildingQueue; }
    const Table<MemDefenceQueue>& getDefenceQueueTable() const { return m_defenceQueue; }
    const Table<MemBarrackQueue>& getBarrackQueueTable() const { return m_barrackQueue; }
    const Table<MemTechnicQueue>& getTechnicQueueTable() const { return m_technicQueue; }
    const Table<MemReportTroop>& getTroopQueueTable() const { return m_troopQueue; }

    // Update the held entry from the argument, or insert a copy when add is true; true when
    // one was inserted. A held building keeps its helpId; a held troop takes only what
    // changes on the way back.
    bool refreshBuildingQueue(MemBuilding* entry, bool add);
    bool refreshDefenceQueue(MemDefenceQueue* entry, bool add);
    bool refreshBarrackQueue(MemBarrackQueue* entry, bool add);
    bool refreshTechnicQueue(MemTechnicQueue* entry, bool add);
    bool refreshTroopQueue(MemReportTroop* entry, bool add);
    // clearQueues, then the five arrays of the reply ("buildingQueue", "defenceQueue",
    // "soldierQueue", "technichQueue", "troopQueue"); a missing array counts as empty.
    void refreshQueues(const Json::Value& data);
    void refreshTroopQueues(const std::vector<MemReportTroop>& troops);
    void clearDefenceQueue() { m_defenceQueue.clear(); }
    void clearBarrackQueue() { m_barrackQueue.clear(); }
    void clearTroopQueue() { m_troopQueue.clear(); }

    bool removeBuildingQueue(int id) { return m_buildingQueue.erase(id) > 0; }
    bool removeDefenceQueue(int qid) { return m_defenceQueue.erase(qid) > 0; }
    bool removeBarrackQueue(int qid) { return m_barrackQueue.erase(qid) > 0; }
    bool removeTechnicQueue(int id) { return m_technicQueue.erase(id) > 0; }
    bool removeTroopQueue(int id) { return m_troopQueue.erase(id) > 0; }

private:
    DataManager();

    std::unique_ptr<MemCity> m_city;
    std::unique_ptr<MemCityResource> m_cityResource;
    Table<MemBuilding> m_buildings;
    Table<MemSoldierOwned> m_soldiersOwned;
    Table<MemDefenceOwned> m_defencesOwned;
    Table<MemSysTechnic> m_sysTechnics;

    Table<MemBuilding> m_buildingQueue;
    Table<MemDefenceQueue> m_defenceQueue;
    Table<MemBarrackQueue> m_barrackQueue;
    Table<MemTechnicQueue> m_technicQueue;
    Table<MemReportTroop> m_troopQueue;
};
