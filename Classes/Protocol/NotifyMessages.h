/*
 * Declares the messages the server pushes without a request, and gives each one a number to be
 * recognised by. VH_NOTIFY uses that number twice: it goes to the NotifyResponse constructor,
 * where each object stores it, and becomes the static kNotifyType used for registration, so the
 * two cannot drift apart. The field list in the same line says what the notification carries. Many
 * carry nothing, and then the code is the whole message. The numbers have gaps, so they are keys
 * and not positions.
 */
#pragma once
// The pushed notifications: all travel as ("Notify", "Notify") and are told apart by their
// "notifyType" code. Each class below sets its code on construction; the base is never
// created itself.

#include "Protocol/CatalogueModule.h"
#include "Model/BattleRecords.h"
#include "Model/GoodsRecords.h"
#include "Model/MemBuilding.h"
#include "Model/MemCity.h"
#include "Model/MemEnemyTroop.h"
#include "Model/MemQueue.h"
#include "Model/MemTrick.h"
#include "Model/MemTroop.h"
#include "Model/SocialRecords.h"

namespace Protocol {
namespace Notify {

// Common base that holds the code and the shared name pair, so code that has just a NotifyResponse
// can still ask which notification it is.
class NotifyResponse : public AppMessage {
public:
    // The pair every notification travels as; each class adds its kNotifyType.
    static constexpr const char* kType = "Notify";
    static constexpr const char* kAction = "Notify";

    // Returns the code set at construction; neither decode nor encode in this class changes it.
    int getNotifyType() const { return notifyType; }

    // The base has no fields, so encode and decode touch no JSON and report success; reading the
    // content is left to the field lists of the derived classes.
    bool encode(Json::Value&) override { return true; }
    bool decode(Json::Value&) override { return true; }
    void dump() override {}

protected:
    // Protected, so a derived class has to supply the code and a bare NotifyResponse cannot be
    // made from outside.
    explicit NotifyResponse(int code) : AppMessage(vhNames()), notifyType(code) {}
    VH_MESSAGE_NAMES(kType, kAction)

