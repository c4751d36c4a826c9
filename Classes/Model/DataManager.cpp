/*
 * Keeps the player's state in memory: server replies are decoded into owned records, which callers
 * read through raw pointers. A whole reply enters through refreshLogin or refreshChangeCity, which
 * clear first and then call refresh, because table filling keeps rows already held. Smaller
 * updates use the per-record methods, many of them built on the shared templates at the top.
 * Tables are walked without null checks, so a slot created by operator[] must be filled at once.
 * Chat lists run from the oldest message at the front to the newest at the back, and the
 * pending-copy search relies on that order.
 */
#include "Model/DataManager.h"

#include "Net/JsonRead.h"
#include "Util/SaturatingMath.h"

#include <algorithm>

VARNHELM_DEFINE_SINGLETON(DataManager)

namespace {

// The package id under which the app is published.
constexpr const char* kDistributionApkUrl = "https://play.google.com/store/apps/details?id=com.hollowmere.varnhelm";

// Uses the map's find, not operator[], so asking for an unknown id gives null and leaves no empty
// slot behind.
template <class R>
R* find(const DataManager::Table<R>& table, int key)
{
    auto it = table.find(key);
    return it == table.end() ? nullptr : it->second.get();
}

// Appends in ascending id order and does not empty the vector first, so a caller that reuses one
// has to clear it. The pointers stay owned by the table.
template <class R>
void appendAll(const DataManager::Table<R>& table, std::vector<R*>& out)
{
    for (const auto& entry : table)
        out.push_back(entry.second.get());
}

// Refreshes the held entry in place, or inserts a copy when add is true.
template <class R, class Refresh>
bool refreshEntry(DataManager::Table<R>& table, int key, const R* entry, bool add, Refresh refresh)
{
    // Callers compute the key before this check, which is why they pass 0 for a null entry; that 0
    // is not looked up.
    if (!entry)
        return false;
    auto it = table.find(key);
    if (it != table.end()) {
        // Updating the held record keeps its address, so pointers handed out earlier remain valid.
        // The false result means "nothing inserted", not "nothing changed".
        refresh(*it->second, *entry);
        return false;
    }
    if (!add)
        return false;
    table.emplace(key, std::make_unique<R>(*entry));
    return true;
}

// One new record per array element; a key met twice keeps its first record.
template <class R, class Key>
void fillTable(DataManager::Table<R>& table, const Json::Value& data, const char* arrayKey, Key key)
{
    JsonRead::forEachElement(data, arrayKey, [&](const Json::Value& element) {
        auto record = std::make_unique<R>();
        record->decode(element);
        const int id = key(*record);
        // emplace does not overwrite, so this also keeps rows held from before the call. A table
        // that should take new values for known ids has to be cleared beforehand.
        table.emplace(id, std::move(record));
    });
}

// Configuration rows are refreshed in place and never removed.
template <class R, class Key>
void mergeTable(DataManager::Table<R>& table, const Json::Value& data, const char* arrayKey, Key key)
{
    JsonRead::forEachElement(data, arrayKey, [&](const Json::Value& element) {
        R record;
        record.decode(element);
        // Creates a null slot for an unknown key; both branches below leave it filled. Known rows
        // keep their address, so a pointer from getSoldierInfo, for example, outlives a new login
        // or city change.
        auto& slot = table[key(record)];
        if (slot)
            slot->refresh(record);
        else
            slot = std::make_unique<R>(record);
    });
}

// Decodes a fresh record from the key into the slot, replacing the held one.
template <class R>
void replaceFrom(std::unique_ptr<R>& slot, const Json::Value& data, const char* key)
{
    if (!JsonRead::has(data, key))
        return;
    auto record = std::make_unique<R>();
    record->decode(JsonRead::member(data, key));
    // The former record is freed here, so pointers to it dangle. Decoding into a fresh record
    // first means no field of the old one survives when the new value lacks it.
    slot = std::move(record);
}

// Unlike replaceFrom, this assigns into the existing record, so its address stays the same once it
// has been created.
template <class R>
void setHeld(std::unique_ptr<R>& slot, const R& value)
{
    if (!slot)
        slot = std::make_unique<R>();
    *slot = value;
}

// Tells an absent key from a present one: absent leaves the member as it was, while a present key
// overwrites it with whatever the reader returns, zero or empty included.
template <class T, class Read>
void readIfPresent(const Json::Value& data, const char* key, T& member, Read read)
{
    if (JsonRead::has(data, key))
        member = read(data, key);
}

void readInt(const Json::Value& data, const char* key, int& member)
{
    readIfPresent(data, key, member, [](const Json::Value& d, const char* k) { return JsonRead::getInt(d, k); });
}

void readBool(const Json::Value& data, const char* key, bool& member)
{
    readIfPresent(data, key, member, [](const Json::Value& d, const char* k) { return JsonRead::getBool(d, k); });
}

void readString(const Json::Value& data, const char* key, std::string& member)
{
    readIfPresent(data, key, member, [](const Json::Value& d, const char* k) { return JsonRead::getString(d, k); });
}

// Tasks of the groups before the first group with id 4 that are finished (state 1).
int countCompletedTasks(const MemTaskInfos* infos)
{
    int count = 0;
    if (!infos)
        return count;
    for (const MemTaskGroupInfo& group : infos->taskInfos) {
        // Stops the whole walk rather than skipping one group: with group ids 1, 4, 2 only the
        // tasks of group 1 are counted.
        if (group.id == 4)
            break;
        for (const MemTaskItemInfo& task : group.taskDetailList)
            if (task.state == 1)
                ++count;
    }
    return count;
}

} // namespace

