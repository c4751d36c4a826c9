/*
 * Declares the Event module's messages, one class per direction. A VH_FIELDS list gives each
 * member's kind, C++ name and JSON key; VH_REQUEST or VH_RESPONSE takes the class name, the module
 * and action strings and that list, and supplies the class body. A request and its response belong
 * together by those two strings, not by their class names, and three responses have no request in
 * this header. One field list and several record types serve more than one message, so an edit to
 * any of them reaches further than the class next to it.
 */
#pragma once
// Events and daily rewards: the running events and their detail panels, sign-in, the online
// reward, the lottery wheel, game news, the flags shown after login, push settings and
// registration, and the gold for rating the game.

#include "Model/EventRecords.h"
#include "Model/GoodsRecords.h"
#include "Model/SocialRecords.h"
#include "Protocol/CatalogueModule.h"

namespace Protocol {
namespace Event {

// Requests

class GetEventListRequest : public AppMessage {
    // VH_NO_FIELDS stands where a field list would: the module and action strings alone say what
    // is asked.
    VH_REQUEST(GetEventListRequest, "Event", "getEventList", VH_NO_FIELDS)
};
class GetSoldierKillInfoRequest : public AppMessage {
    VH_REQUEST(GetSoldierKillInfoRequest, "Event", "getSoldierKillInfo", VH_NO_FIELDS)
};
class GetUnionKillRankRequest : public AppMessage {
    VH_REQUEST(GetUnionKillRankRequest, "Event", "getUnionKillRank", VH_NO_FIELDS)
};
class GetNewComerRewardListRequest : public AppMessage {
    VH_REQUEST(GetNewComerRewardListRequest, "Event", "getNewComerRewardList", VH_NO_FIELDS)
};
class GetPayConsumeInfoRequest : public AppMessage {
    VH_REQUEST(GetPayConsumeInfoRequest, "Event", "getPayConsumeInfo", VH_NO_FIELDS)
};

// The list is passed on by its bare name. A function-like macro stays unexpanded until parentheses
// follow it, so VH_REQUEST can apply it to an F of its own; the #define has to come before the
// class for that.
#define VH_FIELDS_Event_GetKingdomRoadInfoRequest(F) F(Int, group, "group")
class GetKingdomRoadInfoRequest : public AppMessage {
    // The reply's fields do not include the group, so a handler that needs it has to remember what
    // was asked.
    VH_REQUEST(GetKingdomRoadInfoRequest, "Event", "getKingdomRoadInfo", VH_FIELDS_Event_GetKingdomRoadInfoRequest)
};

class GetSignInfoRequest : public AppMessage {
    VH_REQUEST(GetSignInfoRequest, "Event", "getSignInfo", VH_NO_FIELDS)
};

// diff 0 signs today.
#define VH_FIELDS_Event_SignTodayRequest(F) F(Int, diff, "diff")
class SignTodayRequest : public AppMessage {
    VH_REQUEST(SignTodayRequest, "Event", "signToday", VH_FIELDS_Event_SignTodayRequest)
};

// The reply has no signCount field of its own either; the sender knows which count it claimed.
#define VH_FIELDS_Event_GetSignCountRewardRequest(F) F(Int, signCount, "signCount")
class GetSignCountRewardRequest : public AppMessage {
    VH_REQUEST(GetSignCountRewardRequest, "Event", "getSignCountReward", VH_FIELDS_Event_GetSignCountRewardRequest)
};

class GetOnlineRewardInfoResquest : public AppMessage {
    VH_REQUEST(GetOnlineRewardInfoResquest, "Event", "getOnlineRewardInfo", VH_NO_FIELDS)
};

#define VH_FIELDS_Event_GetOnlineRewardRequest(F) F(Int, cityId, "cityId")
class GetOnlineRewardRequest : public AppMessage {
    VH_REQUEST(GetOnlineRewardRequest, "Event", "getOnlineReward", VH_FIELDS_Event_GetOnlineRewardRequest)
};

class GetTurnTableRequest : public AppMessage {
    // The action is spelled "getTurntable", with a small t, unlike the class name.
    // GetTurnTableResponse repeats that spelling exactly, as string comparison minds the case.
    VH_REQUEST(GetTurnTableRequest, "Event", "getTurntable", VH_NO_FIELDS)
};
class PlayTurnTableRequest : public AppMessage {
    VH_REQUEST(PlayTurnTableRequest, "Event", "playTurntable", VH_NO_FIELDS)
};

// Asks for a slice of one news type. The reply brings back newsType and a totalCount but neither
// index, so two slices of the same type asked in quick succession cannot be told apart by the
// reply's own fields.
#define VH_FIELDS_Event_GameNewsRequest(F) \
    F(Int, newsType, "newsType") \
    F(Int, startIndex, "startIndex") \
    F(Int, endIndex, "endIndex")
class GameNewsRequest : public AppMessage {
    VH_REQUEST(GameNewsRequest, "Event", "getGameNews", VH_FIELDS_Event_GameNewsRequest)
};

class GetLoginShowInfoRequest : public AppMessage {
    VH_REQUEST(GetLoginShowInfoRequest, "Event", "getLoginShowInfo", VH_NO_FIELDS)
};
class GetGcmRegSettingRequest : public AppMessage {
    VH_REQUEST(GetGcmRegSettingRequest, "Event", "getGcmRegSetting", VH_NO_FIELDS)
};

#define VH_FIELDS_Event_GcmValue(F) F(Str, gcmValue, "gcmValue")
class SettingGcmRegRequest : public AppMessage {
    // SettingGcmRegResponse uses the same list, so a field added for the request appears in the
    // reply class too.
    VH_REQUEST(SettingGcmRegRequest, "Event", "settingGcmReg", VH_FIELDS_Event_GcmValue)
};

// The device's push registration id.
#define VH_FIELDS_Event_SaveGcmRegRequest(F) F(Str, regId, "regId")
class SaveGcmRegRequest : public AppMessage {
    VH_REQUEST(SaveGcmRegRequest, "Event", "saveGcmReg", VH_FIELDS_Event_SaveGcmRegRequest)
};

// Nothing about the rating itself is sent, only the action.
class AddGoldByGooglePlayScoreRequest : public AppMessage {
    VH_REQUEST(AddGoldByGooglePlayScoreRequest, "Event", "addGoldByGooglePlayScore", VH_NO_FIELDS)
};

// Responses ("saveGcmReg" and "addGoldByGooglePlayScore" have none: their replies are dropped)

#define VH_FIELDS_Event_GetEventListRespons(F) F(RecList<MemEventItem>, eventList, "eventList")
class GetEventListRespons : public AppMessage {
    VH_RESPONSE(GetEventListRespons, "Event", "getEventList", VH_FIELDS_Event_GetEventListRespons)
};

// A record type with a comma between template arguments could not stand bare in an F line: the
// preprocessor would split it into two arguments. RecList<...> with a single type passes.
#define VH_FIELDS_Event_GetSoldierKillInfoRespons(F) \
    F(RecList<MemSoldierKillRewardItem>, personalRewardList, "personalRewardList") \
    F(RecList<MemSoliderKillRankItemInfo>, rankList, "rankList") \
    F(RecList<MemSoliderKillSoldierItemInfo>, soldierKillList, "soldierKillList") \
    F(RecList<MemKingdomRoalEvent>, ruleList, "ruleList") \
    F(Int, myBattleScore, "myBattleScore") \
    F(Int, myRank, "myRank")
class GetSoldierKillInfoRespons : public AppMessage {
    VH_RESPONSE(GetSoldierKillInfoRespons, "Event", "getSoldierKillInfo", VH_FIELDS_Event_GetSoldierKillInfoRespons)
};

// ruleList holds the same MemKingdomRoalEvent records as in GetSoldierKillInfoRespons, so both
// panels depend on that one type.
#define VH_FIELDS_Event_GetUnionKillRankRespons(F) \
    F(RecList<MemSoldierKillUnionMemberItem>, memberList, "memberList") \
    F(RecList<MemEventExchangeScoreItem>, unionRewardList, "unionRewardList") \
    F(RecList<MemKingdomRoalEvent>, ruleList, "ruleList") \
    F(Int, myUnionBattleScore, "myUnionBattleScore")
class GetUnionKillRankRespons : public AppMessage {
    VH_RESPONSE(GetUnionKillRankRespons, "Event", "getUnionKillRank", VH_FIELDS_Event_GetUnionKillRankRespons)
};

// The key "rewardList" does not settle the record type: here it holds MemSoldierKillRewardItem, in
// the pay and kingdom road replies MemEventExchangeScoreItem.
#define VH_FIELDS_Event_GetNewComerRewardListRespons(F) \
    F(RecList<MemSoldierKillRewardItem>, rewardList, "rewardList") \
    F(Int, rank, "rank")
class GetNewComerRewardListRespons : public AppMessage {
    VH_RESPONSE(GetNewComerRewardListRespons, "Event", "getNewComerRewardList",
                VH_FIELDS_Event_GetNewComerRewardListRespons)
};

#define VH_FIELDS_Event_GetPayConsumeInfoRespons(F) \
    F(RecList<MemEventExchangeScoreItem>, rewardList, "rewardList") \
    F(Int, totalComsumeMoney, "totalComsumeMoney")
class GetPayConsumeInfoRespons : public AppMessage {
    VH_RESPONSE(GetPayConsumeInfoRespons, "Event", "getPayConsumeInfo", VH_FIELDS_Event_GetPayConsumeInfoRespons)
};

// With no fields to read, the arrival of this reply is all a handler learns from it.
class ReceivePayConsumeRewardRespons : public AppMessage {
    VH_RESPONSE(ReceivePayConsumeRewardRespons, "Event", "receivePayConsumeReward", VH_NO_FIELDS)
};

// "eventList" holds MemKingdomRoalEvent here but MemEventItem in GetEventListRespons; code written
// for one list does not fit the other.
#define VH_FIELDS_Event_GetKingdomRoadInfoRespons(F) \
    F(Int, myScore, "myScore") \
    F(RecList<MemKingdomRoalEvent>, eventList, "eventList") \
    F(RecList<MemEventExchangeScoreItem>, rewardList, "rewardList")
class GetKingdomRoadInfoRespons : public AppMessage {
    VH_RESPONSE(GetKingdomRoadInfoRespons, "Event", "getKingdomRoadInfo", VH_FIELDS_Event_GetKingdomRoadInfoRespons)
};

// userSignInfo is a single record between two lists, and gameTime arrives as text, so it needs
// parsing before it can be compared with the numeric times of other replies.
#define VH_FIELDS_Event_GetSignInfoResponse(F) \
    F(Str, gameTime, "gameTime") \
    F(OwnedList<MemSignGood>, countRewardList, "countRewardList") \
    F(Rec<MemSignTime>, userSignInfo, "userSignInfo") \
    F(OwnedList<MemUserSignReward>, userRewardList, "userRewardList")
class GetSignInfoResponse : public AppMessage {
    VH_RESPONSE(GetSignInfoResponse, "Event", "getSignInfo", VH_FIELDS_Event_GetSignInfoResponse)
};

// The outcome is under "retCode", a different key from the "ret" that ErrorResponse reads. A
// handler has to look at this field even when the reply was not turned into an ErrorResponse.
#define VH_FIELDS_Event_SignTodayResponse(F) F(Int, retCode, "retCode")
class SignTodayResponse : public AppMessage {
    VH_RESPONSE(SignTodayResponse, "Event", "signToday", VH_FIELDS_Event_SignTodayResponse)
};

#define VH_FIELDS_Event_GetSignCountRewardResponse(F) \
    F(Rec<MemUserSignReward>, userReward, "userReward") \
    F(OwnedList<MemGood>, goodsList, "goodsList")
class GetSignCountRewardResponse : public AppMessage {
    VH_RESPONSE(GetSignCountRewardResponse, "Event", "getSignCountReward", VH_FIELDS_Event_GetSignCountRewardResponse)
};

// GetLoginShowInfoResponse carries the same flag, so a screen that keeps it has two replies to
// update it from.
#define VH_FIELDS_Event_GetSignTodayInfoResponse(F) F(Bool, isSignToday, "isSignToday")
class GetSignTodayInfoResponse : public AppMessage {
    VH_RESPONSE(GetSignTodayInfoResponse, "Event", "getSignTodayInfo", VH_FIELDS_Event_GetSignTodayInfoResponse)
};

// "step" is read as a 64-bit number and kept in 32 bits.
#define VH_FIELDS_Event_GetOnlineRewardInfoResponse(F) \
    F(IntFrom64, step, "step") \
    F(Int, nextOnlineRewardTime, "nextOnlineRewardTime") \
    F(OwnedList<MemOnlineReward>, onlineRewardInfoList, "onlineRewardInfoList")
class GetOnlineRewardInfoResponse : public AppMessage {
    // A step up to 2147483647 comes through the narrowing unchanged; a larger one does not fit the
    // member.
    VH_RESPONSE(GetOnlineRewardInfoResponse, "Event", "getOnlineRewardInfo",
                VH_FIELDS_Event_GetOnlineRewardInfoResponse)
};

// Here step is a plain Int, while GetOnlineRewardInfoResponse reads the same key through
// IntFrom64; the two lines are not interchangeable. The goods come as one record, not as a list.
#define VH_FIELDS_Event_GetOnlineRewardResponse(F) \
    F(Int, step, "step") \
    F(Int, nextOnlineRewardTime, "nextOnlineRewardTime") \
    F(Rec<MemGood>, goods, "goods")
class GetOnlineRewardResponse : public AppMessage {
    VH_RESPONSE(GetOnlineRewardResponse, "Event", "getOnlineReward", VH_FIELDS_Event_GetOnlineRewardResponse)
};

// The action is "getOnlineTimeInfo", which the class name does not show. The one field is also
// part of the two online reward replies and the login reply.
#define VH_FIELDS_Event_GetOnlineTimeResponse(F) F(Int, nextOnlineRewardTime, "nextOnlineRewardTime")
class GetOnlineTimeResponse : public AppMessage {
    VH_RESPONSE(GetOnlineTimeResponse, "Event", "getOnlineTimeInfo", VH_FIELDS_Event_GetOnlineTimeResponse)
};

#define VH_FIELDS_Event_GetTurnTableResponse(F) \
    F(Int, mySpinCount, "mySpinCount") \
    F(Int, playCost, "playCost") \
    F(Int, playCount, "playCount") \
    F(OwnedList<MemGood>, goodsList, "goodsList")
class GetTurnTableResponse : public AppMessage {
    VH_RESPONSE(GetTurnTableResponse, "Event", "getTurntable", VH_FIELDS_Event_GetTurnTableResponse)
};

// Has every field of GetTurnTableResponse plus winGoodsId, so one spin brings fresh counts, cost
// and goods along with the prize, without another "getTurntable".
#define VH_FIELDS_Event_PlayTurnTableResponse(F) \
    F(Int, playCost, "playCost") \
    F(Int, mySpinCount, "mySpinCount") \
    F(Int, winGoodsId, "winGoodsId") \
    F(Int, playCount, "playCount") \
    F(OwnedList<MemGood>, goodsList, "goodsList")
class PlayTurnTableResponse : public AppMessage {
    VH_RESPONSE(PlayTurnTableResponse, "Event", "playTurntable", VH_FIELDS_Event_PlayTurnTableResponse)
};

// serverTime is 64 bits wide; copying it into an int, the width of the other times here, could cut
// it off.
#define VH_FIELDS_Event_GameNewsResponse(F) \
    F(RecList<MemGameNews>, newsList, "newsList") \
    F(Int, totalCount, "totalCount") \
    F(Int, newsType, "newsType") \
    F(Int64, serverTime, "serverTime")
class GameNewsResponse : public AppMessage {
    VH_RESPONSE(GameNewsResponse, "Event", "getGameNews", VH_FIELDS_Event_GameNewsResponse)
};

// Gathers in one reply what would otherwise take several: isSignToday and nextOnlineRewardTime
// also come in replies of their own. No // remark may stand between these lines, because the
// backslash joins them before comments are removed and the rest of the list would vanish into the
// remark.
#define VH_FIELDS_Event_GetLoginShowInfoResponse(F) \
    F(Bool, isSignToday, "isSignToday") \
    F(Bool, turnPlayFree, "turnPlayFree") \
    F(Bool, isWar, "isWar") \
    F(Bool, isAllTargetFinish, "isAllTargetFinish") \
    F(Int, onlineStep, "onlineStep") \
    F(Int, nextOnlineRewardTime, "nextOnlineRewardTime") \
    F(Bool, couldGetNobilityReward, "couldGetNobilityReward") \
    F(Int, applyMemberCount, "applyMemberCount") \
    F(Int, applyRelationCount, "applyRelationCount") \
    F(Int, unionInvitedCount, "unionInvitedCount") \
    F(Int, totalUnionTroopCount, "totalUnionTroopCount") \
    F(Int, helpQueueCount, "helpQueueCount") \
    F(Int, giftCount, "giftCount") \
    F(Int, maxGiftTime, "maxGiftTime") \
    F(Int, goldShopExpireTime, "goldShopExpireTime") \
    F(RecList<MemMainEventStartEndInfo>, eventTimeList, "eventTimeList")
class GetLoginShowInfoResponse : public AppMessage {
    VH_RESPONSE(GetLoginShowInfoResponse, "Event", "getLoginShowInfo", VH_FIELDS_Event_GetLoginShowInfoResponse)
};

// The setting is read under "setting" but sent, and confirmed, under "gcmValue"; code that
// compares the two has to use both members.
#define VH_FIELDS_Event_GetGcmRegSettingResponse(F) F(Str, setting, "setting")
class GetGcmRegSettingResponse : public AppMessage {
    VH_RESPONSE(GetGcmRegSettingResponse, "Event", "getGcmRegSetting", VH_FIELDS_Event_GetGcmRegSettingResponse)
};

class SettingGcmRegResponse : public AppMessage {
    VH_RESPONSE(SettingGcmRegResponse, "Event", "settingGcmReg", VH_FIELDS_Event_GcmValue)
};

// Friend and Goods declare a function of the same name and signature, so a caller qualifies the
// name with its namespace.
void registerMessages(MessageRegistry& registry);

} // namespace Event
} // namespace Protocol
