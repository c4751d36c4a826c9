/*
 * Declares the Union module's messages as field lists that macros turn into classes. Each
 * VH_FIELDS list gives a field's codec, member name and JSON key, and VH_REQUEST or VH_RESPONSE
 * binds a list to a module and an action; a request and its reply use the same action string. Some
 * lists serve several messages, so an edit to one reaches each class that names it. Three replies
 * finish their decoding in afterDecode, and registerMessages puts the responses into the registry.
 * Two extra codecs in Field handle flags carried as integers.
 */
#pragma once
// Unions: membership and administration (creating, joining, invitations, applications,
// members and positions, texts and flag, searches), then relations between unions, gifts,
// the union shop, mutual help, union troops, and the union's events and reports.
// Relation types: 0 friendly, 1 neutral, 2 hostile.

#include "Model/MemCity.h"
#include "Model/MemTroop.h"
#include "Model/UnionRecords.h"
#include "Protocol/CatalogueModule.h"

namespace Field {

// A flag sent as the integer 1 or 0.
struct BoolAsInt {
    using type = bool;
    // A number other than 0 counts as true, so 2 reads as true and would be written back as 1.
    // ExactIntOne below reads 2 as false, so swapping the two codecs changes what a flag means.
    static void read(const Json::Value& o, const char* k, type& v) { v = JsonRead::toInt(detail::source(o, k)) != 0; }
    static void write(Json::Value& o, const char* k, const type& v) { detail::target(o, k) = v ? 1 : 0; }
    // Appends to out without clearing it, so several fields can be described into one string.
    static void describe(std::string& out, const type& v) { out += v ? "true" : "false"; }
};

// True only for the JSON integer 1: neither true nor "1" nor 1.0 counts.
struct ExactIntOne {
    using type = bool;
    static void read(const Json::Value& o, const char* k, type& v)
    {
        const Json::Value& value = detail::source(o, k);
        // The type test comes first and ends the expression early, so toInt64 is asked about
        // integers only. Traced: 1 passes both tests and gives true; 2 passes the type test and
        // fails the comparison; 1.0 and true are not of an integer type and fail at once. v is
        // assigned in each case, so no earlier value survives.
        v = (value.type() == Json::intValue || value.type() == Json::uintValue) && JsonRead::toInt64(value) == 1;
    }
    // Writes the same form as BoolAsInt; a 1 written here is an integer and reads back as true.
    static void write(Json::Value& o, const char* k, const type& v) { detail::target(o, k) = v ? 1 : 0; }
    static void describe(std::string& out, const type& v) { out += v ? "true" : "false"; }
};

} // namespace Field