std::string getDefaultDistributionApkUrl()
{
    return kDistributionApkUrl;
}

// These records exist from construction because getCurrentCityId, setUserUnionId and clearLogin go
// through them without a null check.
DataManager::DataManager()
    : m_user(std::make_unique<MemUser>()), m_city(std::make_unique<MemCity>()),
      m_cityResource(std::make_unique<MemCityResource>()), m_accountBinding(std::make_unique<MemAccountBinding>()),
      m_unionInfo(std::make_unique<MemUnionIntro>())
{
}

DataManager::~DataManager()
{
    // clearLogin writes through m_accountBinding, which still exists here because members are
    // destroyed only after the destructor's body.
    clearLogin();
    clearQueues();
    clearUnionChatItems();
}

bool DataManager::init()
{
    // New objects replace the ones the constructor made, so pointers taken from getUser, getCity
    // and the like before init must not be used after it.
    m_user = std::make_unique<MemUser>();
    m_city = std::make_unique<MemCity>();
    m_cityResource = std::make_unique<MemCityResource>();
    m_unionInfo = std::make_unique<MemUnionIntro>();
    m_accountBinding = std::make_unique<MemAccountBinding>();
// Expands to one assignment per entry of VARNHELM_DATA_VALUES, so a counter or flag added to that
// list is reset here without another edit.
#define VARNHELM_DATA_RESET(type, member, Suffix, initial) m_##member = initial;
    VARNHELM_DATA_VALUES(VARNHELM_DATA_RESET)
#undef VARNHELM_DATA_RESET
    m_forbidInfo = MemForbidInfo();
    return true;
}

// ---- Whole replies

void DataManager::refreshLogin(const Json::Value& data)
{
    // Must run before refresh: rows left from the former login would win over new rows with the
    // same id, and the hero id list would grow instead of being replaced.
    clearLogin();
    refresh(data);
    // The stored private history belongs to the login, so a city change never adds it again.
    loadPrivateChatHistory();
}

void DataManager::refreshChangeCity(const Json::Value& data)
{
    // Drops only the city's part, so flags, task groups and chat survive when the reply does not
    // carry them.
    clearChangeCity();
    refresh(data);
}

