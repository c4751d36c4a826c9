#include "Model/DataManager.h"

#include "Net/JsonRead.h"

VARNHELM_DEFINE_SINGLETON(DataManager)

namespace {

template <class R>
R* find(const DataManager::Table<R>& table, int key)
{
    auto it = table.find(key);
    return it == table.end() ? nullptr : it->second.get();
}

// Refreshes the held entry in place, or inserts a copy when add is true.
template <class R, class Refresh>
bool refreshEntry(DataManager::Table<R>& table, int key, const R* entry, bool add, Refresh refresh)
{
    if (!entry)
        return false;
    auto it = table.find(key);
    if (it != table.end()) {
        refresh(*it->second, *entry);
        return false;
    }
    if (!add)
        return false;
    table.emplace(key, std::make_unique<R>(*entry));
    return true;
}

template <class R, class Key>
void fillTable(DataManager::Table<R>& table, const Json::Value& data, const char* arrayKey, Key key)
{
    JsonRead::forEachElement(data, arrayKey, [&](const Json::Value& element) {
        auto record = std::make_unique<R>();
        record->decode(element);
        const int id = key(*record);
        table[id] = std::move(record);
    });
}

} // namespace

DataManager::DataManager() : m_city(std::make_unique<MemCity>()), m_cityResource(std::make_unique<MemCityResource>())
{
}

bool DataManager::init()
{
    m_city = std::make_unique<MemCity>();
    m_cityResource = std::make_unique<MemCityResource>();
    return true;
}

void DataManager::clearLogin() {}

void DataManager::clearQueues()
{
    m_buildingQueue.clear();
    m_defenceQueue.clear();
    m_barrackQueue.clear();
    m_technicQueue.clear();
    m_troopQueue.clear();
}

void DataManager::clearUnionChatItems() {}

MemBuilding* DataManager::getBuilding(int id)
{
    return find(m_buildings, id);
}

MemBuilding* DataManager::addBuilding(const MemBuilding& building)
{
    auto& slot = m_buildings[building.id];
    slot = std::make_unique<MemBuilding>(building);
    return slot.get();
}

bool DataManager::removeBuilding(int id)
{
    return m_buildings.erase(id) > 0;
}

MemSoldierOwned* DataManager::getSoldierOwned(int sid)
{
    return find(m_soldiersOwned, sid);
}

MemDefenceOwned* DataManager::getDefenceOwned(int did)
{
    return find(m_defencesOwned, did);
}

void DataManager::refreshSoldierOwneds(const std::vector<MemSoldierOwned>& soldiers)
{
    for (auto& held : m_soldiersOwned)
        held.second->count = 0;
    for (const MemSoldierOwned& s : soldiers)
        refreshEntry(m_soldiersOwned, s.sid, &s, true, [](MemSoldierOwned& a, const MemSoldierOwned& b) { a.refresh(b); });
}

void DataManager::refreshDefenceOwneds(const std::vector<MemDefenceOwned>& defences)
{
    for (auto& held : m_defencesOwned)
        held.second->count = 0;
    for (const MemDefenceOwned& d : defences)
        refreshEntry(m_defencesOwned, d.did, &d, true, [](MemDefenceOwned& a, const MemDefenceOwned& b) { a.refresh(b); });
}

void DataManager::addSoldiers(int sid, int n)
{
    if (MemSoldierOwned* s = getSoldierOwned(sid))
        s->count += n;
}

void DataManager::addDefences(int did, int n)
{
    if (MemDefenceOwned* d = getDefenceOwned(did))
        d->count += n;
}

MemSysTechnic* DataManager::getSysTechnisById(int tid)
{
    return find(m_sysTechnics, tid);
}

void DataManager::refreshSysTech(int cid, int id, int level, int tid)
{
    auto& slot = m_sysTechnics[tid];
    if (!slot)
        slot = std::make_unique<MemSysTechnic>();
    slot->cid = cid;
    slot->id = id;
    slot->level = level;
    slot->tid = tid;
}

MemBuilding* DataManager::getBuildingQueue(int id)
{
    return find(m_buildingQueue, id);
}

MemDefenceQueue* DataManager::getDefenceQueue(int qid)
{
    return find(m_defenceQueue, qid);
}

MemBarrackQueue* DataManager::getBarrackQueue(int qid)
{
    return find(m_barrackQueue, qid);
}

MemTechnicQueue* DataManager::getTechnicQueue(int id)
{
    return find(m_technicQueue, id);
}

MemReportTroop* DataManager::getTroopQueue(int id)
{
    return find(m_troopQueue, id);
}

MemTechnicQueue* DataManager::getTechnicQueueByTid(int tid)
{
    for (auto& entry : m_technicQueue)
        if (entry.second->tid == tid)
            return entry.second.get();
    return nullptr;
}

int DataManager::getTechQueueIdByTid(int tid)
{
    for (auto& entry : m_technicQueue)
        if (entry.second->tid == tid)
            return entry.first;
    return 0;
}

bool DataManager::refreshBuildingQueue(MemBuilding* entry, bool add)
{
    return refreshEntry(m_buildingQueue, entry ? entry->id : 0, entry, add, [](MemBuilding& held, const MemBuilding& b) {
        const int helpId = held.helpId;
        held.refresh(b);
        held.helpId = helpId;
    });
}

bool DataManager::refreshDefenceQueue(MemDefenceQueue* entry, bool add)
{
    return refreshEntry(m_defenceQueue, entry ? entry->qid : 0, entry, add,
                        [](MemDefenceQueue& held, const MemDefenceQueue& q) { held.refresh(q); });
}

bool DataManager::refreshBarrackQueue(MemBarrackQueue* entry, bool add)
{
    return refreshEntry(m_barrackQueue, entry ? entry->qid : 0, entry, add,
                        [](MemBarrackQueue& held, const MemBarrackQueue& q) { held.refresh(q); });
}

bool DataManager::refreshTechnicQueue(MemTechnicQueue* entry, bool add)
{
    return refreshEntry(m_technicQueue, entry ? entry->id : 0, entry, add,
                        [](MemTechnicQueue& held, const MemTechnicQueue& q) { held.refresh(q); });
}

bool DataManager::refreshTroopQueue(MemReportTroop* entry, bool add)
{
    return refreshEntry(m_troopQueue, entry ? entry->troop.id : 0, entry, add,
                        [](MemReportTroop& held, const MemReportTroop& t) { held.refreshBackQueue(t); });
}

void DataManager::refreshQueues(const Json::Value& data)
{
    clearQueues();
    fillTable(m_buildingQueue, data, "buildingQueue", [](const MemBuilding& b) { return b.id; });
    fillTable(m_defenceQueue, data, "defenceQueue", [](const MemDefenceQueue& q) { return q.qid; });
    fillTable(m_barrackQueue, data, "soldierQueue", [](const MemBarrackQueue& q) { return q.qid; });
    fillTable(m_technicQueue, data, "technichQueue", [](const MemTechnicQueue& q) { return q.id; });
    fillTable(m_troopQueue, data, "troopQueue", [](const MemReportTroop& t) { return t.troop.id; });
}

void DataManager::refreshTroopQueues(const std::vector<MemReportTroop>& troops)
{
    clearTroopQueue();
    for (const MemReportTroop& t : troops)
        m_troopQueue[t.troop.id] = std::make_unique<MemReportTroop>(t);
}
