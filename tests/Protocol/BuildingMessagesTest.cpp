/*
 * Checks the building messages with the shared cattest helpers instead of a registry built here.
 * Requests made by make<T>() are compared with the JSON they should send, and reply texts are
 * checked through the response field lists. The remaining tests pass short texts to receiveText()
 * and cast the result to the expected class, to pin down missing records, list elements and fields
 * read from the top level of the reply.
 */
#include "CatalogueTestSupport.h"
#include "Protocol/BuildingMessages.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Protocol::Building;

// T is named by the caller and the argument types are deduced; returning the base pointer lets
// requests of different classes stand in one table.
template <class T, class... A>
std::shared_ptr<AppMessage> make(A&&... args)
{
    return std::make_shared<T>(std::forward<A>(args)...);
}

// Argument order is not uniform: AllValidRequest takes inner before the city, while the requests
// with a position take city, x, y, building id, inner. UpgradeRequest(1012, 3, 4, 6, 1) thus sends
// x 3, y 4, buildingId 6. GetBuildingDetailInfoRequest sends its number as bid and names no city.
TEST(BuildingMessages, RequestsSendTheirArgumentsUnderTheirKeys)
{
    cattest::checkRequests({
        {make<AllValidRequest>(1, 1012), R"({"type":"Building","action":"allValid","inner":1,"cityId":1012})"},
        {make<UpgradeRequest>(1012, 3, 4, 6, 1),
         R"({"type":"Building","action":"upgrade","cityId":1012,"x":3,"y":4,"buildingId":6,"inner":1})"},
        {make<StopUpgradeRequest>(1012, 5, 6, 9, 0),
         R"({"type":"Building","action":"stopUpgrade","cityId":1012,"x":5,"y":6,"buildingId":9,"inner":0})"},
        {make<UpgradeImmediatelyRequest>(1012, 7, 8, 2, 1),
         R"({"type":"Building","action":"upgradeImmediately","cityId":1012,"x":7,"y":8,"buildingId":2,"inner":1})"},
        {make<DestroyRequest>(1012, 1, 2, 20, 1),
         R"({"type":"Building","action":"destroy","cityId":1012,"x":1,"y":2,"buildingId":20,"inner":1})"},
        {make<StopDestroyRequest>(1012, 2, 1, 20, 1),
         R"({"type":"Building","action":"stopDestroy","cityId":1012,"x":2,"y":1,"buildingId":20,"inner":1})"},
        {make<GetBuildingInfoRequest>(1012, 777),
         R"({"type":"Building","action":"getBuildingInfo","cityId":1012,"uniqueId":777})"},
        {make<GetBuildingDetailInfoRequest>(6), R"({"type":"Building","action":"getBuildingDetailInfo","bid":6})"},
        {make<GetBuildingStateRequest>(1012), R"({"type":"Building","action":"getBuildingState","cityId":1012})"},
    });
}

