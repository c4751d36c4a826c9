/*
 * Declares the messages for mail box reports, battle replays and troop overviews. Requests and
 * responses are tied by the module text "Report" and the same action text, while their fields come
 * from list macros that several classes may share. A typical path fetches a window of reports with
 * getReport, marks them read or deletes them by id, and opens a battle through getReportDetail or
 * its web page through getReportHtmlContent. The troop and war requests carry no fields.
 */
#pragma once
// Reports in the mail box (reading, deleting, favourites), a battle's replay data and web
// page, and the troops and wars that concern the player.

#include "Model/BattleRecords.h"
#include "Model/MemEnemyTroop.h"
#include "Model/MemHero.h"
#include "Model/MemTechnic.h"
#include "Model/MemTroop.h"
#include "Protocol/CatalogueModule.h"

namespace Protocol {
namespace Report {

// Requests

#define VH_FIELDS_Report_GetReportRequest(F) \
    F(Int, startIndex, "startIndex") \
    F(Int, endIndex, "endIndex") \
    F(Int, reportType, "reportType") \
    F(Int, subType, "subType")
// Asks for a window of the list, not the whole of it; totalCount and lastItemIndex in the reply
// help the caller place the next window.
class GetReportRequest : public AppMessage {
    VH_REQUEST(GetReportRequest, "Report", "getReport", VH_FIELDS_Report_GetReportRequest)
};

// Used for both reading a report and marking it as favourite; a field added for one action is also
// sent with the other.
#define VH_FIELDS_Report_ReportIdRequest(F) F(Int, reportId, "reportId")
class ReadReportRequest : public AppMessage {
    VH_REQUEST(ReadReportRequest, "Report", "readReport", VH_FIELDS_Report_ReportIdRequest)
};

// Shared by the batch request and its reply, so the ids go out and come back under the same key
// and in the same form.
#define VH_FIELDS_Report_ReportIdsList(F) F(IntCsv, reportIds, "reportIds")
class ReadReportInBatchRequest : public AppMessage {
    VH_REQUEST(ReadReportInBatchRequest, "Report", "readReportInBatch", VH_FIELDS_Report_ReportIdsList)
};

// Deleting uses the key "delIds" where batch reading uses "reportIds", so the two lists are not
// interchangeable.
#define VH_FIELDS_Report_DelIdsList(F) F(IntCsv, delIds, "delIds")
class DelReportRequest : public AppMessage {
    VH_REQUEST(DelReportRequest, "Report", "delReport", VH_FIELDS_Report_DelIdsList)
};

class AddFavouriteReportRequest : public AppMessage {
    VH_REQUEST(AddFavouriteReportRequest, "Report", "addFavouriteReport", VH_FIELDS_Report_ReportIdRequest)
};

// The report first, then the battle.
#define VH_FIELDS_Report_GetReportDetailRequest(F) \
    F(Int, reportId, "reportId") \
    F(Int, battleId, "battleId")
class GetReportDetailRequest : public AppMessage {
    VH_REQUEST(GetReportDetailRequest, "Report", "getReportDetail", VH_FIELDS_Report_GetReportDetailRequest)
};

// The guide battle is looked up by city, so the caller needs no report or battle id for it.
#define VH_FIELDS_Report_GetGuideBattleReportRequest(F) F(Int, cityId, "cityId")
class GetGuideBattleReportRequest : public AppMessage {
    VH_REQUEST(GetGuideBattleReportRequest, "Report", "getGuideBattleReport",
               VH_FIELDS_Report_GetGuideBattleReportRequest)
};

// Besides the report, the request describes the display: locale, dpi and viewPlace go along
// because the server builds the page.
#define VH_FIELDS_Report_GetReportHtmlContentRequest(F) \
    F(Int, reportId, "reportId") \
    F(Int, reportType, "reportType") \
    F(Str, locale, "locale") \
    F(Int, dpi, "dpi") \
    F(Int, viewPlace, "viewPlace")
class GetReportHtmlContentRequest : public AppMessage {
    VH_REQUEST(GetReportHtmlContentRequest, "Report", "getReportHtmlContent",
               VH_FIELDS_Report_GetReportHtmlContentRequest)
};

// The request name has "Troops" and the response name "Troop"; what pairs them is the action
// "getEnemyTroops" in both.
class GetEnemyTroopsRequest : public AppMessage {
    VH_REQUEST(GetEnemyTroopsRequest, "Report", "getEnemyTroops", VH_NO_FIELDS)
};
class GetUserInWarRequest : public AppMessage {
    VH_REQUEST(GetUserInWarRequest, "Report", "getUserInWar", VH_NO_FIELDS)
};
class GetUnionTroopsRequest : public AppMessage {
    VH_REQUEST(GetUnionTroopsRequest, "Report", "getUnionTroops", VH_NO_FIELDS)
};

// Responses

#define VH_FIELDS_Report_GetReportResponse(F) \
    F(Int, totalCount, "totalCount") \
    F(Int, lastItemIndex, "lastItemIndex") \
    F(OwnedList<MemReport>, reports, "reports") \
    F(Int, thisTypeReportCount, "thisTypeReportCount")
// Two counts come back: totalCount, and thisTypeReportCount for the requested type. Take care
// which one a page calculation uses.
class GetReportResponse : public AppMessage {
    VH_RESPONSE(GetReportResponse, "Report", "getReport", VH_FIELDS_Report_GetReportResponse)
};

#define VH_FIELDS_Report_ReadReportResponse(F) F(Rec<MemReport>, report, "report")
class ReadReportResponse : public AppMessage {
    VH_RESPONSE(ReadReportResponse, "Report", "readReport", VH_FIELDS_Report_ReadReportResponse)
};

// Returns only ids, no reports, so the caller has to update the reports it already holds.
class ReadReportInBatchResponse : public AppMessage {
    VH_RESPONSE(ReadReportInBatchResponse, "Report", "readReportInBatch", VH_FIELDS_Report_ReportIdsList)
};

// totalCount comes with the deleted ids, so the caller can refresh its count without another
// getReport.
#define VH_FIELDS_Report_DelReportResponse(F) \
    F(IntCsv, delIds, "delIds") \
    F(Int, totalCount, "totalCount")
class DelReportResponse : public AppMessage {
    VH_RESPONSE(DelReportResponse, "Report", "delReport", VH_FIELDS_Report_DelReportResponse)
};

// Has no fields, so the caller must remember which reportId it asked for.
class AddFavouriteReportResponse : public AppMessage {
    VH_RESPONSE(AddFavouriteReportResponse, "Report", "addFavouriteReport", VH_NO_FIELDS)
};

// A battle's rounds, main information and the three result lists.
#define VH_FIELDS_Report_BattleDetail(F) \
    F(OwnedList<MemBattleReport>, reports, "reports") \
    F(Rec<MemBattleMainInfo>, battleMainInfo, "battleMainInfo") \
    F(RecList<MemBattleResultSoldier>, attackSoldierResult, "attackSoldierResult") \
    F(RecList<MemBattleResultSoldier>, resistSoldierResult, "resistSoldierResult") \
    F(RecList<MemBattleResultSoldier>, defenceResult, "defenceResult") \
    F(Int, result, "result") \
    F(Int, reportId, "reportId")
// Shares its fields with GetGuideBattleReportResponse, so the same replay code can read both. They
// remain two classes because each is declared for its own action.
class GetReportDetailResponse : public AppMessage {
    VH_RESPONSE(GetReportDetailResponse, "Report", "getReportDetail", VH_FIELDS_Report_BattleDetail)
};
class GetGuideBattleReportResponse : public AppMessage {
    VH_RESPONSE(GetGuideBattleReportResponse, "Report", "getGuideBattleReport", VH_FIELDS_Report_BattleDetail)
};

// The page is the server's own markup, shown against baseUrl.
#define VH_FIELDS_Report_GetReportHtmlContentResponse(F) \
    F(Str, baseUrl, "baseUrl") \
    F(Str, htmlContent, "htmlContent") \
    F(Int, isDelete, "isDelete")
class GetReportHtmlContentResponse : public AppMessage {
    VH_RESPONSE(GetReportHtmlContentResponse, "Report", "getReportHtmlContent",
                VH_FIELDS_Report_GetReportHtmlContentResponse)
};

// Enemy troops have their own record type, MemEnemyReportTroop; union troops use MemReportTroop
// under the same "troops" key.
#define VH_FIELDS_Report_GetEnemyTroopResponse(F) F(OwnedList<MemEnemyReportTroop>, troops, "troops")
class GetEnemyTroopResponse : public AppMessage {
    VH_RESPONSE(GetEnemyTroopResponse, "Report", "getEnemyTroops", VH_FIELDS_Report_GetEnemyTroopResponse)
};

#define VH_FIELDS_Report_GetUserInWarResponse(F) F(OwnedList<MemDeclareWar>, warList, "warList")
class GetUserInWarResponse : public AppMessage {
    VH_RESPONSE(GetUserInWarResponse, "Report", "getUserInWar", VH_FIELDS_Report_GetUserInWarResponse)
};

#define VH_FIELDS_Report_GetUnionTroopsResponse(F) F(OwnedList<MemReportTroop>, troops, "troops")
class GetUnionTroopsResponse : public AppMessage {
    VH_RESPONSE(GetUnionTroopsResponse, "Report", "getUnionTroops", VH_FIELDS_Report_GetUnionTroopsResponse)
};

// "hero" and "technics" are optional; each flag says whether its key came.
#define VH_FIELDS_Report_GetTroopDetailResponse(F) \
    F(Rec<MemReportTroop>, troop, "troop") \
    F(Rec<MemHero>, hero, "hero") \
    F(Has, hasHero, "hero") \
    F(OwnedList<MemScoutTechinic>, technics, "technics") \
    F(Has, hasTechnics, "technics")
// Test the flags before using the optional parts. Without a "hero" key, hasHero is false but hero
// is still a record; an empty technics list with hasTechnics true means that the key came with no
// entries.
class GetTroopDetailResponse : public AppMessage {
    VH_RESPONSE(GetTroopDetailResponse, "Report", "getTroopDetail", VH_FIELDS_Report_GetTroopDetailResponse)
};

// The module list stores this function's address, so it must keep returning void and taking a
// single MessageRegistry reference.
void registerMessages(MessageRegistry& registry);

} // namespace Report
} // namespace Protocol