    int notifyType;
};

// A notification class: its code and its field list.
#define VH_NOTIFY(Class, CODE, FIELDS) \
    VH_RESPONSE_ON(Class, NotifyResponse(CODE), FIELDS) \
    static constexpr int kNotifyType = CODE;

// Shared by codes 1001 and 1003. Both carry two names and no ids, and the code alone says which of
// the two events took place.
#define VH_FIELDS_Notify_UserAndTarget(F) \
    F(Str, user, "user") \
    F(Str, targetUser, "targetUser")
class WarResponse : public NotifyResponse {
    VH_NOTIFY(WarResponse, 1001, VH_FIELDS_Notify_UserAndTarget)
};

// One used item can yield several others: useGoods is a single record, getGoodsList a list.
#define VH_FIELDS_Notify_UseGoodResponse(F) \
    F(Str, userName, "userName") \
    F(Rec<MemGood>, useGoods, "useGoods") \
    F(OwnedList<MemGood>, getGoodsList, "getGoodsList")
class UseGoodResponse : public NotifyResponse {
    VH_NOTIFY(UseGoodResponse, 1002, VH_FIELDS_Notify_UseGoodResponse)
};

class InvadeResponse : public NotifyResponse {
    VH_NOTIFY(InvadeResponse, 1003, VH_FIELDS_Notify_UserAndTarget)
};

// Separate from the user pair because the keys differ: fromUnion and targetUnion instead of user
// and targetUser.
#define VH_FIELDS_Notify_UnionWarResponse(F) \
    F(Str, fromUnion, "fromUnion") \
    F(Str, targetUnion, "targetUnion")
class UnionWarResponse : public NotifyResponse {
    VH_NOTIFY(UnionWarResponse, 1004, VH_FIELDS_Notify_UnionWarResponse)
};

// Holds a list, so one notification can bring several announcements.
#define VH_FIELDS_Notify_SysAnnounceResponse(F) F(RecList<MemAnnounceContent>, announceList, "announceList")
class SysAnnounceResponse : public NotifyResponse {
    VH_NOTIFY(SysAnnounceResponse, 1008, VH_FIELDS_Notify_SysAnnounceResponse)
};

// Names neither the city nor the attacker; a handler that needs them has to get them elsewhere.
class CityAttackedResponse : public NotifyResponse {
    VH_NOTIFY(CityAttackedResponse, 1901, VH_NO_FIELDS)
};

// No troop id comes with this, so the troop cannot be told from the notification itself.
class TroopUseJiXingJunResponse : public NotifyResponse {
    VH_NOTIFY(TroopUseJiXingJunResponse, 1902, VH_NO_FIELDS)
};

#define VH_FIELDS_Notify_TaskResponse(F) F(Int, taskComplete, "taskComplete")
class TaskResponse : public NotifyResponse {
    VH_NOTIFY(TaskResponse, 2001, VH_FIELDS_Notify_TaskResponse)
};

#define VH_FIELDS_Notify_GoodsExpireResponse(F) F(OwnedList<MemGood>, goodsList, "goodsList")
// The goods come as whole records and not as ids, so they can be shown even if the receiver no
// longer holds them.
class GoodsExpireResponse : public NotifyResponse {
    VH_NOTIFY(GoodsExpireResponse, 2002, VH_FIELDS_Notify_GoodsExpireResponse)
};

// "title" is the kind of report.
#define VH_FIELDS_Notify_ReportResponse(F) F(Int, title, "title")
class ReportResponse : public NotifyResponse {
    VH_NOTIFY(ReportResponse, 2003, VH_FIELDS_Notify_ReportResponse)
};

// Carries neither the mail nor a count; it says just that something happened.
class EmailResponse : public NotifyResponse {
    VH_NOTIFY(EmailResponse, 2004, VH_NO_FIELDS)
};

// The changed queue entry is kept as it came; the handler reads it by its queue type.
#define VH_FIELDS_Notify_QueueResponse(F) \
    F(Int, queueType, "queueType") \
    F(Keep, queue, "queue")
class QueueResponse : public NotifyResponse {
    VH_NOTIFY(QueueResponse, 2005, VH_FIELDS_Notify_QueueResponse)
};

// The count belongs to the city named by cityId, so the two have to be read together.
#define VH_FIELDS_Notify_EnemyTroopResponse(F) \
    F(Int, enemyTroopCount, "enemyTroopCount") \
    F(Int, cityId, "cityId")
class EnemyTroopResponse : public NotifyResponse {
    VH_NOTIFY(EnemyTroopResponse, 2006, VH_FIELDS_Notify_EnemyTroopResponse)
};

// Has both the name and the id of the hero: the name can be shown directly, while the id finds the
// hero's record.
#define VH_FIELDS_Notify_HeroLevelUpResponse(F) \
    F(Str, heroName, "heroName") \
    F(Int, heroLevel, "heroLevel") \
    F(Int, heroCityId, "heroCityId") \
    F(Int, heroId, "heroId")
class HeroLevelUpResponse : public NotifyResponse {
    VH_NOTIFY(HeroLevelUpResponse, 2007, VH_FIELDS_Notify_HeroLevelUpResponse)
};

// The troop record is read whatever the flag says: empty when the key is missing.
#define VH_FIELDS_Notify_TrickUsedResponse(F) \
    F(Rec<MemTrickInfo>, trick, "trick") \
    F(Has, hasTroop, "troop") \
    F(Int, cityId, "cityId") \
    F(Int, targetUid, "targetUid") \
    F(Rec<MemReportTroop>, troop, "troop")
// Check hasTroop before using troop. Both look at the same "troop" key, but the flag records
// whether it was there, which a default-filled record cannot show by itself.
class TrickUsedResponse : public NotifyResponse {
    VH_NOTIFY(TrickUsedResponse, 2008, VH_FIELDS_Notify_TrickUsedResponse)
};

#define VH_FIELDS_Notify_DefenceCityInvadedResponse(F) \
    F(Rec<MemCity>, invadeCity, "invadeCity") \
    F(Int, remainCityCount, "remainCityCount")
// remainCityCount arrives with the city, so the receiver need not count its own cities after the
// change.
class DefenceCityInvadedResponse : public NotifyResponse {
    VH_NOTIFY(DefenceCityInvadedResponse, 2009, VH_FIELDS_Notify_DefenceCityInvadedResponse)
};

// Uses the same invadeCity key as code 2009 but brings no remaining count; the code tells which of
// the two it is.
#define VH_FIELDS_Notify_InvadeCitySuccessResponse(F) F(Rec<MemCity>, invadeCity, "invadeCity")
class InvadeCitySuccessResponse : public NotifyResponse {
    VH_NOTIFY(InvadeCitySuccessResponse, 2010, VH_FIELDS_Notify_InvadeCitySuccessResponse)
};

class TradeCompleteResponse : public NotifyResponse {
    VH_NOTIFY(TradeCompleteResponse, 2011, VH_NO_FIELDS)
};

// Also about a war, but with a full MemDeclareWar record where code 1001 has two names.
#define VH_FIELDS_Notify_War2UserResponse(F) F(Rec<MemDeclareWar>, war, "war")
class War2UserResponse : public NotifyResponse {
    VH_NOTIFY(War2UserResponse, 2022, VH_FIELDS_Notify_War2UserResponse)
};

// Used here and again by code 2058 further down, so a field added for one would reach the other.
#define VH_FIELDS_Notify_TroopReply(F) F(Rec<MemReportTroop>, troop, "troop")
class TroopKickBackResponse : public NotifyResponse {
    VH_NOTIFY(TroopKickBackResponse, 2023, VH_FIELDS_Notify_TroopReply)
};

// combineTroop remains; delTroopId was merged into it.
#define VH_FIELDS_Notify_TroopCombineResponse(F) \
    F(Rec<MemReportTroop>, combineTroop, "combineTroop") \
    F(Int, delTroopId, "delTroopId")
// The remaining troop comes as a full record and the merged one as an id alone, so the receiver
// has to find and drop the second by its id.
class TroopCombineResponse : public NotifyResponse {
    VH_NOTIFY(TroopCombineResponse, 2024, VH_FIELDS_Notify_TroopCombineResponse)
};

// The count uses the same key as code 2053, which brings it without the applicant's name.
#define VH_FIELDS_Notify_UnionApplyResponse(F) \
    F(Int, applyMemberCount, "applyMemberCount") \
    F(Str, applyUserName, "applyUserName")
class UnionApplyResponse : public NotifyResponse {
    VH_NOTIFY(UnionApplyResponse, 2025, VH_FIELDS_Notify_UnionApplyResponse)
};

#define VH_FIELDS_Notify_UnionInviteResponse(F) \
    F(Int, unionInvitedCount, "unionInvitedCount") \
    F(Str, unionName, "unionName")
// Code 2026 is not used by a class here; a new notification needs a number that no other class
// has.
class UnionInviteResponse : public NotifyResponse {
    VH_NOTIFY(UnionInviteResponse, 2027, VH_FIELDS_Notify_UnionInviteResponse)
};

// targetCid stands outside the battle record, so it can be read without opening that record.
#define VH_FIELDS_Notify_BattleStartResponse(F) \
    F(Int, targetCid, "targetCid") \
    F(Rec<MemBattleStartInfo>, battle, "battle")
class BattleStartResponse : public NotifyResponse {
    VH_NOTIFY(BattleStartResponse, 2028, VH_FIELDS_Notify_BattleStartResponse)
};

// The round's data stand at the top level, beside "battleId".
#define VH_FIELDS_Notify_BattleNewRoundResponse(F) \
    F(Int, battleId, "battleId") \
    F(Rec<MemBattleNewRoundInfo>, newRound, "")
// battleId is read on its own as well, so that a round can be matched to its battle.
class BattleNewRoundResponse : public NotifyResponse {
    VH_NOTIFY(BattleNewRoundResponse, 2029, VH_FIELDS_Notify_BattleNewRoundResponse)
};

// Two different ids come side by side, both Int: battleId for the battle that ended and reportId
// for the report. Unlike the round's data, the result has a key of its own.
#define VH_FIELDS_Notify_BattleEndResponse(F) \
    F(Int, reportId, "reportId") \
    F(Int, battleId, "battleId") \
    F(Rec<MemBattleResult>, result, "result")
class BattleEndResponse : public NotifyResponse {
    VH_NOTIFY(BattleEndResponse, 2030, VH_FIELDS_Notify_BattleEndResponse)
};

#define VH_FIELDS_Notify_UserStateChangeResponse(F) F(Int, state, "state")
class UserStateChangeResponse : public NotifyResponse {
    VH_NOTIFY(UserStateChangeResponse, 2040, VH_FIELDS_Notify_UserStateChangeResponse)
};

// Several troops can be named in one notification; they come as ids without their records.
#define VH_FIELDS_Notify_FieldTroopDieResponse(F) F(IntCsv, troopIds, "troopIds")
class FieldTroopDieResponse : public NotifyResponse {
    VH_NOTIFY(FieldTroopDieResponse, 2041, VH_FIELDS_Notify_FieldTroopDieResponse)
};

#define VH_FIELDS_Notify_RankChangeResponse(F) F(Int, rank, "rank")
class RankChangeResponse : public NotifyResponse {
    VH_NOTIFY(RankChangeResponse, 2042, VH_FIELDS_Notify_RankChangeResponse)
};

// The first two counts are for the city in currentCid, while totalHeroCount has no city. Applying
// the city counts without looking at currentCid could put them on the wrong city.
#define VH_FIELDS_Notify_HeroCountChangeResponse(F) \
    F(Int, currentCityHeroCount, "currentCityHeroCount") \
    F(Int, currentCityCaptiveHeroCount, "currentCityCaptiveHeroCount") \
    F(Int, totalHeroCount, "totalHeroCount") \
    F(Int, currentCid, "currentCid")
class HeroCountChangeResponse : public NotifyResponse {
    VH_NOTIFY(HeroCountChangeResponse, 2043, VH_FIELDS_Notify_HeroCountChangeResponse)
};

// The same record type as the single-troop notifications, but as a list under the key "troops".
#define VH_FIELDS_Notify_ResistBattleTroopsResponse(F) F(RecList<MemReportTroop>, troops, "troops")
class ResistBattleTroopsResponse : public NotifyResponse {
    VH_NOTIFY(ResistBattleTroopsResponse, 2044, VH_FIELDS_Notify_ResistBattleTroopsResponse)
};

// The end time is kept as the 64-bit value that arrives.
#define VH_FIELDS_Notify_MaxBuildingQueueResponse(F) \
    F(Int, cityId, "cityId") \
    F(Int, maxBuildingQueue, "maxBuildingQueue") \
    F(Int64, buildingQueueEndtime, "buildingQueueEndtime")
// A signed 32-bit field ends at 2,147,483,647, so narrowing the end time to Int could cut off a
// larger value.
class MaxBuildingQueueResponse : public NotifyResponse {
    VH_NOTIFY(MaxBuildingQueueResponse, 2045, VH_FIELDS_Notify_MaxBuildingQueueResponse)
};

// Also a list of MemReportTroop, but under "troopList" and not "troops", so the list of code 2044
// cannot be reused.
#define VH_FIELDS_Notify_TroopBackInMutinyResponse(F) F(RecList<MemReportTroop>, troopList, "troopList")
class TroopBackInMutinyResponse : public NotifyResponse {
    VH_NOTIFY(TroopBackInMutinyResponse, 2046, VH_FIELDS_Notify_TroopBackInMutinyResponse)
};

// fromType is the reason of the gain.
#define VH_FIELDS_Notify_HeroExpChangeResponse(F) \
    F(Int, expAdd, "expAdd") \
    F(Str, fromName, "fromName") \
    F(Int, fromType, "fromType") \
    F(Str, cityName, "cityName") \
    F(Str, heroName, "heroName")
// The hero and city come by name with no id, unlike code 2007, so this is enough to show a message
// but not to find a record for certain.
class HeroExpChangeResponse : public NotifyResponse {
    VH_NOTIFY(HeroExpChangeResponse, 2048, VH_FIELDS_Notify_HeroExpChangeResponse)
};

// Brings no date or values; its arrival is the whole signal.
class NewDayClearResponse : public NotifyResponse {
    VH_NOTIFY(NewDayClearResponse, 2049, VH_NO_FIELDS)
};

#define VH_FIELDS_Notify_PrestigeChangedResponse(F) F(Int, prestige, "prestige")
class PrestigeChangedResponse : public NotifyResponse {
    VH_NOTIFY(PrestigeChangedResponse, 2050, VH_FIELDS_Notify_PrestigeChangedResponse)
};

#define VH_FIELDS_Notify_MoneyChangedResponse(F) F(Int, money, "money")
class MoneyChangedResponse : public NotifyResponse {
    VH_NOTIFY(MoneyChangedResponse, 2051, VH_FIELDS_Notify_MoneyChangedResponse)
};

// Counts applications between unions; those of single members are counted apart in code 2053.
#define VH_FIELDS_Notify_UnionRelationApplyCountRespons(F) F(Int, applyRelationCount, "applyRelationCount")
class UnionRelationApplyCountRespons : public NotifyResponse {
    VH_NOTIFY(UnionRelationApplyCountRespons, 2052, VH_FIELDS_Notify_UnionRelationApplyCountRespons)
};

// Same key as the count in code 2025, so both can update the same figure, but no applicant is
// named.
#define VH_FIELDS_Notify_UnionMemberApplyCountRespons(F) F(Int, applyMemberCount, "applyMemberCount")
class UnionMemberApplyCountRespons : public NotifyResponse {
    VH_NOTIFY(UnionMemberApplyCountRespons, 2053, VH_FIELDS_Notify_UnionMemberApplyCountRespons)
};

// The union is not named, so its data has to come from somewhere else.
class UnionEnterResponse : public NotifyResponse {
    VH_NOTIFY(UnionEnterResponse, 2054, VH_NO_FIELDS)
};

// Likewise names no union and gives no reason.
class UnionKickedResponse : public NotifyResponse {
    VH_NOTIFY(UnionKickedResponse, 2055, VH_NO_FIELDS)
};

// The gains stand at the top level of the notification.
#define VH_FIELDS_Notify_BuildingLevelUpResponse(F) F(Rec<MemBuildingLevelUpInfo>, levelUpInfo, "")
class BuildingLevelUpResponse : public NotifyResponse {
    VH_NOTIFY(BuildingLevelUpResponse, 2056, VH_FIELDS_Notify_BuildingLevelUpResponse)
};

// Takes the field list declared with code 2023; the troop record is the same and the code gives
// the event.
class TroopAfterWaitBattleResponse : public NotifyResponse {
    VH_NOTIFY(TroopAfterWaitBattleResponse, 2058, VH_FIELDS_Notify_TroopReply)
};

// whoHelp is the helper's name.
#define VH_FIELDS_Notify_UnionHelpRespons(F) \
    F(Int, helpType, "helpType") \
    F(Str, whoHelp, "whoHelp") \
    F(RecList<MemBuilding>, buildingList, "buildingList") \
    F(RecList<MemTechnicQueue>, technicList, "technicList")
// Buildings and technic queues need separate lists because their record types differ; helpType
// goes with both.
class UnionHelpRespons : public NotifyResponse {
    VH_NOTIFY(UnionHelpRespons, 2059, VH_FIELDS_Notify_UnionHelpRespons)
};

// No number travels with this or with code 2061, despite the word Count in the names; the two
// codes differ just in the event they report.
class UnionHelpCountAddRespons : public NotifyResponse {
    VH_NOTIFY(UnionHelpCountAddRespons, 2060, VH_NO_FIELDS)
};
class UnionHelpCountDelRespons : public NotifyResponse {
    VH_NOTIFY(UnionHelpCountDelRespons, 2061, VH_NO_FIELDS)
};
// Does not say which target it is about.
class TargetFinishRespons : public NotifyResponse {
    VH_NOTIFY(TargetFinishRespons, 2062, VH_NO_FIELDS)
};
// Announces a gift without describing it.
class ReceiveNewUnionGiftRespons : public NotifyResponse {
    VH_NOTIFY(ReceiveNewUnionGiftRespons, 2063, VH_NO_FIELDS)
};
// The first code outside the 2000s run since the 1900s; the classes stay in ascending order of
// code. No reason or end time is sent.
class ForbidChatResponse : public NotifyResponse {
    VH_NOTIFY(ForbidChatResponse, 3001, VH_NO_FIELDS)
};
// Tells that the wounded changed but not by how many, so no figure can be updated from this alone.
class WoundedChangedResponse : public NotifyResponse {
    VH_NOTIFY(WoundedChangedResponse, 4001, VH_NO_FIELDS)
};
// Names no troop and no union, so a handler cannot limit its update to one troop.
class UnionTroopChangedResponse : public NotifyResponse {
    VH_NOTIFY(UnionTroopChangedResponse, 4002, VH_NO_FIELDS)
};

// Registers by kNotifyType, so two classes must not share a code.
void registerMessages(MessageRegistry& registry);

} // namespace Notify
} // namespace Protocol
