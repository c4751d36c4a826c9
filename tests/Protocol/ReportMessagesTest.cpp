/*
 * Checks the "Report" messages: the JSON of each request, the response class of each reply, and
 * the decoded contents. Fixture tests read larger replies from task_report_replies.json and look
 * at list sizes, record order and optional parts. The last test uses short inline replies with
 * field tables to tie members to their JSON keys. Id lists deserve attention, as they are vectors
 * in the code but one comma-separated string in the JSON.
 */
#include "CatalogueCases.h"
#include "LocalReplyTables.h"
#include "Protocol/ReportMessages.h"

#include <gtest/gtest.h>

#include <list>

namespace {

using namespace Protocol::Report;
using catalogue::request;

// Shared by all tests in this file and not modified after static initialization, so their order
// does not matter.
const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

// Loads the reply file for every test, including those that only look at requests or the registry.
class ReportMessages : public ::testing::Test {
protected:
    const Json::Value replies = catalogue::loadReplies("task_report_replies.json");
};

TEST_F(ReportMessages, RequestsTravelWithTheirFields)
{
    // Id vectors are joined into one string in the order given: {7, 8, 9} is sent as "7,8,9", not
    // as a JSON array. With no ids the delIds key is still sent. GetReportRequest(0, 9, 2, 1)
    // shows its argument order: startIndex, endIndex, reportType, subType.
    cattest::checkRequests({
        {request<GetReportRequest>(0, 9, 2, 1),
         R"({"action":"getReport","endIndex":9,"reportType":2,"startIndex":0,"subType":1,"type":"Report"})"},
        {request<ReadReportRequest>(12), R"({"action":"readReport","reportId":12,"type":"Report"})"},
        {request<ReadReportInBatchRequest>(std::vector<int>{7, 8, 9}),
         R"({"action":"readReportInBatch","reportIds":"7,8,9","type":"Report"})"},
        {request<DelReportRequest>(std::vector<int>{31, 40}),
         R"({"action":"delReport","delIds":"31,40","type":"Report"})"},
        {request<DelReportRequest>(std::vector<int>{}),
         R"({"action":"delReport","delIds":"","type":"Report"})"},
        {request<AddFavouriteReportRequest>(5),
         R"({"action":"addFavouriteReport","reportId":5,"type":"Report"})"},
        {request<GetReportDetailRequest>(12, 900),
         R"({"action":"getReportDetail","battleId":900,"reportId":12,"type":"Report"})"},
        {request<GetGuideBattleReportRequest>(1002),
         R"({"action":"getGuideBattleReport","cityId":1002,"type":"Report"})"},
        {request<GetReportHtmlContentRequest>(12, 2, std::string("de_de"), 320, 1),
         R"({"action":"getReportHtmlContent","dpi":320,"locale":"de_de","reportId":12,"reportType":2,"type":"Report","viewPlace":1})"},
        {request<GetEnemyTroopsRequest>(), R"({"action":"getEnemyTroops","type":"Report"})"},
        {request<GetUserInWarRequest>(), R"({"action":"getUserInWar","type":"Report"})"},
        {request<GetUnionTroopsRequest>(), R"({"action":"getUnionTroops","type":"Report"})"},
    });
}

TEST_F(ReportMessages, FactoryKnowsEveryReply)
{
    // getTroopDetail has a reply row here but no request row above. Action and class names do not
    // always match either: getEnemyTroops answers with GetEnemyTroopResponse, so look a class up
    // by its action string.
    catalogue::expectPairs(*g_registry, {
        {"Report", "getReport", typeid(GetReportResponse)},
        {"Report", "readReport", typeid(ReadReportResponse)},
        {"Report", "readReportInBatch", typeid(ReadReportInBatchResponse)},
        {"Report", "delReport", typeid(DelReportResponse)},
        {"Report", "addFavouriteReport", typeid(AddFavouriteReportResponse)},
        {"Report", "getReportDetail", typeid(GetReportDetailResponse)},
        {"Report", "getGuideBattleReport", typeid(GetGuideBattleReportResponse)},
        {"Report", "getReportHtmlContent", typeid(GetReportHtmlContentResponse)},
        {"Report", "getEnemyTroops", typeid(GetEnemyTroopResponse)},
        {"Report", "getUserInWar", typeid(GetUserInWarResponse)},
        {"Report", "getUnionTroops", typeid(GetUnionTroopsResponse)},
        {"Report", "getTroopDetail", typeid(GetTroopDetailResponse)},
    });
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

// The reverse of the joining done by the requests: the string becomes integers again, in the order
// they were written, so an index in the vector matches the position in the reply.
TEST_F(ReportMessages, IdListsSplitBackInOrder)
{
    auto del = catalogue::responseOf<DelReportResponse>(*g_registry, replies["delReport"]);
    ASSERT_NE(del, nullptr);
    EXPECT_EQ(del->delIds, (std::vector<int>{31, 40}));
    EXPECT_EQ(del->totalCount, 12);
    auto read = catalogue::responseOf<ReadReportInBatchResponse>(*g_registry, replies["readReportInBatch"]);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->reportIds, (std::vector<int>{7, 8, 9}));
}

TEST_F(ReportMessages, PageOwnsOneRecordPerReportInArrayOrder)
{
    auto r = catalogue::responseOf<GetReportResponse>(*g_registry, replies["getReport"]);
    ASSERT_NE(r, nullptr);
    // totalCount is independent of the records in this reply: it says 30 while two reports are
    // delivered. Code walking the page has to use reports.size().
    EXPECT_EQ(r->totalCount, 30);
    EXPECT_EQ(r->lastItemIndex, 9);
    EXPECT_EQ(r->thisTypeReportCount, 14);
    ASSERT_EQ(r->reports.size(), 2u);
    // The records are held through pointers and follow the order of the JSON array; nothing sorts
    // them by another key on the way.
    EXPECT_EQ(r->reports[0]->id, 11);
    EXPECT_EQ(r->reports[1]->id, 12);
}

TEST_F(ReportMessages, BattleDetailReadsRoundsMainInfoAndThreeResultLists)
{
    // One row per battle reply. The four sizes differ within and between rows, so a list read from
    // a neighbour's key would change at least one count.
    struct Case {
        const char* reply;
        std::size_t rounds, attack, resist, defence;
        int battleId, result;
    };
    // Columns follow the struct: the first row expects 2 rounds, 1 attack, 2 resist and 1 defence
    // entries, battle 900 and result 1. The second row has no rounds, yet its three result lists
    // and main info must still be read.
    const Case cases[] = {
        {"getReportDetail", 2, 1, 2, 1, 900, 1},
        {"getReportDetailWithoutRounds", 0, 1, 1, 2, 901, 2},
    };
    for (const Case& c : cases) {
        auto r = catalogue::responseOf<GetReportDetailResponse>(*g_registry, replies[c.reply]);
        // Leaves the whole test, not just this row, because the lines below dereference r.
        ASSERT_NE(r, nullptr) << c.reply;
        EXPECT_EQ(r->reports.size(), c.rounds) << c.reply;
        EXPECT_EQ(r->attackSoldierResult.size(), c.attack) << c.reply;
        EXPECT_EQ(r->resistSoldierResult.size(), c.resist) << c.reply;
        EXPECT_EQ(r->defenceResult.size(), c.defence) << c.reply;
        EXPECT_EQ(r->battleMainInfo.battleid, c.battleId) << c.reply;
        EXPECT_EQ(r->result, c.result) << c.reply;
    }
    // The guide battle has its own response class but exposes the same members as a report detail,
    // so it is checked here with literals of its own.
    auto guide = catalogue::responseOf<GetGuideBattleReportResponse>(*g_registry, replies["getGuideBattleReport"]);
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(guide->reports.size(), 1u);
    EXPECT_EQ(guide->battleMainInfo.battleid, 5);
    ASSERT_EQ(guide->defenceResult.size(), 1u);
    EXPECT_EQ(guide->defenceResult[0].sid, 7);
}

TEST_F(ReportMessages, TroopDetailFlagsTheOptionalHeroAndTechnics)
{
    auto full = catalogue::responseOf<GetTroopDetailResponse>(*g_registry, replies["getTroopDetail"]);
    ASSERT_NE(full, nullptr);
    // The hero is a value member and exists even when the reply has none, so hasHero is what tells
    // the two apart. In the bare reply the flag is false and hid reads 0. hasTechnics plays the
    // same part for the technics list.
    EXPECT_TRUE(full->hasHero);
    EXPECT_EQ(full->hero.hid, 12);
    EXPECT_TRUE(full->hasTechnics);
    ASSERT_EQ(full->technics.size(), 2u);
    EXPECT_EQ(full->technics[1]->tid, 4);
    EXPECT_EQ(full->troop.username, "Bo");

    auto bare = catalogue::responseOf<GetTroopDetailResponse>(*g_registry, replies["getTroopDetailBare"]);
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->hasHero);
    EXPECT_EQ(bare->hero.hid, 0);
    EXPECT_FALSE(bare->hasTechnics);
    EXPECT_TRUE(bare->technics.empty());
    // The troop itself is read in both replies; leaving out the optional parts does not stop the
    // decoding.
    EXPECT_EQ(bare->troop.username, "Cy");
}