TEST(BuildingMessages, ResponsesRoundTripTheirFixtures)
{
    // Upgrade and stopUpgrade share one field list, as do destroy and stopDestroy, so a change to
    // either list affects two replies. The list for upgradeImmediately is separate, its reply also
    // carrying goldCost. finishBuilding appears only as a reply, with no request in the table
    // above.
    const cattest::ReplyCase cases[] = {
        CT_REPLY(AllValidResponse, VH_FIELDS_Building_AllValidResponse,
                 R"({"type":"Building","action":"allValid","ret":0,
                     "buildings":[{"bid":6,"name":"Barracks"},{"bid":9,"name":"Farm"}]})"),
        CT_REPLY(UpgradeResponse, VH_FIELDS_Building_BuildingAndResource,
                 R"({"type":"Building","action":"upgrade","ret":0,"building":{"id":77,"bid":6,"level":2,"state":1},
                     "cityResource":{"cid":1012,"food":120.5}})"),
        CT_REPLY(StopUpgradeResponse, VH_FIELDS_Building_BuildingAndResource,
                 R"({"type":"Building","action":"stopUpgrade","ret":0,"building":{"id":77,"state":0},
                     "cityResource":{"cid":1012,"wood":80}})"),
        CT_REPLY(UpgradeImmediatelyResponse, VH_FIELDS_Building_UpgradeImmediatelyResponse,
                 R"({"type":"Building","action":"upgradeImmediately","ret":0,"building":{"id":78,"level":3},
                     "cityResource":{"cid":1012,"gold":5},"goldCost":40})"),
        CT_REPLY(DestroyResponse, VH_FIELDS_Building_BuildingOnly,
                 R"({"type":"Building","action":"destroy","ret":0,"building":{"id":79,"state":2}})"),
        CT_REPLY(StopDestroyResponse, VH_FIELDS_Building_BuildingOnly,
                 R"({"type":"Building","action":"stopDestroy","ret":0,"building":{"id":79,"state":0}})"),
        CT_REPLY(FinishBuildingResponse, VH_FIELDS_Building_FinishBuildingResponse,
                 R"({"type":"Building","action":"finishBuilding","ret":0,"userMoney":310,
                     "building":{"id":80,"level":5}})"),
        CT_REPLY(GetBuildingInfoResponse, VH_FIELDS_Building_GetBuildingInfoResponse,
                 R"({"type":"Building","action":"getBuildingInfo","ret":0,"info":{"hero":[1,2]}})"),
        CT_REPLY(GetBuildingDetailInfoResponse, VH_FIELDS_Building_GetBuildingDetailInfoResponse,
                 R"({"type":"Building","action":"getBuildingDetailInfo","ret":0,"bid":6,
                     "buildingList":[{"level":1,"info":"a"},{"level":2,"info":"b"}]})"),
        CT_REPLY(GetBuildingStateRespons, VH_FIELDS_Building_GetBuildingStateRespons,
                 R"({"type":"Building","action":"getBuildingState","ret":0,"woundedNum":12,"captiveHeroCount":2})"),
    };
    for (const auto& c : cases)
        cattest::checkReply(c);
}

// The text has neither cityResource nor ret, yet the message must be built, with building filled
// and the missing record at cid 0 and food 0.
TEST(BuildingMessages, UpgradeWithoutResourceGivesZeroedRecord)
{
    auto m = std::dynamic_pointer_cast<UpgradeResponse>(
        cattest::receiveText(R"({"type":"Building","action":"upgrade","building":{"id":77,"level":2}})"));
    // The cast gives null for another class as well as for no message, so this check covers both.
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->building.level, 2);
    EXPECT_EQ(m->cityResource.cid, 0);
    EXPECT_EQ(m->cityResource.food, 0.0f);
}

// The second element carries no name: if one record were reused while the array is read, Barracks
// from the first would show up in it. An empty array must still give a message, with an empty
// list.
TEST(BuildingMessages, AllValidElementsShareNothing)
{
    auto m = std::dynamic_pointer_cast<AllValidResponse>(cattest::receiveText(
        R"({"type":"Building","action":"allValid","buildings":[{"bid":6,"name":"Barracks"},{"bid":9}]})"));
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->buildings.size(), 2u);
    EXPECT_EQ(m->buildings[1].bid, 9);
    EXPECT_EQ(m->buildings[1].name, "");

    auto none = std::dynamic_pointer_cast<AllValidResponse>(
        cattest::receiveText(R"({"type":"Building","action":"allValid","buildings":[]})"));
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->buildings.empty());
}

// Only the class groups these fields under buildingState; in the JSON woundedNum and the market
// object stand beside type and action. A reader looking for a buildingState object would leave 12
// and 3 unread.
TEST(BuildingMessages, BuildingStateIsReadFromTheTopLevel)
{
    auto m = std::dynamic_pointer_cast<GetBuildingStateRespons>(cattest::receiveText(
        R"({"type":"Building","action":"getBuildingState","woundedNum":12,"market":{"myCount":3}})"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->buildingState.woundedNum, 12);
    EXPECT_EQ(m->buildingState.market.myCount, 3);
}

} // namespace