// Works straight on the held state and clears little itself. The tables filled through fillTable
// and the hero id list must be empty on entry, which refreshLogin and refreshChangeCity see to;
// configuration rows are merged instead and may stay.
void DataManager::refresh(const Json::Value& data)
{
    readInt(data, "totalHeroCount", m_totalHeroCount);
    readBool(data, "userRenamed", m_userRenamed);
    readBool(data, "faceChanged", m_faceChanged);
    readBool(data, "hasUnionOnce", m_hasUnionOnce);
    readBool(data, "cityRenamed", m_cityRenamed);
    if (JsonRead::has(data, "mailBinding"))
        m_accountBinding->decode(JsonRead::member(data, "mailBinding"));
    if (JsonRead::has(data, "user")) {
        m_user->decode(JsonRead::member(data, "user"));
        // "myRank" sits beside "user" in the reply, not inside it. It is read after the decode so
        // that its value is the one that remains.
        readInt(data, "myRank", m_user->rank);
    }
    if (JsonRead::has(data, "city"))
        m_city->decode(JsonRead::member(data, "city"));
    readBool(data, "markScoreMode", m_markScoreMode);
    JsonRead::forEachElement(data, "pointHeroIdList",
                             [this](const Json::Value& id) { m_pointHeroIdList.push_back(JsonRead::toInt(id)); });
    fillTable(m_cityList, data, "cityList", [](const CityListInfo& c) { return c.cid; });
    if (JsonRead::has(data, "memCityResource"))
        m_cityResource->decode(JsonRead::member(data, "memCityResource"));
    fillTable(m_buildings, data, "sysBuildings", [](const MemBuilding& b) { return b.id; });
    fillTable(m_soldiersOwned, data, "sysCitySoldiers", [](const MemSoldierOwned& s) { return s.sid; });
    fillTable(m_defencesOwned, data, "sysCityDefences", [](const MemDefenceOwned& d) { return d.did; });
    // Configuration is merged rather than refilled because clearChangeCity and clearLogin leave
    // these three tables alone.
    mergeTable(m_soldierInfos, data, "cfgSoldier", [](const MemSoldierInfo& s) { return s.sid; });
    mergeTable(m_defenceInfos, data, "cfgDefence", [](const MemDefenceInfo& d) { return d.did; });
    mergeTable(m_technicInfos, data, "cfgTechnic", [](const MemTechnicInfo& t) { return t.tid; });

    // Last to first through the front, so each list ends up in the array's order.
    const Json::Value& chatCache = JsonRead::member(data, "chatCache");
    if (chatCache.isArray()) {
        // ArrayIndex is unsigned, so the loop counts down to 1 and reads i - 1; a test for i >= 0
        // would not end. With three messages it reads elements 2, 1, 0. When a channel has more
        // than fits, the elements nearest the array's start are the ones dropped.
        for (Json::ArrayIndex i = chatCache.size(); i > 0; --i) {
            auto* message = new MemChatMessageItem();
            message->decode(chatCache[i - 1], 0);
            // Ownership passes to the store here, even for a message it then drops.
            pushFrontChatItem(message);
        }
    }

    fillTable(m_sysTechnics, data, "sysTechnics", [](const MemSysTechnic& t) { return t.tid; });
    if (JsonRead::has(data, "union"))
        m_unionInfo->decode(JsonRead::member(data, "union"));
    readInt(data, "enemyAlarm", m_enemyAlarm);
    if (JsonRead::has(data, "translatorUrl")) {
        m_translatorUrl = JsonRead::getString(data, "translatorUrl");
        // The two parts of the address are kept apart from it, so they have to be derived again
        // whenever it changes.
        dealTranslateUrl();
    }
    readString(data, "helpUrl", m_helpUrl);
    replaceFrom(m_nobilityInfo, data, "nobilityInfo");
    replaceFrom(m_realNobilityInfo, data, "realNobilityInfo");
    if (JsonRead::has(data, "userTaskList")) {
        replaceFrom(m_taskInfos, data, "userTaskList");
        // The count is taken from the groups just decoded, so it has to follow replaceFrom.
        m_taskCompleteCount = countCompletedTasks(m_taskInfos.get());
    }
    // These two are zeroed on each reply and not read from it, unlike their neighbours.
    m_unReadMailCount = 0;
    m_unReadReportCount = 0;
    readInt(data, "defaultBuildingQueue", m_defaultBuildingQueue);
    readInt(data, "maxBuildingQueue", m_maxBuildingQueue);
    readIfPresent(data, "buildingQueueEndtime", m_buildingQueueEndtime,
                  [](const Json::Value& d, const char* k) { return JsonRead::getInt64(d, k); });
    const Json::Value& invaded = JsonRead::member(data, "invadeCityList");
    if (invaded.isArray()) {
        // Emptied only when the reply has the array, so a reply without it keeps both the list and
        // its count. An empty array clears the list and sets the count to 0.
        m_invadeCityList.clear();
        m_invadeCityCount = static_cast<int>(invaded.size());
        for (const Json::Value& element : invaded) {
            m_invadeCityList.emplace_back();
            m_invadeCityList.back().decode(element);
        }
    }
    if (JsonRead::has(data, "userDraftInfo")) {
        const Json::Value& draft = JsonRead::member(data, "userDraftInfo");
        readInt(draft, "draftDefence", m_draftDefence);
        readInt(draft, "draftSoldier", m_draftSoldier);
    }
    // Reset whatever the reply holds, like the unread mail and report counts above.
    m_forbidInfo.public1 = 0;
    m_forbidInfo.union_ = 0;
    m_forbidInfo.private1 = 0;
}