TEST_F(ReportMessages, TroopsWarsAndPageReadTheirRecords)
{
    auto enemy = catalogue::responseOf<GetEnemyTroopResponse>(*g_registry, replies["getEnemyTroops"]);
    ASSERT_NE(enemy, nullptr);
    // Each list is asserted for its size before an element is indexed, since operator[] on a
    // vector does no range check.
    ASSERT_EQ(enemy->troops.size(), 1u);
    EXPECT_EQ(enemy->troops[0]->enemyUser, "Dag");
    auto wars = catalogue::responseOf<GetUserInWarResponse>(*g_registry, replies["getUserInWar"]);
    ASSERT_NE(wars, nullptr);
    ASSERT_EQ(wars->warList.size(), 2u);
    // Checks the second record, so a decoder that filled only the first or reversed the order
    // would fail.
    EXPECT_EQ(wars->warList[1]->anotherName, "Frey");
    auto troops = catalogue::responseOf<GetUnionTroopsResponse>(*g_registry, replies["getUnionTroops"]);
    ASSERT_NE(troops, nullptr);
    ASSERT_EQ(troops->troops.size(), 1u);
    EXPECT_EQ(troops->troops[0]->username, "Gud");
    auto page = catalogue::responseOf<GetReportHtmlContentResponse>(*g_registry, replies["getReportHtmlContent"]);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->baseUrl, "https://web.example/r/");
    EXPECT_EQ(page->htmlContent, "<p>won</p>");
    EXPECT_EQ(page->isDelete, 1);
}