namespace Protocol {
namespace Union {

// ---- Membership and administration: requests

#define VH_FIELDS_Union_CreateUnionRequest(F) \
    F(Str, unionName, "unionName") \
    F(Str, unionTag, "unionTag") \
    F(Int, unionFlag, "unionFlag") \
    F(Str, language, "language")
// The creator supplies all four values; the reply returns none of them.
class CreateUnionRequest : public AppMessage {
    VH_REQUEST(CreateUnionRequest, "Union", "createUnion", VH_FIELDS_Union_CreateUnionRequest)
};

// Shared by applyJoin, cancelApply, acceptInvite, rejectInvite and loadUnionDetail; a field added
// here would be sent by each of the five.
#define VH_FIELDS_Union_UnionId(F) F(Int, unionId, "unionId")
// The class says Jion and the action says Join. ApplyJionRespons repeats the action string, so
// change both strings together or neither.
class ApplyJionRequest : public AppMessage {
    VH_REQUEST(ApplyJionRequest, "Union", "applyJoin", VH_FIELDS_Union_UnionId)
};
// An application is withdrawn by the union's id, the same value applyJoin sends, not by an id of
// the application.
class CancelApplyRequest : public AppMessage {
    VH_REQUEST(CancelApplyRequest, "Union", "cancelApply", VH_FIELDS_Union_UnionId)
};
class GetUnionApplyInviteRequest : public AppMessage {
    VH_REQUEST(GetUnionApplyInviteRequest, "Union", "getUnionApplyInvite", VH_NO_FIELDS)
};
class AcceptInviteRequest : public AppMessage {
    VH_REQUEST(AcceptInviteRequest, "Union", "acceptInvite", VH_FIELDS_Union_UnionId)
};
class RejectInviteRequest : public AppMessage {
    VH_REQUEST(RejectInviteRequest, "Union", "rejectInvite", VH_FIELDS_Union_UnionId)
};

// Shared by the requests for applications, events and reports. Their replies carry page and
// pageCount, so a handler can tell which page it holds without remembering the request.
#define VH_FIELDS_Union_Page(F) F(Int, page, "page")
class GetApplyListRequest : public AppMessage {
    VH_REQUEST(GetApplyListRequest, "Union", "getApplyList", VH_FIELDS_Union_Page)
};

// The page shown is sent along, so that the reply is that page refreshed.
#define VH_FIELDS_Union_ApplyAnswerRequest(F) \
    F(Int, page, "page") \
    F(Int, applyUId, "applyUId")
// Accepting and rejecting differ in the action string alone; the fields sent and the reply's
// layout are the same.
class AcceptApplyRequest : public AppMessage {
    VH_REQUEST(AcceptApplyRequest, "Union", "acceptApply", VH_FIELDS_Union_ApplyAnswerRequest)
};
class RejectApplyRequest : public AppMessage {
    VH_REQUEST(RejectApplyRequest, "Union", "rejectApply", VH_FIELDS_Union_ApplyAnswerRequest)
};

// Switches the minimum-prestige rule on or off.
class ChangePrestigeSettingRequest : public AppMessage {
    // No wanted state is sent, so the caller cannot choose on or off here; the state to show comes
    // from presitigeSetting in the reply.
    VH_REQUEST(ChangePrestigeSettingRequest, "Union", "changePresitigeSetting", VH_NO_FIELDS)
};

// Key and action use the spelling Presitige where the class uses Prestige. The strings are the
// wire names, so the class can be renamed without touching them.
#define VH_FIELDS_Union_SetLeastPrestigeRequest(F) F(Int, leastPresitige, "leastPresitige")
class SetLeastPrestigeRequest : public AppMessage {
    VH_REQUEST(SetLeastPrestigeRequest, "Union", "setLeastPresitige", VH_FIELDS_Union_SetLeastPrestigeRequest)
};

class GetInviteListRequest : public AppMessage {
    VH_REQUEST(GetInviteListRequest, "Union", "getInviteList", VH_NO_FIELDS)
};

// Shared by inviteUser, kickMember and changeLeader, which name the person by username.
// cancelInvite and setUnionProvicy take targetUid instead, so a caller that offers both kinds of
// action needs both values.
#define VH_FIELDS_Union_Username(F) F(Str, username, "username")
class InviteUserRequest : public AppMessage {
    VH_REQUEST(InviteUserRequest, "Union", "inviteUser", VH_FIELDS_Union_Username)
};

// An invitation is made by username but withdrawn by uid, so the value given to inviteUser cannot
// be reused here.
#define VH_FIELDS_Union_CancelInviteRequest(F) F(Int, targetUid, "targetUid")
class CancelInviteRequest : public AppMessage {
    VH_REQUEST(CancelInviteRequest, "Union", "cancelInvite", VH_FIELDS_Union_CancelInviteRequest)
};

#define VH_FIELDS_Union_SearchUserRequest(F) F(Str, searchName, "searchName")
class SearchUserRequest : public AppMessage {
    VH_REQUEST(SearchUserRequest, "Union", "searchUser", VH_FIELDS_Union_SearchUserRequest)
};

class LoadUnionMemberListRequest : public AppMessage {
    VH_REQUEST(LoadUnionMemberListRequest, "Union", "loadUnionMemberList", VH_NO_FIELDS)
};
class KickMemberRequest : public AppMessage {
    VH_REQUEST(KickMemberRequest, "Union", "kickMember", VH_FIELDS_Union_Username)
};

// position: 0 member, 1 leader, 2 vice leader, 3 elder, 4 officer.
#define VH_FIELDS_Union_SetUnionProvicyRequest(F) \
    F(Int, targetUid, "targetUid") \
    F(Int, position, "position")
// Takes the uid, not the username. For example, position 3 makes the user with targetUid an elder,
// and position 0 makes him a plain member.
class SetUnionProvicyRequest : public AppMessage {
    VH_REQUEST(SetUnionProvicyRequest, "Union", "setUnionProvicy", VH_FIELDS_Union_SetUnionProvicyRequest)
};

// Hands leadership over through an action of its own, although position 1 in setUnionProvicy also
// stands for the leader; this one takes a username, that one a uid.
class ChangeLeaderRequest : public AppMessage {
    VH_REQUEST(ChangeLeaderRequest, "Union", "changeLeader", VH_FIELDS_Union_Username)
};
// Neither this request nor leaveUnion names a union, so both can only concern the sender's own.
class DemissionUnionRequest : public AppMessage {
    VH_REQUEST(DemissionUnionRequest, "Union", "demissionUnion", VH_NO_FIELDS)
};
class LeaveUnionRequest : public AppMessage {
    VH_REQUEST(LeaveUnionRequest, "Union", "leaveUnion", VH_NO_FIELDS)
};
// Takes no union id, so it asks about the sender's own union; loadUnionDetail is the one for a
// union chosen by id.
class LoadUnionInfoRequest : public AppMessage {
    VH_REQUEST(LoadUnionInfoRequest, "Union", "loadUnionInfo", VH_NO_FIELDS)
};
class LoadUnionDetailResquest : public AppMessage {
    VH_REQUEST(LoadUnionDetailResquest, "Union", "loadUnionDetail", VH_FIELDS_Union_UnionId)
};

// All three texts always travel, also when only one of them was edited.
#define VH_FIELDS_Union_ModifyIntroRequest(F) \
    F(Str, name, "name") \
    F(Str, intro, "intro") \
    F(Str, announce, "announce")
// The caller has to fill the unedited texts with their current values first, because a text left
// empty in the request is sent empty.
class ModifyIntroRequest : public AppMessage {
    VH_REQUEST(ModifyIntroRequest, "Union", "modifyIntro", VH_FIELDS_Union_ModifyIntroRequest)
};

#define VH_FIELDS_Union_ModifyFlagRequest(F) F(Int, unionFlag, "unionFlag")
class ModifyFlagRequest : public AppMessage {
    VH_REQUEST(ModifyFlagRequest, "Union", "modifyFlag", VH_FIELDS_Union_ModifyFlagRequest)
};

// An empty keyword asks for the plain list of unions.
#define VH_FIELDS_Union_SearchUnionRequest(F) \
    F(Int, page, "page") \
    F(Str, keyword, "keyword")
class SearchUnionRequest : public AppMessage {
    VH_REQUEST(SearchUnionRequest, "Union", "searchUnion", VH_FIELDS_Union_SearchUnionRequest)
};

// ---- Membership and administration: responses

class CreateUnionRespons : public AppMessage {
    // No fields are decoded, so the new union's id is not available from this message.
    VH_RESPONSE(CreateUnionRespons, "Union", "createUnion", VH_NO_FIELDS)
};
class ApplyJionRespons : public AppMessage {
    VH_RESPONSE(ApplyJionRespons, "Union", "applyJoin", VH_NO_FIELDS)
};
class CancelApplyRespons : public AppMessage {
    VH_RESPONSE(CancelApplyRespons, "Union", "cancelApply", VH_NO_FIELDS)
};

// Both lists come in one reply, since getUnionApplyInvite takes no argument to choose between
// them. The rows are the NoUnion records, which are different types from MemUnionApplyListItem and
// MemUnionInviteListItem in the replies below.
#define VH_FIELDS_Union_GetUnionApplyInviteRespons(F) \
    F(Keep, data, "") \
    F(RecList<MemNoUnionApplyItem>, applys, "applys") \
    F(RecList<MemNoUnionInviteItem>, invites, "invites")
class GetUnionApplyInviteRespons : public AppMessage {
    VH_RESPONSE(GetUnionApplyInviteRespons, "Union", "getUnionApplyInvite",
                VH_FIELDS_Union_GetUnionApplyInviteRespons)
};

// Neither answer to an invitation returns fields. Unlike acceptApply, whose reply brings a page of
// rows, the caller has to drop the answered row itself or ask for the lists again.
class AcceptInviteRespons : public AppMessage {
    VH_RESPONSE(AcceptInviteRespons, "Union", "acceptInvite", VH_NO_FIELDS)
};
class RejectInviteRespons : public AppMessage {
    VH_RESPONSE(RejectInviteRespons, "Union", "rejectInvite", VH_NO_FIELDS)
};

// Shared by the list reply and both answers to an application, so one routine can show any of the
// three. After an accept or reject the handler gets a whole page to put in place of the old one,
// not a single row to remove.
#define VH_FIELDS_Union_ApplyPage(F) \
    F(Int, page, "page") \
    F(Int, pageCount, "pageCount") \
    F(RecList<MemUnionApplyListItem>, applyList, "applyList")
class GetApplyListRespons : public AppMessage {
    VH_RESPONSE(GetApplyListRespons, "Union", "getApplyList", VH_FIELDS_Union_ApplyPage)
};
class AcceptApplyRespons : public AppMessage {
    VH_RESPONSE(AcceptApplyRespons, "Union", "acceptApply", VH_FIELDS_Union_ApplyPage)
};
class RejectApplyRespons : public AppMessage {
    VH_RESPONSE(RejectApplyRespons, "Union", "rejectApply", VH_FIELDS_Union_ApplyPage)
};

// Kept as the integer received, without the conversion to bool that BoolAsInt makes.
#define VH_FIELDS_Union_ChangePrestigeSettingRespons(F) F(Int, presitigeSetting, "presitigeSetting")
class ChangePrestigeSettingRespons : public AppMessage {
    VH_RESPONSE(ChangePrestigeSettingRespons, "Union", "changePresitigeSetting",
                VH_FIELDS_Union_ChangePrestigeSettingRespons)
};

// The new minimum is not echoed; a handler that shows it has to take it from the request.
class SetLeastPrestigeRespons : public AppMessage {
    VH_RESPONSE(SetLeastPrestigeRespons, "Union", "setLeastPresitige", VH_NO_FIELDS)
};

// Shared by getInviteList, inviteUser and cancelInvite. Inviting and withdrawing both answer with
// an invite list, so their handlers need not send getInviteList afterwards.
#define VH_FIELDS_Union_InviteList(F) F(RecList<MemUnionInviteListItem>, inviteList, "inviteList")
class GetInviteListRespons : public AppMessage {
    VH_RESPONSE(GetInviteListRespons, "Union", "getInviteList", VH_FIELDS_Union_InviteList)
};
class InviteUserRespons : public AppMessage {
    VH_RESPONSE(InviteUserRespons, "Union", "inviteUser", VH_FIELDS_Union_InviteList)
};
class CancelInviteRespons : public AppMessage {
    VH_RESPONSE(CancelInviteRespons, "Union", "cancelInvite", VH_FIELDS_Union_InviteList)
};

// The users found come as the same record type as the invite list but under "searchList", so row
// code can be shared while the member name differs.
#define VH_FIELDS_Union_SearchUserRespons(F) F(RecList<MemUnionInviteListItem>, searchList, "searchList")
class SearchUserRespons : public AppMessage {
    VH_RESPONSE(SearchUserRespons, "Union", "searchUser", VH_FIELDS_Union_SearchUserRespons)
};

// Shared by loadUnionMemberList and kickMember, so the handler of a kick can rebuild the list from
// its own reply. setUnionProvicy and changeLeader return no list: positions on screen stay old
// until they are edited by hand or the list is loaded again.
#define VH_FIELDS_Union_MemberList(F) F(RecList<MemUnionMemberInfo>, memberList, "memberList")
class LoadUnionMemberListRespons : public AppMessage {
    VH_RESPONSE(LoadUnionMemberListRespons, "Union", "loadUnionMemberList", VH_FIELDS_Union_MemberList)
};
class KickMemberRespons : public AppMessage {
    VH_RESPONSE(KickMemberRespons, "Union", "kickMember", VH_FIELDS_Union_MemberList)
};

class SetUnionProvicyRespons : public AppMessage {
    VH_RESPONSE(SetUnionProvicyRespons, "Union", "setUnionProvicy", VH_NO_FIELDS)
};
class ChangeLeaderRespons : public AppMessage {
    VH_RESPONSE(ChangeLeaderRespons, "Union", "changeLeader", VH_NO_FIELDS)
};
class DemissionUnionRespons : public AppMessage {
    VH_RESPONSE(DemissionUnionRespons, "Union", "demissionUnion", VH_NO_FIELDS)
};
class LeaveUnionRespons : public AppMessage {
    VH_RESPONSE(LeaveUnionRespons, "Union", "leaveUnion", VH_NO_FIELDS)
};

// The relation counters: requests received and sent that wait for an answer.
#define VH_FIELDS_Union_LoadUnionInfoRespons(F) \
    F(Int, unionPos, "unionPos") \
    F(Rec<MemLoadUnionInfo>, unionInfo, "union") \
    F(Int, minGiftTime, "minGiftTime") \
    F(Int, relationApplyListCount, "relationApplyListCount") \
    F(Int, relationQueueListCount, "relationQueueListCount") \
    F(Int, helpQueueCount, "helpQueueCount") \
    F(Int, giftCount, "giftCount")
class LoadUnionInfoRespons : public AppMessage {
    VH_RESPONSE(LoadUnionInfoRespons, "Union", "loadUnionInfo", VH_FIELDS_Union_LoadUnionInfoRespons)
};

// LoadUnionInfoRespons also has a member unionInfo, but reads it from "union" and as
// MemLoadUnionInfo. The equal names hide a different key and a different type.
#define VH_FIELDS_Union_LoadUnionDetailRespons(F) F(Rec<MemUnionDetail>, unionInfo, "unionInfo")
class LoadUnionDetailRespons : public AppMessage {
    VH_RESPONSE(LoadUnionDetailRespons, "Union", "loadUnionDetail", VH_FIELDS_Union_LoadUnionDetailRespons)
};

// The key "union" serves for MemUnionIntro here, for MemLoadUnionInfo in loadUnionInfo and as the
// holder of "unionTroops" in kickUnionTroop, so the key alone does not tell which record to
// decode.
#define VH_FIELDS_Union_GetUnionIntroRespons(F) F(Rec<MemUnionIntro>, unionIntro, "union")
class GetUnionIntroRespons : public AppMessage {
    VH_RESPONSE(GetUnionIntroRespons, "Union", "getUnionIntro", VH_FIELDS_Union_GetUnionIntroRespons)
};

// The three texts are not sent back; what to show afterwards has to come from the request or from
// a new load.
class ModifyIntroRespons : public AppMessage {
    VH_RESPONSE(ModifyIntroRespons, "Union", "modifyIntro", VH_NO_FIELDS)
};

// Money, union id and flag come back together, so a handler can update the balance and the flag
// from this one reply. The request sends the flag alone.
#define VH_FIELDS_Union_ModifyFlagRespons(F) \
    F(Int, userMoney, "userMoney") \
    F(Int, unionId, "unionId") \
    F(Int, unionFlag, "unionFlag")
class ModifyFlagRespons : public AppMessage {
    VH_RESPONSE(ModifyFlagRespons, "Union", "modifyFlag", VH_FIELDS_Union_ModifyFlagRespons)
};

// The keyword is not echoed. With two searches under way, a handler cannot tell from these fields
// which of them the reply answers.
#define VH_FIELDS_Union_SearchUnionRespons(F) \
    F(RecList<MemSearchUnionListItem>, unionList, "unionList") \
    F(Int, page, "page") \
    F(Int, pageCount, "pageCount")
class SearchUnionRespons : public AppMessage {
    VH_RESPONSE(SearchUnionRespons, "Union", "searchUnion", VH_FIELDS_Union_SearchUnionRespons)
};

// ---- Relations, gifts, shop, help, troops, events and reports: requests

#define VH_FIELDS_Union_AddUnionRelationRequest(F) \
    F(Int, relationType, "relationType") \
    F(Str, name, "name")
// Names the other union by name, whereas removeUnionRelation takes its id. For example,
// relationType 2 with a name asks for a hostile relation to that union.
class AddUnionRelationRequest : public AppMessage {
    VH_REQUEST(AddUnionRelationRequest, "Union", "addUnionRelation", VH_FIELDS_Union_AddUnionRelationRequest)
};

#define VH_FIELDS_Union_RemoveUnionRelationRequest(F) \
    F(Int, relationType, "relationType") \
    F(Int, targetId, "targetId")
class RemoveUnionRelationRequest : public AppMessage {
    VH_REQUEST(RemoveUnionRelationRequest, "Union", "removeUnionRelation",
               VH_FIELDS_Union_RemoveUnionRelationRequest)
};

// Asks for one type at a time: showing friendly, neutral and hostile unions takes three requests,
// with 0, 1 and 2. The replies can be told apart by the relationType they carry.
#define VH_FIELDS_Union_RelationType(F) F(Int, relationType, "relationType")
class GetUnionRelationRequest : public AppMessage {
    VH_REQUEST(GetUnionRelationRequest, "Union", "getUnionRelation", VH_FIELDS_Union_RelationType)
};
class GetUnionRelationQueueListRequest : public AppMessage {
    VH_REQUEST(GetUnionRelationQueueListRequest, "Union", "getUnionRelationQueueList", VH_NO_FIELDS)
};

// Shared by three requests and by their three replies, so a field added for sending would also be
// read from the replies. The returned relationId lets a handler find the row without remembering
// what was sent.
#define VH_FIELDS_Union_RelationId(F) F(Int, relationId, "relationId")
class AllowUnionRelationRequest : public AppMessage {
    VH_REQUEST(AllowUnionRelationRequest, "Union", "allowUnionRelation", VH_FIELDS_Union_RelationId)
};
class RejectUnionRelationRequest : public AppMessage {
    VH_REQUEST(RejectUnionRelationRequest, "Union", "rejectUnionRelation", VH_FIELDS_Union_RelationId)
};
class CancelUnionRelationQueueRequest : public AppMessage {
    VH_REQUEST(CancelUnionRelationQueueRequest, "Union", "cancelUnionRelationQueue", VH_FIELDS_Union_RelationId)
};

// isNeedSort: 1 for the first page, 0 for more rows.
#define VH_FIELDS_Union_GetUnionGiftListRequest(F) \
    F(Int, startIndex, "startIndex") \
    F(Int, endIndex, "endIndex") \
    F(Int, isNeedSort, "isNeedSort")
// Rows are asked for by index range and not by page number; accordingly the reply gives
// lastItemIndex in place of page and pageCount.
class GetUnionGiftListRequest : public AppMessage {
    VH_REQUEST(GetUnionGiftListRequest, "Union", "getUnionGiftList", VH_FIELDS_Union_GetUnionGiftListRequest)
};

// Shared by openUnionGift, deleteUnionExpireGift and the reply to the latter, so a field added for
// opening a gift would reach deletion in both directions.
#define VH_FIELDS_Union_GiftId(F) F(Int, giftId, "giftId")
class OpenUnionGiftRequest : public AppMessage {
    VH_REQUEST(OpenUnionGiftRequest, "Union", "openUnionGift", VH_FIELDS_Union_GiftId)
};

// Several ids travel in one field, for opening as well as for deleting. Despite the All in the
// class names, the message names just the gifts listed in giftIds, so the caller has to collect
// the ids first.
#define VH_FIELDS_Union_GiftIds(F) F(IntCsv, giftIds, "giftIds")
class OpenAllUnionGiftRequest : public AppMessage {
    VH_REQUEST(OpenAllUnionGiftRequest, "Union", "openAllUnionGift", VH_FIELDS_Union_GiftIds)
};
// Class and action differ here: a search for the class name does not lead to the wire name
// deleteUnionExpireGift, which the reply class repeats.
class DeleteUnionGiftRequest : public AppMessage {
    VH_REQUEST(DeleteUnionGiftRequest, "Union", "deleteUnionExpireGift", VH_FIELDS_Union_GiftId)
};
class DeleteAllExpireGiftRequest : public AppMessage {
    VH_REQUEST(DeleteAllExpireGiftRequest, "Union", "deleteAllUnionExpireGift", VH_FIELDS_Union_GiftIds)
};

// The reply does not return goodsType, so a handler has to remember which kind of goods it asked
// for, above all when the player changes the kind before the reply comes.
#define VH_FIELDS_Union_GetUnionShopRequest(F) F(Int, goodsType, "goodsType")
class GetUnionShopRequest : public AppMessage {
    VH_REQUEST(GetUnionShopRequest, "Union", "getUnionShop", VH_FIELDS_Union_GetUnionShopRequest)
};

// Shared by reserving goods and by clearing one reservation, so the gid that was reserved is also
// the one that clears it. No count is sent in either case.
#define VH_FIELDS_Union_Gid(F) F(Int, gid, "gid")
class ReserveUnionShopGoodsRequest : public AppMessage {
    VH_REQUEST(ReserveUnionShopGoodsRequest, "Union", "reserveUnionShopGoods", VH_FIELDS_Union_Gid)
};

// Shared by stocking and buying, which send the same two numbers and differ in the action alone.
// The compiler cannot notice a wrong choice from the fields, so check the class name at the call.
#define VH_FIELDS_Union_GidCount(F) \
    F(Int, gid, "gid") \
    F(Int, count, "count")
class StockUnionShopGoodsRequest : public AppMessage {
    VH_REQUEST(StockUnionShopGoodsRequest, "Union", "stockUnionShopGoods", VH_FIELDS_Union_GidCount)
};
class BuyUnionShopGoodsRequest : public AppMessage {
    VH_REQUEST(BuyUnionShopGoodsRequest, "Union", "buyUnionShopGoods", VH_FIELDS_Union_GidCount)
};
// Has no gid and so cannot be limited to some of the goods; clearOneUnionShopReserve does that.
class ClearAllUnionShopReserveRequest : public AppMessage {
    VH_REQUEST(ClearAllUnionShopReserveRequest, "Union", "clearAllUnionShopReserve", VH_NO_FIELDS)
};
class ClearOneUnionShopReserveRequest : public AppMessage {
    VH_REQUEST(ClearOneUnionShopReserveRequest, "Union", "clearOneUnionShopReserve", VH_FIELDS_Union_Gid)
};

// An index range like the gift list's, but without isNeedSort.
#define VH_FIELDS_Union_StartEnd(F) \
    F(Int, startIndex, "startIndex") \
    F(Int, endIndex, "endIndex")
class GetUnionShopLogListRequest : public AppMessage {
    VH_REQUEST(GetUnionShopLogListRequest, "Union", "getUnionShopLogList", VH_FIELDS_Union_StartEnd)
};

// helpType: 1 or 2 for a building queue (1 while the building's state is 1), 3 for research.
#define VH_FIELDS_Union_AskUnionHelpRequest(F) \
    F(Int, helpType, "helpType") \
    F(Int, queueId, "queueId") \
    F(Int, cityId, "cityId")
// queueId has to be read together with helpType, which tells a building queue from research. For
// example, helpType 3 with queueId 12 asks for help with research queue 12, while helpType 2 with
// the same number means building queue 12.
class AskUnionHelpRequest : public AppMessage {
    VH_REQUEST(AskUnionHelpRequest, "Union", "askUnionHelp", VH_FIELDS_Union_AskUnionHelpRequest)
};

// The sender joins the help ids with ",".
#define VH_FIELDS_Union_DoUnionAllHelpRequest(F) F(Str, helpIds, "helpIds")
// A plain Str, unlike the IntCsv of giftIds, so the field does not join anything: for the ids 4, 7
// and 9 the sender has to put "4,7,9" into helpIds.
class DoUnionAllHelpRequest : public AppMessage {
    VH_REQUEST(DoUnionAllHelpRequest, "Union", "doUnionAllHelp", VH_FIELDS_Union_DoUnionAllHelpRequest)
};

class GetUnionHelpListRequest : public AppMessage {
    VH_REQUEST(GetUnionHelpListRequest, "Union", "getUnionHelpList", VH_NO_FIELDS)
};

// Goes out as 1 or 0, while the reply reads the same key with ExactIntOne. The two codecs agree on
// these two numbers and part on others.
#define VH_FIELDS_Union_AllowTroopsRequest(F) F(BoolAsInt, allowTroops, "allowTroops")
class AllowTroopsRequest : public AppMessage {
    VH_REQUEST(AllowTroopsRequest, "Union", "allowTroops", VH_FIELDS_Union_AllowTroopsRequest)
};

class GetUnionEventRequest : public AppMessage {
    VH_REQUEST(GetUnionEventRequest, "Union", "getUnionEvent", VH_FIELDS_Union_Page)
};
class GetUnionReportRequest : public AppMessage {
    VH_REQUEST(GetUnionReportRequest, "Union", "getUnionReport", VH_FIELDS_Union_Page)
};

// Picks one report by its id, whereas getUnionReport picks a page of them.
#define VH_FIELDS_Union_GetUnionReportDetailRequest(F) F(Int, id, "id")
class GetUnionReportDetailRequest : public AppMessage {
    VH_REQUEST(GetUnionReportDetailRequest, "Union", "getUnionReportDetail",
               VH_FIELDS_Union_GetUnionReportDetailRequest)
};

// ---- Relations, gifts, shop, help, troops, events and reports: responses

// needTargetUnionAllow: the change waits for the other union's consent.
#define VH_FIELDS_Union_AddUnionRelationRespons(F) \
    F(Int, relation, "relation") \
    F(Int, toRelation, "toRelation") \
    F(Bool, needTargetUnionAllow, "needTargetUnionAllow")
// While needTargetUnionAllow is true the change is still pending, so a handler must not show the
// new relation as settled.
class AddUnionRelationRespons : public AppMessage {
    VH_RESPONSE(AddUnionRelationRespons, "Union", "addUnionRelation", VH_FIELDS_Union_AddUnionRelationRespons)
    // The "id" of the reply's "targetUnion".
    int targetUnionId = 0;
    // Needed because the id sits inside an object, out of reach of a field list that names keys of
    // the reply itself.
    bool afterDecode(const Json::Value& reply);
};

class RemoveUnionRelationRespons : public AppMessage {
    VH_RESPONSE(RemoveUnionRelationRespons, "Union", "removeUnionRelation", VH_NO_FIELDS)
};

// Every row carries the reply's own relation type.
#define VH_FIELDS_Union_GetUnionRelationRespons(F) F(Int, relationType, "relationType")
// relationList is not in the field list because decoding a row takes relationType as a second
// argument. The field is read first and afterDecode then builds the rows: with relationType 2 and
// three rows, the three items are each decoded with 2.
class GetUnionRelationRespons : public AppMessage {
    VH_RESPONSE(GetUnionRelationRespons, "Union", "getUnionRelation", VH_FIELDS_Union_GetUnionRelationRespons)
    std::vector<MemUnionRelationItem> relationList;
    bool afterDecode(const Json::Value& reply);
};

// Requests received, and the union's own requests.
#define VH_FIELDS_Union_GetUnionRelationQueueListRespons(F) \
    F(RecList<MemUnionRelationApplyItem>, relationApplyList, "relationApplyList") \
    F(RecList<MemUnionRelationApplyItem>, relationQueueList, "relationQueueList")
// Both lists hold the same record type, so a row's type does not tell who asked; code has to keep
// track of the list it came from. Received requests are answered with allowUnionRelation or
// rejectUnionRelation, the union's own are withdrawn with cancelUnionRelationQueue.
class GetUnionRelationQueueListRespons : public AppMessage {
    VH_RESPONSE(GetUnionRelationQueueListRespons, "Union", "getUnionRelationQueueList",
                VH_FIELDS_Union_GetUnionRelationQueueListRespons)
};

class AllowUnionRelationRespons : public AppMessage {
    VH_RESPONSE(AllowUnionRelationRespons, "Union", "allowUnionRelation", VH_FIELDS_Union_RelationId)
};
class RejectUnionRelationRespons : public AppMessage {
    VH_RESPONSE(RejectUnionRelationRespons, "Union", "rejectUnionRelation", VH_FIELDS_Union_RelationId)
};
class CancelUnionRelationQueueRespons : public AppMessage {
    VH_RESPONSE(CancelUnionRelationQueueRespons, "Union", "cancelUnionRelationQueue", VH_FIELDS_Union_RelationId)
};

// A "giftList" that is missing or no array leaves the list empty.
#define VH_FIELDS_Union_GetUnionGiftListRespons(F) \
    F(Int, lastItemIndex, "lastItemIndex") \
    F(Int, currentLevel, "currentLevel") \
    F(Int, upgradeExp, "upgradeExp") \
    F(Int, currentLeftExp, "currentLeftExp") \
    F(RecList<MemUnionGift>, giftList, "giftList")
class GetUnionGiftListRespons : public AppMessage {
    VH_RESPONSE(GetUnionGiftListRespons, "Union", "getUnionGiftList", VH_FIELDS_Union_GetUnionGiftListRespons)
};

// The three level figures have the same names and keys as in the gift list reply, so opening a
// gift can update the level display without loading the list again.
#define VH_FIELDS_Union_OpenUnionGiftRespons(F) \
    F(Rec<MemUnionGift>, openedGift, "openedGift") \
    F(Int, currentLevel, "currentLevel") \
    F(Int, upgradeExp, "upgradeExp") \
    F(Int, currentLeftExp, "currentLeftExp")
class OpenUnionGiftRespons : public AppMessage {
    VH_RESPONSE(OpenUnionGiftRespons, "Union", "openUnionGift", VH_FIELDS_Union_OpenUnionGiftRespons)
};

// The level figures come once beside the list, not once per gift, so a handler sets them from the
// reply and does not add anything up.
#define VH_FIELDS_Union_OpenAllUnionGiftRespons(F) \
    F(Int, currentLevel, "currentLevel") \
    F(Int, upgradeExp, "upgradeExp") \
    F(Int, currentLeftExp, "currentLeftExp") \
    F(RecList<MemUnionGift>, openedGiftList, "openedGiftList")
class OpenAllUnionGiftRespons : public AppMessage {
    VH_RESPONSE(OpenAllUnionGiftRespons, "Union", "openAllUnionGift", VH_FIELDS_Union_OpenAllUnionGiftRespons)
};

// giftId comes back, so the row can be removed by it. The reply to deleteAllUnionExpireGift has no
// fields, and there the ids have to be remembered from the request.
class DeleteUnionGiftRespons : public AppMessage {
    VH_RESPONSE(DeleteUnionGiftRespons, "Union", "deleteUnionExpireGift", VH_FIELDS_Union_GiftId)
};
class DeleteAllExpireGiftRespons : public AppMessage {
    VH_RESPONSE(DeleteAllExpireGiftRespons, "Union", "deleteAllUnionExpireGift", VH_NO_FIELDS)
};

// Scores and the reservation limit come with the goods, so this reply is the place to refresh them
// after a shop action.
#define VH_FIELDS_Union_GetUnionShopRespons(F) \
    F(RecList<MemUnionShopGoodsItem>, goodsList, "goodsList") \
    F(Int, myHelpScore, "myHelpScore") \
    F(Int, totalHelpScore, "totalHelpScore") \
    F(Int, maxReserve, "maxReserve")
class GetUnionShopRespons : public AppMessage {
    VH_RESPONSE(GetUnionShopRespons, "Union", "getUnionShop", VH_FIELDS_Union_GetUnionShopRespons)
};

// This reply and the next four, down to ClearOneUnionShopReserveRespons, have no fields. They do
// not say which gid they concern, and new counts or scores have to be fetched with getUnionShop.
class ReserveUnionShopGoodsRespons : public AppMessage {
    VH_RESPONSE(ReserveUnionShopGoodsRespons, "Union", "reserveUnionShopGoods", VH_NO_FIELDS)
};
class StockUnionShopGoodsRespons : public AppMessage {
    VH_RESPONSE(StockUnionShopGoodsRespons, "Union", "stockUnionShopGoods", VH_NO_FIELDS)
};
class BuyUnionShopGoodsRespons : public AppMessage {
    VH_RESPONSE(BuyUnionShopGoodsRespons, "Union", "buyUnionShopGoods", VH_NO_FIELDS)
};
class ClearAllUnionShopReserveRespons : public AppMessage {
    VH_RESPONSE(ClearAllUnionShopReserveRespons, "Union", "clearAllUnionShopReserve", VH_NO_FIELDS)
};
class ClearOneUnionShopReserveRespons : public AppMessage {
    VH_RESPONSE(ClearOneUnionShopReserveRespons, "Union", "clearOneUnionShopReserve", VH_NO_FIELDS)
};

// Has lastItemIndex but no page count, so a total number of pages cannot be shown from this reply.
#define VH_FIELDS_Union_GetUnionShopLogListRespons(F) \
    F(Int, lastItemIndex, "lastItemIndex") \
    F(RecList<MemUnionShopLogItem>, logList, "logList")
class GetUnionShopLogListRespons : public AppMessage {
    VH_RESPONSE(GetUnionShopLogListRespons, "Union", "getUnionShopLogList", VH_FIELDS_Union_GetUnionShopLogListRespons)
};

// helpType and queueId come back with helpId, so the reply can be matched to its queue. cityId
// does not, and a handler that needs the city has to keep it from the request.
#define VH_FIELDS_Union_AskUnionHelpRespons(F) \
    F(Int, helpId, "helpId") \
    F(Int, helpType, "helpType") \
    F(Int, queueId, "queueId")
class AskUnionHelpRespons : public AppMessage {
    VH_RESPONSE(AskUnionHelpRespons, "Union", "askUnionHelp", VH_FIELDS_Union_AskUnionHelpRespons)
};

class DoUnionHelpRespons : public AppMessage {
    VH_RESPONSE(DoUnionHelpRespons, "Union", "doUnionHelp", VH_NO_FIELDS)
};

// Brings addScore and a help list but none of the score totals of getUnionHelpList, so a handler
// that shows totals has to work them out or load them again.
#define VH_FIELDS_Union_DoUnionAllHelpRespons(F) \
    F(Int, addScore, "addScore") \
    F(RecList<MemUnionHelpListItem>, helpList, "helpList")
class DoUnionAllHelpRespons : public AppMessage {
    VH_RESPONSE(DoUnionAllHelpRespons, "Union", "doUnionAllHelp", VH_FIELDS_Union_DoUnionAllHelpRespons)
};

#define VH_FIELDS_Union_GetUnionHelpListRespons(F) \
    F(Int, myTodayScore, "myTodayScore") \
    F(Int, maxScore, "maxScore") \
    F(Int, myTotalScore, "myTotalScore") \
    F(RecList<MemUnionHelpListItem>, helpList, "helpList")
class GetUnionHelpListRespons : public AppMessage {
    VH_RESPONSE(GetUnionHelpListRespons, "Union", "getUnionHelpList", VH_FIELDS_Union_GetUnionHelpListRespons)
};

// With the strict codec, an answer in a form other than the integer 1 leaves allowTroops false,
// even if the request sent 1.
#define VH_FIELDS_Union_AllowTroopsResponse(F) F(ExactIntOne, allowTroops, "allowTroops")
class AllowTroopsResponse : public AppMessage {
    VH_RESPONSE(AllowTroopsResponse, "Union", "allowTroops", VH_FIELDS_Union_AllowTroopsResponse)
};

// The troops left in the city: "unionTroops" inside the reply's "union".
class KickUnionTroopRespons : public AppMessage {
    // The field list is empty because the troops are nested; afterDecode reads them. The vector
    // owns the troops through unique_ptr: they are destroyed with the message unless a handler
    // moves them out, and the message cannot be copied.
    VH_RESPONSE(KickUnionTroopRespons, "Union", "kickUnionTroop", VH_NO_FIELDS)
    std::vector<std::unique_ptr<MemReportTroop>> unionTroops;
    bool afterDecode(const Json::Value& reply);
};

// page and pageCount come with the rows, as in the application, search and report lists, so the
// same paging code can serve them.
#define VH_FIELDS_Union_GetUnionEventRespons(F) \
    F(RecList<MemUnionEventListItem>, eventList, "eventList") \
    F(Int, page, "page") \
    F(Int, pageCount, "pageCount")
class GetUnionEventRespons : public AppMessage {
    VH_RESPONSE(GetUnionEventRespons, "Union", "getUnionEvent", VH_FIELDS_Union_GetUnionEventRespons)
};

#define VH_FIELDS_Union_GetUnionReportRespons(F) \
    F(RecList<MemUnionReportListItem>, reportList, "reportList") \
    F(Int, page, "page") \
    F(Int, pageCount, "pageCount")
class GetUnionReportRespons : public AppMessage {
    VH_RESPONSE(GetUnionReportRespons, "Union", "getUnionReport", VH_FIELDS_Union_GetUnionReportRespons)
};

// One report in full. The rows of getUnionReport are another type, MemUnionReportListItem, so a
// list row cannot stand in for this record.
#define VH_FIELDS_Union_GetUnionReportDetailRespons(F) F(Rec<MemUnionReportItemDetail>, report, "report")
class GetUnionReportDetailRespons : public AppMessage {
    VH_RESPONSE(GetUnionReportDetailRespons, "Union", "getUnionReportDetail",
                VH_FIELDS_Union_GetUnionReportDetailRespons)
};

// Other modules declare a function of the same name in their own namespaces, so a caller has to
// qualify it, as in Union::registerMessages.
void registerMessages(MessageRegistry& registry);

} // namespace Union
} // namespace Protocol