Hook<void(DataManager&)> DataManager::privateHistoryLoader("DataManager::privateHistoryLoader");

void DataManager::loadPrivateChatHistory()
{
    // "PrivateMessage.json" is the chat utility's; until it installs its reader nothing is read.
    privateHistoryLoader(*this);
}

// Empties the lists together with the bounds that limit them. The unread counters are separate,
// and clearLogin resets those itself.
void DataManager::clearChats()
{
    m_globalChatList.clear();
    m_unionChatList.clear();
    m_privateChatMap.clear();
    m_globalChatBound.reset();
    m_unionChatBound.reset();
    m_partnerChatBound.reset();
}

void DataManager::clearLogin()
{
    // The password is never held, so the binding keeps nothing of it to clear.
    m_accountBinding->emailBound = false;
    // The binding, user and city records are kept as objects rather than freed, so pointers to
    // them survive a logout; for the binding just these fields are emptied.
    m_accountBinding->facebookBound = false;
    m_accountBinding->email.clear();
    m_accountBinding->facebook.clear();

    m_userRenamed = m_faceChanged = m_cityRenamed = m_hasUnionOnce = false;
    m_isWar = m_enemyAlertCancelled = m_isAllTargetFinish = m_turnPlayFree = m_couldGetNobilityReward = false;
    // These two start out true, unlike the other flags, matching their initial values in
    // VARNHELM_DATA_VALUES.
    m_isSignToday = m_isNewDay = true;
    m_enemyAlarm = m_unionInvitedCount = m_applyMemberCount = m_applyRelationCount = 0;
    m_onlineStep = m_totalUnionTroopCount = 0;
    m_nextOnlineRewardTime = -1;
    m_serverName.clear();
    m_maxBuildingQueue = 1;

    clearChats();
    // From here until a reply or a setter brings new ones, the getters of these summaries return
    // null.
    m_nobilityInfo.reset();
    m_realNobilityInfo.reset();
    m_taskInfos.reset();
    clearUnionIntro();
    // A login reply replaces the city too, so its tables are dropped here as well. Queues and
    // configuration rows are not touched; clearQueues is a separate call.
    clearChangeCity();
    m_unreadUnionCount = 0;
    m_unreadGlobalCount = 0;
    m_unreadPrivateMap.clear();
    m_unionInvitedCount = m_applyMemberCount = m_applyRelationCount = m_invadeCityCount = 0;
    m_helpQueueCount = m_giftCount = m_maxGiftTime = m_draftDefence = m_draftSoldier = 0;
    m_invadeCityList.clear();
}