// Complements the tests above by binding each listed response to a field table. ReadReportResponse
// has its report content checked nowhere else in this file.
TEST_F(ReportMessages, RepliesReadEveryFieldFromItsKey)
{
    // VH_FIELDS_Report_BattleDetail is used for both the report detail and the guide battle, so a
    // change to that table affects two responses. Their JSON differs on purpose in what it fills:
    // the detail has one entry in each list, the guide only one in defenceResult. Line breaks
    // inside the raw strings are plain JSON whitespace.
    cattest::checkRepliesIn(*g_registry, {
        CT_REPLY(GetReportResponse, VH_FIELDS_Report_GetReportResponse,
                 R"({"type":"Report","action":"getReport","ret":0,"totalCount":30,"lastItemIndex":9,
                     "reports":[{"id":11}],"thisTypeReportCount":14})"),
        CT_REPLY(ReadReportResponse, VH_FIELDS_Report_ReadReportResponse,
                 R"({"type":"Report","action":"readReport","ret":0,"report":{"id":12,"content":"won"}})"),
        CT_REPLY(ReadReportInBatchResponse, VH_FIELDS_Report_ReportIdsList,
                 R"({"type":"Report","action":"readReportInBatch","ret":0,"reportIds":"7,8"})"),
        CT_REPLY(DelReportResponse, VH_FIELDS_Report_DelReportResponse,
                 R"({"type":"Report","action":"delReport","ret":0,"delIds":"31,40","totalCount":12})"),
        CT_REPLY(GetReportDetailResponse, VH_FIELDS_Report_BattleDetail,
                 R"({"type":"Report","action":"getReportDetail","ret":0,"reports":[{"round":1}],
                     "battleMainInfo":{"battleid":900},"attackSoldierResult":[{"sid":1}],
                     "resistSoldierResult":[{"sid":2}],"defenceResult":[{"sid":3}],"result":1,"reportId":12})"),
        CT_REPLY(GetGuideBattleReportResponse, VH_FIELDS_Report_BattleDetail,
                 R"({"type":"Report","action":"getGuideBattleReport","ret":0,"reports":[],
                     "battleMainInfo":{"battleid":5},"attackSoldierResult":[],"resistSoldierResult":[],
                     "defenceResult":[{"sid":7}],"result":2,"reportId":0})"),
        CT_REPLY(GetReportHtmlContentResponse, VH_FIELDS_Report_GetReportHtmlContentResponse,
                 R"({"type":"Report","action":"getReportHtmlContent","ret":0,"baseUrl":"https://web.example/r/",
                     "htmlContent":"<p>won</p>","isDelete":1})"),
        CT_REPLY(GetEnemyTroopResponse, VH_FIELDS_Report_GetEnemyTroopResponse,
                 R"({"type":"Report","action":"getEnemyTroops","ret":0,"troops":[{"fromCid":4,"enemyUser":"Dag"}]})"),
        CT_REPLY(GetUserInWarResponse, VH_FIELDS_Report_GetUserInWarResponse,
                 R"({"type":"Report","action":"getUserInWar","ret":0,"warList":[{"anotherName":"Eir"}]})"),
        CT_REPLY(GetUnionTroopsResponse, VH_FIELDS_Report_GetUnionTroopsResponse,
                 R"({"type":"Report","action":"getUnionTroops","ret":0,"troops":[{"username":"Gud"}]})"),
        CT_REPLY(GetTroopDetailResponse, VH_FIELDS_Report_GetTroopDetailResponse,
                 R"({"type":"Report","action":"getTroopDetail","ret":0,"troop":{"username":"Bo"},
                     "hero":{"hid":12},"technics":[{"tid":3,"level":2}]})"),
    });
}

} // namespace
