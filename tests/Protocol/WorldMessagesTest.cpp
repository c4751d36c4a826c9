/*
 * Checks the World messages: the JSON each request sends, the reply class registered for each
 * action, and the fields the decoded replies carry. The decoding tests run on a fixture that loads
 * world_replies.json and passes a named entry through the shared registry to get a typed reply.
 * From there each test first makes sure the reply exists and its lists have the expected length,
 * and then reads single records. Some entries are variants of one action, used to show what a
 * reply looks like when part of its content is absent.
 */
#include "CatalogueCases.h"
#include "Protocol/WorldMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol::World;
using catalogue::request;

const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

TEST(WorldMessages, RequestsTravelWithTheirFields)
{
    // Two ways of sending a list of ids are pinned here. blockData travels as a JSON array and
    // disappears when the list is empty, while cids travels as one string joined by commas, so
    // {1002, 2003} becomes "1002,2003" and an empty list still sends "cids":"".
    cattest::checkRequests({
        {request<GetMapRawBlockDataRequest>(std::vector<int>{1203}),
         R"({"action":"getMapRawBlockData","blockData":[1203],"type":"World"})"},
        {request<GetMapRawBlockDataRequest>(std::vector<int>{1203, 1204}),
         R"({"action":"getMapRawBlockData","blockData":[1203,1204],"type":"World"})"},
        // Without blocks the array key is left out.
        {request<GetMapRawBlockDataRequest>(std::vector<int>{}), R"({"action":"getMapRawBlockData","type":"World"})"},
        {request<GetMapGridCityInfoRequest>(std::vector<int>{1002, 2003}),
         R"({"action":"getMapGridCityInfo","cids":"1002,2003","type":"World"})"},
        {request<GetMapGridCityInfoRequest>(std::vector<int>{1002}),
         R"({"action":"getMapGridCityInfo","cids":"1002","type":"World"})"},
        {request<GetMapGridCityInfoRequest>(std::vector<int>{}), R"({"action":"getMapGridCityInfo","cids":"",
            "type":"World"})"},
        {request<GetMyFieldStateRequest>(1002), R"({"action":"getMyFieldState","cityId":1002,"type":"World"})"},
        {request<GetTroopsInWorldRequest>(400, 250, 6),
         R"({"action":"getTroopsInWorld","centerX":400,"centerY":250,"radius":6,"type":"World"})"},
        {request<GetWorldMapOverviewRequest>(), R"({"action":"getWorldMapOverview","type":"World"})"},
        {request<GetFavouritesListRequest>(), R"({"action":"getFavouritesList","type":"World"})"},
        {request<AddFavouritesRequest>(3006, "Mine", "iron \"rich\""),
         R"({"action":"addFavourites","comments":"iron \"rich\"","name":"Mine","targetCid":3006,"type":"World"})"},
        {request<SetFavouritesNameRequest>(6, "Lake", ""),
         R"({"action":"setFavouritesName","comments":"","favourId":6,"name":"Lake","type":"World"})"},
        {request<DeleteFavouritesRequest>(6), R"({"action":"deleteFavourites","favourId":6,"type":"World"})"},
        {request<StartWarRequest>(90001), R"({"action":"startWar","targetUid":90001,"type":"World"})"},
        {request<CreateCityFromLandRequest>(5005), R"({"action":"createCityFromLand","type":"World","wid":5005})"},
        {request<GetProvinceInfoRequest>(), R"({"action":"getProvinceInfoList","type":"World"})"},
    });
}