// Empties each table that refresh fills through fillTable, and the list it appends to. A table
// newly filled that way has to be cleared here too, or the former city's rows would block the new
// ones.
void DataManager::clearChangeCity()
{
    m_cityList.clear();
    m_buildings.clear();
    m_soldiersOwned.clear();
    m_defencesOwned.clear();
    m_sysTechnics.clear();
    m_pointHeroIdList.clear();
    m_buildingState.reset();
}

void DataManager::clearQueues()
{
    m_buildingQueue.clear();
    m_defenceQueue.clear();
    m_barrackQueue.clear();
    m_technicQueue.clear();
    m_troopQueue.clear();
}

// ---- Buildings

MemBuilding* DataManager::getBuilding(int id)
{
    return find(m_buildings, id);
}

MemBuilding* DataManager::addBuilding(const MemBuilding& building)
{
    auto& slot = m_buildings[building.id];
    // An existing building with this id is freed and replaced, so older pointers to it dangle; the
    // returned one points to the stored copy, not to the argument.
    slot = std::make_unique<MemBuilding>(building);
    return slot.get();
}

bool DataManager::removeBuilding(int id)
{
    return m_buildings.erase(id) > 0;
}

MemBuilding* DataManager::getFirstBuildingInCity(int bid)
{
    // The table is keyed by the building's own id and not by kind, hence the walk. With several of
    // one kind, the lowest id is returned.
    for (auto& entry : m_buildings)
        if (entry.second->bid == bid)
            return entry.second.get();
    return nullptr;
}

MemBuilding* DataManager::getHighLevelBarrack()
{
    MemBuilding* best = nullptr;
    for (auto& entry : m_buildings) {
        MemBuilding* b = entry.second.get();
        // The strict comparison keeps the earlier building on a tie: levels 3, 5, 5 in id order
        // give the second one. Null comes back when no building has bid 9.
        if (b->bid == 9 && (!best || b->level > best->level))
            best = b;
    }
    return best;
}

void DataManager::getBuildings(std::vector<MemBuilding*>& out)
{
    appendAll(m_buildings, out);
}

// ---- Cities

CityListInfo* DataManager::getCityListInfo(int cid)
{
    return find(m_cityList, cid);
}

void DataManager::addCityListInfo(const CityListInfo* entry)
{
    // The result of refreshEntry is ignored, so the caller does not learn whether the city was
    // new. A null entry does nothing.
    refreshEntry(m_cityList, entry ? entry->cid : 0, entry, true,
                 [](CityListInfo& held, const CityListInfo& c) { held.refresh(c); });
}

bool DataManager::removeCityListInfo(int cid)
{
    return m_cityList.erase(cid) > 0;
}

// ---- Soldiers, defences, technics

MemSoldierOwned* DataManager::getSoldierOwned(int sid)
{
    return find(m_soldiersOwned, sid);
}

MemDefenceOwned* DataManager::getDefenceOwned(int did)
{
    return find(m_defencesOwned, did);
}

void DataManager::getSolders(std::vector<MemSoldierOwned*>& out)
{
    appendAll(m_soldiersOwned, out);
}

void DataManager::getDefences(std::vector<MemDefenceOwned*>& out)
{
    appendAll(m_defencesOwned, out);
}

void DataManager::refreshSoldierOwneds(const std::vector<MemSoldierOwned>& soldiers)
{
    // Counts are zeroed instead of clearing the table, so records keep their addresses and a kind
    // missing from the list ends up held with count 0.
    for (auto& held : m_soldiersOwned)
        held.second->count = 0;
    for (const MemSoldierOwned& s : soldiers)
        refreshEntry(m_soldiersOwned, s.sid, &s, true, [](MemSoldierOwned& a, const MemSoldierOwned& b) { a.refresh(b); });
}

