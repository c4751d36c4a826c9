#pragma once
// The store of the player's state: records that handlers write and dialogs read. It owns
// every record it holds; lookups give non-owning pointers that stay valid until the entry is
// removed, the store is cleared or a newer record replaces it. Game thread only.

#include "Base/Hook.h"
#include "Base/Singleton.h"
#include "Model/ChatRecords.h"
#include "Model/EventRecords.h"
#include "Model/GoodsRecords.h"
#include "Model/MemBuilding.h"
#include "Model/MemBuildingState.h"
#include "Model/MemCity.h"
#include "Model/MemEnemyTroop.h"
#include "Model/MemQueue.h"
#include "Model/MemSoldier.h"
#include "Model/MemTechnic.h"
#include "Model/MemTroop.h"
#include "Model/MemUser.h"
#include "Model/TaskRecords.h"
#include "Util/NewestKept.h"

#include <json/json.h>

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The store's plain counters and flags: type, member, accessor suffix, value after init.
// Each gets get<Suffix>() and set<Suffix>(value).
#define VARNHELM_DATA_VALUES(X)                                  \
    X(int, taskCompleteCount, TaskCompleteCount, 0)              \
    X(int, enemyAlarm, EnemyAlarm, 0)                            \
    X(bool, isWar, IsWar, false)                                 \
    X(bool, enemyAlertCancelled, EnemyAlertCancelled, false)     \
    X(bool, userRenamed, UserRenamed, false)                     \
    X(bool, faceChanged, FaceChanged, false)                     \
    X(bool, cityRenamed, CityRenamed, false)                     \
    X(bool, hasUnionOnce, HasUnionOnce, false)                   \
    X(bool, isSignToday, IsSignToday, true)                      \
    X(bool, turnPlayFree, TurnPlayFree, false)                   \
    X(int, onlineStep, OnlineStep, 0)                            \
    X(int, nextOnlineRewardTime, NextOnlineRewardTime, -1)       \
    X(bool, couldGetNobilityReward, CouldGetNobilityReward, false) \
    X(bool, isNewDay, IsNewDay, true)                            \
    X(bool, isAllTargetFinish, IsAllTargetFinish, false)         \
    X(int, totalUnionTroopCount, TotalUnionTroopCount, 0)        \
    X(int, goldShopExpireTime, GoldShopExpireTime, 0)            \
    X(bool, markScoreMode, MarkScoreMode, false)                 \
    X(int, totalHeroCount, TotalHeroCount, 0)                    \
    X(int, unReadMailCount, UnReadMailCount, 0)                  \
    X(int, unReadReportCount, UnReadReportCount, 0)              \
    X(int, defaultBuildingQueue, DefaultBuildingQueue, 1)        \
    X(int, maxBuildingQueue, MaxBuildingQueue, 1)                \
    X(int64_t, buildingQueueEndtime, BuildingQueueEndtime, 0)    \
    X(int, unionInvitedCount, UnionInvitedCount, 0)              \
    X(int, applyMemberCount, ApplyMemberCount, 0)                \
    X(int, applyRelationCount, ApplyRelationCount, 0)            \
    X(int, invadeCityCount, InvadeCityCount, 0)                  \
    X(int, helpQueueCount, HelpQueueCount, 0)                    \
    X(int, giftCount, GiftCount, 0)                              \
    X(int, maxGiftTime, MaxGiftTime, 0)                          \
    X(int, draftSoldier, DraftSoldier, 0)                        \
    X(int, draftDefence, DraftDefence, 0)                        \
    X(std::string, serverName, ServerName, std::string())

class DataManager {
    VARNHELM_DECLARE_SINGLETON(DataManager)

public:
    // Record tables keyed by id, walked in ascending id order.
    template <class R>
    using Table = std::map<int, std::unique_ptr<R>>;
    using ChatList = std::list<std::unique_ptr<MemChatMessageItem>>;
    using PrivateChatMap = std::map<std::string, ChatList>;