TEST(WorldMessages, FactoryKnowsEveryReply)
{
    // The strings are lookup keys and have to match the registration letter by letter,
    // getWorldOwerRelation included; the class name need not follow the action, as
    // getProvinceInfoList with GetProvinceInfoResponse shows. getBlockData, setFavouritesLabels
    // and getWorldOwerRelation have a reply class here but no request in the test above.
    catalogue::expectPairs(*g_registry, {
        {"World", "getMapRawBlockData", typeid(GetMapRawBlockDataResponse)},
        {"World", "getMapGridCityInfo", typeid(GetMapGridCityInfoResponse)},
        {"World", "getBlockData", typeid(GetBlockDataResponse)},
        {"World", "getMyFieldState", typeid(GetMyFieldStateResponse)},
        {"World", "getTroopsInWorld", typeid(GetTroopsInWorldResponse)},
        {"World", "getWorldMapOverview", typeid(GetWorldMapOverviewResponse)},
        {"World", "getFavouritesList", typeid(GetFavouritesListResponse)},
        {"World", "addFavourites", typeid(AddFavouritesResponse)},
        {"World", "setFavouritesName", typeid(SetFavouritesNameResponse)},
        {"World", "deleteFavourites", typeid(DeleteFavouritesResponse)},
        {"World", "setFavouritesLabels", typeid(SetFavouritesLabelsResponse)},
        {"World", "startWar", typeid(StartWarResponse)},
        {"World", "createCityFromLand", typeid(CreateCityFromLandResponse)},
        {"World", "getProvinceInfoList", typeid(GetProvinceInfoResponse)},
        {"World", "getWorldOwerRelation", typeid(GetWorldOwnerRelationRespons)},
    });
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

class WorldReplies : public ::testing::Test {
protected:
    // Decodes the entry stored under name and returns it as T. The name is the key in the fixture
    // file and not necessarily the action, which lets one reply class be tested with several
    // entries, for example getWorldMapOverview and getWorldMapOverviewNoCapitals.
    template <class T>
    std::shared_ptr<T> reply(const char* name)
    {
        return catalogue::responseOf<T>(*g_registry, replies[name]);
    }

    // GoogleTest makes a new fixture object for each test, so the file is loaded afresh every
    // time. Being const, the value cannot gain a null member when a key is looked up.
    const Json::Value replies = catalogue::loadReplies("world_replies.json");
};

TEST_F(WorldReplies, BlockRepliesFillOwnedRecordsInOrder)
{
    auto raw = reply<GetMapRawBlockDataResponse>("getMapRawBlockData");
    ASSERT_NE(raw, nullptr);
    // A fatal check on the length comes before any indexing, because reading past the end of a
    // vector is undefined behaviour and would hide the real failure.
    ASSERT_EQ(raw->blocks.size(), 2u);
    EXPECT_EQ(raw->blocks[0]->wid, 1203001);
    EXPECT_EQ(raw->blocks[1]->ownercid, 1002);

    auto cities = reply<GetMapGridCityInfoResponse>("getMapGridCityInfo");
    ASSERT_NE(cities, nullptr);
    ASSERT_EQ(cities->blocks.size(), 1u);
    EXPECT_EQ(cities->blocks[0]->unionName, "North");

    auto pushed = reply<GetBlockDataResponse>("getBlockData");
    ASSERT_NE(pushed, nullptr);
    ASSERT_EQ(pushed->blocks.size(), 2u);
    EXPECT_EQ(pushed->blocks[1]->userName, "Cy");

    auto fields = reply<GetMyFieldStateResponse>("getMyFieldState");
    ASSERT_NE(fields, nullptr);
    ASSERT_EQ(fields->fieldStateList.size(), 1u);
    // These records are held by value, unlike the blocks above and the troops below, which are
    // reached through pointers.
    EXPECT_TRUE(fields->fieldStateList[0].isGather);
    EXPECT_EQ(fields->fieldStateList[0].stayTroop, 2);

    auto troops = reply<GetTroopsInWorldResponse>("getTroopsInWorld");
    ASSERT_NE(troops, nullptr);
    ASSERT_EQ(troops->troops.size(), 1u);
    EXPECT_EQ(troops->troops[0]->targetcid, 2003);
}

TEST_F(WorldReplies, OverviewKeepsOwnCitiesInOrder)
{
    auto r = reply<GetWorldMapOverviewResponse>("getWorldMapOverview");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->myCityList, (std::vector<int>{1002, 37250}));
    ASSERT_EQ(r->capitalCityList.size(), 1u);
    EXPECT_EQ(r->capitalCityList[0]->cityName, "Crown");

    // Without capitals the reply must still decode: that list stays empty and the player's own
    // cities are filled as before.
    auto none = reply<GetWorldMapOverviewResponse>("getWorldMapOverviewNoCapitals");
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->capitalCityList.empty());
    EXPECT_EQ(none->myCityList, (std::vector<int>{1002}));
}

TEST_F(WorldReplies, FavouriteRepliesFillBothLists)
{
    auto list = reply<GetFavouritesListResponse>("getFavouritesList");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->maxCount, 30);
    ASSERT_EQ(list->cityList.size(), 1u);
    EXPECT_EQ(list->cityList[0]->name, "Home");
    ASSERT_EQ(list->favourList.size(), 2u);
    EXPECT_EQ(list->favourList[1]->name, "Lake");

    // For this entry maxCount reads 0, and both lists are still filled, so the count does not
    // decide whether records are read.
    auto noMax = reply<GetFavouritesListResponse>("getFavouritesListNoMax");
    ASSERT_NE(noMax, nullptr);
    EXPECT_EQ(noMax->maxCount, 0);
    EXPECT_EQ(noMax->cityList.size(), 1u);
    EXPECT_EQ(noMax->favourList.size(), 1u);

    // Adding and renaming answer with the one favourite concerned, in favour. Deleting answers
    // with lists instead, here one city and an empty favourList, so the two kinds are checked
    // differently.
    auto added = reply<AddFavouritesResponse>("addFavourites");
    auto renamed = reply<SetFavouritesNameResponse>("setFavouritesName");
    auto deleted = reply<DeleteFavouritesResponse>("deleteFavourites");
    ASSERT_TRUE(added && renamed && deleted);
    EXPECT_EQ(added->favour.cid, 3006);
    EXPECT_EQ(renamed->favour.name, "Renamed");
    EXPECT_EQ(deleted->cityList.size(), 1u);
    EXPECT_TRUE(deleted->favourList.empty());
}

TEST_F(WorldReplies, UnaskedRepliesAreStillMade)
{
    // For these two it is enough that an object of the right class is made. The relation reply is
    // also read, which is why its null check is a fatal one.
    EXPECT_NE(reply<SetFavouritesLabelsResponse>("setFavouritesLabels"), nullptr);
    EXPECT_NE(reply<StartWarResponse>("startWar"), nullptr);
    auto relation = reply<GetWorldOwnerRelationRespons>("getWorldOwerRelation");
    ASSERT_NE(relation, nullptr);
    EXPECT_EQ(relation->relation, 3);
}

TEST_F(WorldReplies, NewCityAndProvincesFillTheirRecords)
{
    auto city = reply<CreateCityFromLandResponse>("createCityFromLand");
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->newCityInfo.unionFlag, 3);
    ASSERT_EQ(city->enterCityTroops.size(), 1u);
    EXPECT_EQ(city->enterCityTroops[0].fromcity, "Tarn");
    // The troop is a record nested inside the entering record, so this proves that decoding goes
    // down a second level.
    EXPECT_EQ(city->enterCityTroops[0].troop.id, 40);

    auto provinces = reply<GetProvinceInfoResponse>("getProvinceInfoList");
    ASSERT_NE(provinces, nullptr);
    ASSERT_EQ(provinces->provinceList.size(), 2u);
    EXPECT_EQ(provinces->provinceList[1].name, "Sude");
}

} // namespace