void DataManager::refreshDefenceOwneds(const std::vector<MemDefenceOwned>& defences)
{
    // Same scheme as for soldiers: a defence missing from the list stays in the table with count
    // 0.
    for (auto& held : m_defencesOwned)
        held.second->count = 0;
    for (const MemDefenceOwned& d : defences)
        refreshEntry(m_defencesOwned, d.did, &d, true, [](MemDefenceOwned& a, const MemDefenceOwned& b) { a.refresh(b); });
}

void DataManager::addSoldiers(int sid, int n)
{
    // A kind that is not held is ignored; no entry is created for it.
    if (MemSoldierOwned* s = getSoldierOwned(sid))
        s->count = SaturatingMath::add32(s->count, n);
}

void DataManager::addDefences(int did, int n)
{
    if (MemDefenceOwned* d = getDefenceOwned(did))
        d->count = SaturatingMath::add32(d->count, n);
}

MemSoldierInfo* DataManager::getSoldierInfo(int sid)
{
    return find(m_soldierInfos, sid);
}

MemDefenceInfo* DataManager::getDefenceInfo(int did)
{
    return find(m_defenceInfos, did);
}

MemTechnicInfo* DataManager::getTechnicInfo(int tid)
{
    return find(m_technicInfos, tid);
}

MemSysTechnic* DataManager::getSysTechnisById(int tid)
{
    return find(m_sysTechnics, tid);
}

void DataManager::getSysTechnics(std::vector<MemSysTechnic*>& out)
{
    appendAll(m_sysTechnics, out);
}

void DataManager::refreshSysTech(const std::vector<MemSysTechnic>& technics)
{
    for (const MemSysTechnic& t : technics)
        refreshEntry(m_sysTechnics, t.tid, &t, true, [](MemSysTechnic& held, const MemSysTechnic& n) {
            // The held record's own id is left alone here, whereas the four-argument overload sets
            // it too. Technics missing from the vector stay as they are.
            held.tid = n.tid;
            held.cid = n.cid;
            held.level = n.level;
        });
}

void DataManager::refreshSysTech(int cid, int id, int level, int tid)
{
    // operator[] leaves a null slot for a new tid, which the check below fills before anything is
    // written through it.
    auto& slot = m_sysTechnics[tid];
    if (!slot)
        slot = std::make_unique<MemSysTechnic>();
    slot->cid = cid;
    slot->id = id;
    slot->level = level;
    slot->tid = tid;
}

// ---- Queues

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
    // The queue is keyed by its entry id, so finding a technic takes a walk; the lowest id wins if
    // two entries share a tid.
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
    // Since 0 stands for "none", an entry whose id is 0 could not be told from a missing one.
    return 0;
}

std::map<int, MemBuilding*> DataManager::getBuildingQueues() const
{
    // As the map is a copy, a caller can remove entries from the store while walking it. The
    // pointers are not copies of the records, so one whose entry was removed must not be used
    // again.
    std::map<int, MemBuilding*> copy;
    for (const auto& entry : m_buildingQueue)
        copy.emplace(entry.first, entry.second.get());
    return copy;
}

int DataManager::getTroopQueueCountByState(int state) const
{
    return static_cast<int>(std::count_if(m_troopQueue.begin(), m_troopQueue.end(),
                                          [state](const auto& entry) { return entry.second->troop.state == state; }));
}