    virtual ~DataManager();
    // Creates the empty records that must exist before the first login.
    virtual bool init();

#define VARNHELM_DATA_ACCESSORS(type, member, Suffix, initial) \
    const type& get##Suffix() const { return m_##member; }   \
    void set##Suffix(const type& value) { m_##member = value; }
    VARNHELM_DATA_VALUES(VARNHELM_DATA_ACCESSORS)
#undef VARNHELM_DATA_ACCESSORS

    // Reads the stored private chat history into the store through addPrivateChatItem(copy,
    // true); the chat utility installs it. Not installed: nothing is read.
    static Hook<void(DataManager&)> privateHistoryLoader;

    // ---- Whole replies
    // A login or role-creation reply: clearLogin, refresh, then the private chat history.
    void refreshLogin(const Json::Value& data);
    // A city change or resynchronisation: clearChangeCity, then refresh.
    void refreshChangeCity(const Json::Value& data);
    // Fills the members from the keys the reply has; a missing key changes nothing.
    void refresh(const Json::Value& data);
    // Drops the logged-in player's data (and the city's).
    void clearLogin();
    // Drops what belongs to the shown city; queues, configuration and chat stay.
    void clearChangeCity();
    // Drops every stored queue of the city (at exit and on every new connection).
    void clearQueues();

    // ---- The player and the city shown (never null after init)
    MemUser* getUser() { return m_user.get(); }
    MemCity* getCity() { return m_city.get(); }
    MemCityResource* getCityResource() { return m_cityResource.get(); }
    MemUnionIntro* getUnionInfo() { return m_unionInfo.get(); }
    // The player is in no union: the user's union id and position and the union intro cleared.
    void clearUserUnion();
    MemAccountBinding* getAccountBinding() { return m_accountBinding.get(); }
    int getCurrentCityId() const { return m_city->cid; }
    void setUserUnionId(int unionId) { m_user->unionId = unionId; }

    // ---- Buildings of the city, by their own id
    MemBuilding* getBuilding(int id);
    MemBuilding* addBuilding(const MemBuilding& building);
    bool removeBuilding(int id);
    // The first building of the kind, or null (two names, one behaviour).
    MemBuilding* getFirstBuildingInCity(int bid);
    MemBuilding* getMemBuilding(int bid) { return getFirstBuildingInCity(bid); }
    MemBuilding* getMemWall() { return getFirstBuildingInCity(20); }
    // The barracks of the highest level; the first met wins on equal levels.
    MemBuilding* getHighLevelBarrack();
    void getBuildings(std::vector<MemBuilding*>& out);

    // ---- The player's cities, by city id
    const Table<CityListInfo>& getCityList() const { return m_cityList; }
    int getCityCount() const { return static_cast<int>(m_cityList.size()); }
    CityListInfo* getCityListInfo(int cid);
    // Refreshes the entry with the same city id, or inserts a copy.
    void addCityListInfo(const CityListInfo* entry);
    bool removeCityListInfo(int cid);
    std::list<int>& getPointHeroIdList() { return m_pointHeroIdList; }

    // ---- Soldiers and defences the city owns, by kind; their configuration
    MemSoldierOwned* getSoldierOwned(int sid);
    MemDefenceOwned* getDefenceOwned(int did);
    void getSolders(std::vector<MemSoldierOwned*>& out);
    void getDefences(std::vector<MemDefenceOwned*>& out);
    // Every held count becomes 0, then each entry refreshes its kind or is added.
    void refreshSoldierOwneds(const std::vector<MemSoldierOwned>& soldiers);
    void refreshDefenceOwneds(const std::vector<MemDefenceOwned>& defences);
    // Adds n to the owned count of that kind when the city has it.
    void addSoldiers(int sid, int n);
    void addDefences(int did, int n);
    MemSoldierInfo* getSoldierInfo(int sid);
    MemDefenceInfo* getDefenceInfo(int did);
    MemTechnicInfo* getTechnicInfo(int tid);

