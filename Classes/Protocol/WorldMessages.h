#pragma once
// The World module: the world map block by block (tiles, the cities on them, the player's
// fields, troops near a point), the overview map, favourites, declaring war, founding a
// city on a field, and the provinces.

#include "Model/MemTroop.h"
#include "Model/MemWorld.h"
#include "Protocol/CatalogueModule.h"

namespace Field {

// A JSON array of integers whose key is left out of the request when the list is empty.
struct IntArrayIfAny {
    using type = std::vector<int>;
    static void read(const Json::Value& o, const char* k, type& v) { IntArray::read(o, k, v); }
    static void write(Json::Value& o, const char* k, const type& v)
    {
        if (!v.empty())
            IntArray::write(o, k, v);
    }
    static void describe(std::string& out, const type& v) { IntArray::describe(out, v); }
};

} // namespace Field

namespace Protocol {
namespace World {

// ---- Requests

// One block id per request in practice; every id goes into "blockData".
#define VH_FIELDS_World_GetMapRawBlockDataRequest(F) F(IntArrayIfAny, blockData, "blockData")
class GetMapRawBlockDataRequest : public AppMessage {
    VH_REQUEST(GetMapRawBlockDataRequest, "World", "getMapRawBlockData", VH_FIELDS_World_GetMapRawBlockDataRequest)
};

// City ids (y * 1000 + x of the city's tile), not block ids.
#define VH_FIELDS_World_GetMapGridCityInfoRequest(F) F(IntCsv, cids, "cids")
class GetMapGridCityInfoRequest : public AppMessage {
    VH_REQUEST(GetMapGridCityInfoRequest, "World", "getMapGridCityInfo", VH_FIELDS_World_GetMapGridCityInfoRequest)
};

#define VH_FIELDS_World_GetMyFieldStateRequest(F) F(Int, cityId, "cityId")
class GetMyFieldStateRequest : public AppMessage {
    VH_REQUEST(GetMyFieldStateRequest, "World", "getMyFieldState", VH_FIELDS_World_GetMyFieldStateRequest)
};

#define VH_FIELDS_World_GetTroopsInWorldRequest(F) \
    F(Int, centerX, "centerX") \
    F(Int, centerY, "centerY") \
    F(Int, radius, "radius")
class GetTroopsInWorldRequest : public AppMessage {
    VH_REQUEST(GetTroopsInWorldRequest, "World", "getTroopsInWorld", VH_FIELDS_World_GetTroopsInWorldRequest)
};

class GetWorldMapOverviewRequest : public AppMessage {
    VH_REQUEST(GetWorldMapOverviewRequest, "World", "getWorldMapOverview", VH_NO_FIELDS)
};
class GetFavouritesListRequest : public AppMessage {
    VH_REQUEST(GetFavouritesListRequest, "World", "getFavouritesList", VH_NO_FIELDS)
};

#define VH_FIELDS_World_AddFavouritesRequest(F) \
    F(Int, targetCid, "targetCid") \
    F(Str, name, "name") \
    F(Str, comments, "comments")
class AddFavouritesRequest : public AppMessage {
    VH_REQUEST(AddFavouritesRequest, "World", "addFavourites", VH_FIELDS_World_AddFavouritesRequest)
};

#define VH_FIELDS_World_SetFavouritesNameRequest(F) \
    F(Int, favourId, "favourId") \
    F(Str, name, "name") \
    F(Str, comments, "comments")
class SetFavouritesNameRequest : public AppMessage {
    VH_REQUEST(SetFavouritesNameRequest, "World", "setFavouritesName", VH_FIELDS_World_SetFavouritesNameRequest)
};

#define VH_FIELDS_World_DeleteFavouritesRequest(F) F(Int, favourId, "favourId")
class DeleteFavouritesRequest : public AppMessage {
    VH_REQUEST(DeleteFavouritesRequest, "World", "deleteFavourites", VH_FIELDS_World_DeleteFavouritesRequest)
};

#define VH_FIELDS_World_StartWarRequest(F) F(Int, targetUid, "targetUid")
class StartWarRequest : public AppMessage {
    VH_REQUEST(StartWarRequest, "World", "startWar", VH_FIELDS_World_StartWarRequest)
};

// wid: the world grid id of the field.
#define VH_FIELDS_World_CreateCityFromLandRequest(F) F(Int, wid, "wid")
class CreateCityFromLandRequest : public AppMessage {
    VH_REQUEST(CreateCityFromLandRequest, "World", "createCityFromLand", VH_FIELDS_World_CreateCityFromLandRequest)
};

class GetProvinceInfoRequest : public AppMessage {
    VH_REQUEST(GetProvinceInfoRequest, "World", "getProvinceInfoList", VH_NO_FIELDS)
};

// ---- Responses

#define VH_FIELDS_World_GetMapRawBlockDataResponse(F) F(OwnedList<MemWorldGridInfo>, blocks, "blocks")
class GetMapRawBlockDataResponse : public AppMessage {
    VH_RESPONSE(GetMapRawBlockDataResponse, "World", "getMapRawBlockData", VH_FIELDS_World_GetMapRawBlockDataResponse)
};

#define VH_FIELDS_World_CityBlocksReply(F) F(OwnedList<MemWorldCityInfo>, blocks, "blocks")
class GetMapGridCityInfoResponse : public AppMessage {
    VH_RESPONSE(GetMapGridCityInfoResponse, "World", "getMapGridCityInfo", VH_FIELDS_World_CityBlocksReply)
};
// Pushed only; no request asks it.
class GetBlockDataResponse : public AppMessage {
    VH_RESPONSE(GetBlockDataResponse, "World", "getBlockData", VH_FIELDS_World_CityBlocksReply)
};

#define VH_FIELDS_World_GetMyFieldStateResponse(F) F(RecList<MemFieldState>, fieldStateList, "fieldStateList")
class GetMyFieldStateResponse : public AppMessage {
    VH_RESPONSE(GetMyFieldStateResponse, "World", "getMyFieldState", VH_FIELDS_World_GetMyFieldStateResponse)
};

#define VH_FIELDS_World_GetTroopsInWorldResponse(F) F(OwnedList<MemTroopInWorld>, troops, "troops")
class GetTroopsInWorldResponse : public AppMessage {
    VH_RESPONSE(GetTroopsInWorldResponse, "World", "getTroopsInWorld", VH_FIELDS_World_GetTroopsInWorldResponse)
};

#define VH_FIELDS_World_GetWorldMapOverviewResponse(F) \
    F(OwnedList<MemMapOverviewCityInfo>, capitalCityList, "capitalCityList") \
    F(IntArray, myCityList, "myCityList")
class GetWorldMapOverviewResponse : public AppMessage {
    VH_RESPONSE(GetWorldMapOverviewResponse, "World", "getWorldMapOverview",
                VH_FIELDS_World_GetWorldMapOverviewResponse)
};

#define VH_FIELDS_World_FavouriteLists(F) \
    F(OwnedList<MemMyCityFavour>, cityList, "cityList") \
    F(OwnedList<MemWildFavour>, favourList, "favourList")
#define VH_FIELDS_World_GetFavouritesListResponse(F) \
    F(Int, maxCount, "maxCount") \
    VH_FIELDS_World_FavouriteLists(F)
class GetFavouritesListResponse : public AppMessage {
    VH_RESPONSE(GetFavouritesListResponse, "World", "getFavouritesList", VH_FIELDS_World_GetFavouritesListResponse)
};

#define VH_FIELDS_World_FavourReply(F) F(Rec<MemWildFavour>, favour, "favour")
class AddFavouritesResponse : public AppMessage {
    VH_RESPONSE(AddFavouritesResponse, "World", "addFavourites", VH_FIELDS_World_FavourReply)
};
class SetFavouritesNameResponse : public AppMessage {
    VH_RESPONSE(SetFavouritesNameResponse, "World", "setFavouritesName", VH_FIELDS_World_FavourReply)
};

class DeleteFavouritesResponse : public AppMessage {
    VH_RESPONSE(DeleteFavouritesResponse, "World", "deleteFavourites", VH_FIELDS_World_FavouriteLists)
};

// Pushed only; no request asks it.
class SetFavouritesLabelsResponse : public AppMessage {
    VH_RESPONSE(SetFavouritesLabelsResponse, "World", "setFavouritesLabels", VH_NO_FIELDS)
};
class StartWarResponse : public AppMessage {
    VH_RESPONSE(StartWarResponse, "World", "startWar", VH_NO_FIELDS)
};

#define VH_FIELDS_World_CreateCityFromLandResponse(F) \
    F(Rec<MemWorldCityInfo>, newCityInfo, "newCityInfo") \
    F(RecList<MemReportTroop>, enterCityTroops, "enterCityTroops")
class CreateCityFromLandResponse : public AppMessage {
    VH_RESPONSE(CreateCityFromLandResponse, "World", "createCityFromLand", VH_FIELDS_World_CreateCityFromLandResponse)
};

#define VH_FIELDS_World_GetProvinceInfoResponse(F) F(RecList<MemProvinceInfo>, provinceList, "provinceList")
class GetProvinceInfoResponse : public AppMessage {
    VH_RESPONSE(GetProvinceInfoResponse, "World", "getProvinceInfoList", VH_FIELDS_World_GetProvinceInfoResponse)
};

// Pushed only; no request asks it.
#define VH_FIELDS_World_GetWorldOwnerRelationRespons(F) F(Int, relation, "relation")
class GetWorldOwnerRelationRespons : public AppMessage {
    VH_RESPONSE(GetWorldOwnerRelationRespons, "World", "getWorldOwerRelation",
                VH_FIELDS_World_GetWorldOwnerRelationRespons)
};

void registerMessages(MessageRegistry& registry);

} // namespace World
} // namespace Protocol