bool DataManager::refreshBuildingQueue(MemBuilding* entry, bool add)
{
    return refreshEntry(m_buildingQueue, entry ? entry->id : 0, entry, add, [](MemBuilding& held, const MemBuilding& b) {
        // refresh takes its values from the argument, so the held helpId is saved before it and
        // put back after. A newly inserted copy keeps the argument's helpId.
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
    // Frees the queue records held so far, so pointers from the queue getters do not survive this
    // call, even for an id that the new reply contains again.
    clearQueues();
    fillTable(m_buildingQueue, data, "buildingQueue", [](const MemBuilding& b) { return b.id; });
    fillTable(m_defenceQueue, data, "defenceQueue", [](const MemDefenceQueue& q) { return q.qid; });
    fillTable(m_barrackQueue, data, "soldierQueue", [](const MemBarrackQueue& q) { return q.qid; });
    // The key is spelled this way in the reply and has to match it exactly.
    fillTable(m_technicQueue, data, "technichQueue", [](const MemTechnicQueue& q) { return q.id; });
    fillTable(m_troopQueue, data, "troopQueue", [](const MemReportTroop& t) { return t.troop.id; });
}

void DataManager::refreshTroopQueues(const std::vector<MemReportTroop>& troops)
{
    clearTroopQueue();
    // Assignment replaces, so the last troop wins when an id occurs twice, whereas refreshQueues
    // keeps the first.
    for (const MemReportTroop& t : troops)
        m_troopQueue[t.troop.id] = std::make_unique<MemReportTroop>(t);
}

// ---- Summaries

void DataManager::setBuildingStateInfo(const MemBuildingState& state)
{
    setHeld(m_buildingState, state);
}

void DataManager::setNobilityInfo(const MemNobilityInfo& info)
{
    setHeld(m_nobilityInfo, info);
}

void DataManager::setRealNobilityInfo(const MemNobilityInfo& info)
{
    setHeld(m_realNobilityInfo, info);
}

void DataManager::setTaskInfos(const Json::Value& value)
{
    auto infos = std::make_unique<MemTaskInfos>();
    // Decoded completely before the swap below, which frees the former groups and leaves earlier
    // pointers from getTaskInfos dangling.
    infos->decode(value);
    m_taskInfos = std::move(infos);
}

void DataManager::dealTranslateUrl()
{
    const std::size_t slash = m_translatorUrl.rfind('/');
    // Without a slash there is nothing to split, and the two parts keep their former values.
    if (slash == std::string::npos)
        return;
    // The slash goes to the path part: "host/a/b" gives "host/a" and "/b", so joining the two
    // restores the address.
    m_translateTargetUrl = m_translatorUrl.substr(0, slash);
    m_translateRequestPath = m_translatorUrl.substr(slash);
}

// ---- Chat caches

DataManager::ChatList* DataManager::getPrivateChatListByName(const std::string& name)
{
    // Null means no talk with this partner is held; looking one up does not create an empty list.
    auto it = m_privateChatMap.find(name);
    return it == m_privateChatMap.end() ? nullptr : &it->second;
}

void DataManager::pushFrontChatItem(MemChatMessageItem* message)
{
    // Takes ownership at once, so a message for another channel or for a full list is freed on
    // return. The caller must not use the pointer afterwards.
    std::unique_ptr<MemChatMessageItem> owned(message);
    if (!owned)
        return;
    if (owned->channel == 0) {
        if (m_globalChatBound.roomInFront(m_globalChatList))
            m_globalChatList.push_front(std::move(owned));
    } else if (owned->channel == 1) {
        if (m_unionChatBound.roomInFront(m_unionChatList))
            m_unionChatList.push_front(std::move(owned));
    }
}

void DataManager::addGlobalChatItem(MemChatMessageItem* message)
{
    // Null is refused before it can enter the list, because pendingCopyOf dereferences each entry
    // it walks.
    if (!message)
        return;
    m_globalChatList.emplace_back(message);
    // Trimming comes after the append, so the new message counts towards the limit.
    m_globalChatBound.trim(m_globalChatList);
}

void DataManager::addUnionChatItem(MemChatMessageItem* message)
{
    if (!message)
        return;
    m_unionChatList.emplace_back(message);
    m_unionChatBound.trim(m_unionChatList);
}

void DataManager::addPrivateChatItem(MemChatMessageItem* message, bool noUnread)
{
    std::unique_ptr<MemChatMessageItem> owned(message);
    if (!owned)
        return;
    // Direction is decided by comparing names, and the talk is filed under the other side. For a
    // user named "Ann", a message to "Bob" and one from "Bob" both land in the list of "Bob".
    const bool sentByUser = owned->userName == m_user->name;
    const std::string partner = sentByUser ? owned->targetName : owned->userName;
    if (!noUnread) {
        // operator[] adds a zero entry for the partner even when the user sent the message. That
        // matters later, since addUnreadMessage counts only for partners that have an entry.
        int& unread = m_unreadPrivateMap[partner];
        if (!sentByUser)
            ++unread;
    }
    ChatList& talk = m_privateChatMap[partner];
    talk.push_back(std::move(owned));
    m_partnerChatBound.trim(talk);
}

MemChatMessageItem* DataManager::pendingCopyOf(const MemChatMessageItem& echo)
{
    ChatList* list = nullptr;
    if (echo.channel == 0)
        list = &m_globalChatList;
    else if (echo.channel == 1)
        list = &m_unionChatList;
    else if (echo.channel == 2)
        list = getPrivateChatListByName(echo.targetName);
    // An echo on another channel, or one for a partner with no list yet, has no copy to confirm.
    if (!list)
        return nullptr;
    // Only the oldest pending copy: two equal lines sent in a row are confirmed one by one.
    for (auto& held : *list) {
        MemChatMessageItem& m = *held;
        // A copy is pending while storeLocally is false and its id is empty; the sender and the
        // text then have to match as well.
        if (!m.storeLocally && m.id.empty() && m.userName == m_user->name && m.chatMessage == echo.chatMessage)
            return &m;
    }
    return nullptr;
}

const MemChatMessageItem* DataManager::findPendingCopy(const MemChatMessageItem& echo)
{
    return pendingCopyOf(echo);
}

bool DataManager::messageSendSuccess(const MemChatMessageItem* echo)
{
    MemChatMessageItem* copy = echo ? pendingCopyOf(*echo) : nullptr;
    if (!copy)
        return false;
    // Setting this flag takes the copy out of the pending search. After sending "hi" twice, the
    // first echo marks the older copy and the second echo therefore finds the newer one.
    copy->storeLocally = true;
    copy->id = echo->id;
    copy->targetName = echo->targetName;
    copy->targetUid = echo->targetUid;
    copy->unionFlag = echo->unionFlag;
    return true;
}

void DataManager::clearUnionChatItems()
{
    m_unionChatList.clear();
    // The unread count is reset with the list, since it would otherwise refer to messages no
    // longer held.
    m_unreadUnionCount = 0;
}

int DataManager::getUnreadNumberByName(const std::string& name) const
{
    // Looks up without inserting, so asking about an unknown partner does not create the entry
    // that addUnreadMessage depends on.
    auto it = m_unreadPrivateMap.find(name);
    return it == m_unreadPrivateMap.end() ? 0 : it->second;
}

int DataManager::getUnreadPrivateMessageCount() const
{
    int total = 0;
    for (const auto& entry : m_unreadPrivateMap)
        total += entry.second;
    return total;
}

void DataManager::addUnreadMessage(const std::string& name)
{
    auto it = m_unreadPrivateMap.find(name);
    if (it != m_unreadPrivateMap.end())
        ++it->second;
}

void DataManager::readMessage(const std::string& name)
{
    auto it = m_unreadPrivateMap.find(name);
    // The entry is set to 0 and not erased, so addUnreadMessage goes on counting for this partner.
    if (it != m_unreadPrivateMap.end())
        it->second = 0;
}

void DataManager::clearUnionIntro() {
    if (!m_unionInfo) return;
    // Fields are emptied in place, so a pointer from getUnionInfo stays valid and shows id 0 with
    // an empty name and tag.
    m_unionInfo->id = 0;
    m_unionInfo->name.clear();
    m_unionInfo->tag.clear();
}

void DataManager::clearUserUnion() {
    if (MemUser* user = getUser()) {
        user->unionId = 0;
        user->unionPos = 0;
    }
    clearUnionIntro();
}