    // ---- Researched technics, by technic id
    MemSysTechnic* getSysTechnisById(int tid);
    void getSysTechnics(std::vector<MemSysTechnic*>& out);
    // A held technic takes tid, cid and level of the element; an absent one is added.
    void refreshSysTech(const std::vector<MemSysTechnic>& technics);
    // The held technic with that tid takes the four values, or a new one is added.
    void refreshSysTech(int cid, int id, int level, int tid);

    // ---- The five queues: buildings by "id", defences and training by "qid", research by
    // "id", troops by the troop's "id".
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
    // A copy of the map; the records stay the store's.
    std::map<int, MemBuilding*> getBuildingQueues() const;
    int getTroopQueueCountByState(int state) const;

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

    // ---- Summaries held while logged in (null when absent)
    MemBuildingState* getBuildingStateInfo() { return m_buildingState.get(); }
    MemNobilityInfo* getNobilityInfo() { return m_nobilityInfo.get(); }
    MemNobilityInfo* getRealNobilityInfo() { return m_realNobilityInfo.get(); }
    MemTaskInfos* getTaskInfos() { return m_taskInfos.get(); }
    // Create the held record when there is none, then copy the argument into it.
    void setBuildingStateInfo(const MemBuildingState& state);
    void setNobilityInfo(const MemNobilityInfo& info);
    void setRealNobilityInfo(const MemNobilityInfo& info);
    // Replaces the task groups with those decoded from the value (an array, or an object
    // holding it under "taskInfos").
    void setTaskInfos(const Json::Value& value);
    MemForbidInfo& getForbidInfo() { return m_forbidInfo; }
    std::list<MemInvadeCity>& getInvadeCityList() { return m_invadeCityList; }
    std::vector<MemMainEventStartEndInfo>& getEventTimeList() { return m_eventTimeList; }
    // The goods of the gold pack being bought; each buy tap replaces them.
    std::list<MemGood>& getPendingRewardList() { return m_pendingRewardList; }

    // ---- Addresses from the login data
    std::string getTranslateUrl() const { return m_translatorUrl; }
    std::string getTranslateTargetUrl() const { return m_translateTargetUrl; }
    std::string getTranslateRequestPath() const { return m_translateRequestPath; }
    std::string getHelpUrl() const { return m_helpUrl; }
    // Splits the translator address at its last '/' into host and path.
    void dealTranslateUrl();
    // The address the login data delivers; set directly by tests.
    void setTranslateUrl(const std::string& url) { m_translatorUrl = url; dealTranslateUrl(); }

    // ---- Chat caches (channels 0 world, 1 union, 2 private); messages handed in pass to
    // the store. The world and union lists keep their newest kMostChannelMessages, each
    // partner's list its newest kMostPartnerMessages: a long session in a busy channel holds
    // no more than a short one. The unread counts count what arrived, not what is kept.
    static constexpr std::size_t kMostChannelMessages = 200;
    static constexpr std::size_t kMostPartnerMessages = 200;
    ChatList& getGlobalChatList() { return m_globalChatList; }
    ChatList& getUnionChatList() { return m_unionChatList; }
    PrivateChatMap& getPrivateChatMap() { return m_privateChatMap; }
    ChatList* getPrivateChatListByName(const std::string& name);
    // Front of the world or union list; other channels are dropped, and so is a message for a
    // full list (it is older than every message held).
    void pushFrontChatItem(MemChatMessageItem* message);
    void addGlobalChatItem(MemChatMessageItem* message);
    void addUnionChatItem(MemChatMessageItem* message);
    // Appends to the partner's list; counts it unread unless noUnread or sent by the user.
    void addPrivateChatItem(MemChatMessageItem* message, bool noUnread);
    // The oldest copy of the user's that waits for this echo (same text, no id yet); null when
    // none is held, as when a busy list dropped it.
    const MemChatMessageItem* findPendingCopy(const MemChatMessageItem& echo);
    // The server's echo of a message sent by the user confirms the oldest pending copy with
    // the same text; false when none is held. The echo stays the caller's.
    bool messageSendSuccess(const MemChatMessageItem* echo);
    void clearUnionChatItems();

    int getUnreadGlobalMessageCount() const { return m_unreadGlobalCount; }
    int getUnreadUnionMessageCount() const { return m_unreadUnionCount; }
    void addUnreadGlobalMessage(int n) { m_unreadGlobalCount += n; }
    void addUnreadUnionMessage(int n) { m_unreadUnionCount += n; }
    void readGlobalMessage() { m_unreadGlobalCount = 0; }
    void readUnionMessage() { m_unreadUnionCount = 0; }
    int getUnreadNumberByName(const std::string& name) const;
    int getUnreadPrivateMessageCount() const;
    void addUnreadMessage(const std::string& name);
    void readMessage(const std::string& name);

private:
    void clearUnionIntro();
    DataManager();

    void clearChats();
    void loadPrivateChatHistory();
    MemChatMessageItem* pendingCopyOf(const MemChatMessageItem& echo);

#define VARNHELM_DATA_MEMBER(type, member, Suffix, initial) type m_##member = initial;
    VARNHELM_DATA_VALUES(VARNHELM_DATA_MEMBER)
#undef VARNHELM_DATA_MEMBER

    std::vector<MemMainEventStartEndInfo> m_eventTimeList;
    std::list<MemGood> m_pendingRewardList;
    std::unique_ptr<MemUser> m_user;
    std::unique_ptr<MemCity> m_city;
    std::unique_ptr<MemCityResource> m_cityResource;
    Table<CityListInfo> m_cityList;
    std::list<int> m_pointHeroIdList;
    std::unique_ptr<MemAccountBinding> m_accountBinding;
    Table<MemBuilding> m_buildings;
    Table<MemSoldierOwned> m_soldiersOwned;
    Table<MemDefenceOwned> m_defencesOwned;
    Table<MemSoldierInfo> m_soldierInfos;
    Table<MemDefenceInfo> m_defenceInfos;
    Table<MemTechnicInfo> m_technicInfos;
    Table<MemSysTechnic> m_sysTechnics;
    ChatList m_globalChatList;
    ChatList m_unionChatList;
    PrivateChatMap m_privateChatMap;
    NewestKept m_globalChatBound{"world chat", kMostChannelMessages};
    NewestKept m_unionChatBound{"union chat", kMostChannelMessages};
    NewestKept m_partnerChatBound{"private chat", kMostPartnerMessages};
    int m_unreadUnionCount = 0;
    int m_unreadGlobalCount = 0;
    std::map<std::string, int> m_unreadPrivateMap;

    Table<MemBuilding> m_buildingQueue;
    Table<MemDefenceQueue> m_defenceQueue;
    Table<MemTechnicQueue> m_technicQueue;
    Table<MemReportTroop> m_troopQueue;
    Table<MemBarrackQueue> m_barrackQueue;

    std::unique_ptr<MemUnionIntro> m_unionInfo;
    std::string m_translatorUrl;
    std::string m_translateTargetUrl;
    std::string m_translateRequestPath;
    std::string m_helpUrl;
    std::unique_ptr<MemBuildingState> m_buildingState;
    std::unique_ptr<MemNobilityInfo> m_nobilityInfo;
    std::unique_ptr<MemNobilityInfo> m_realNobilityInfo;
    std::unique_ptr<MemTaskInfos> m_taskInfos;
    MemForbidInfo m_forbidInfo;
    std::list<MemInvadeCity> m_invadeCityList;
};

// The app's page in the platform's app store.
std::string getDefaultDistributionApkUrl();
