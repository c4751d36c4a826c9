#pragma once
// The Building module: what may be built on a slot, upgrading, demolishing and their
// cancelling, finishing at once, the levels of a kind, one building's information and the
// city's building state.

#include "Protocol/CatalogueModule.h"
#include "Model/MemBuilding.h"
#include "Model/MemBuildingState.h"
#include "Model/MemCity.h"

namespace Protocol {
namespace Building {

// ---- Requests

#define VH_FIELDS_Building_AllValidRequest(F) \
    F(Int, inner, "inner") \
    F(Int, cityId, "cityId")
class AllValidRequest : public AppMessage {
    VH_REQUEST(AllValidRequest, "Building", "allValid", VH_FIELDS_Building_AllValidRequest)
};

// The five requests that name a slot, built from the building concerned (or the chosen slot).
#define VH_FIELDS_Building_SlotRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, x, "x") \
    F(Int, y, "y") \
    F(Int, buildingId, "buildingId") \
    F(Int, inner, "inner")
class UpgradeRequest : public AppMessage {
    VH_REQUEST(UpgradeRequest, "Building", "upgrade", VH_FIELDS_Building_SlotRequest)
};
class StopUpgradeRequest : public AppMessage {
    VH_REQUEST(StopUpgradeRequest, "Building", "stopUpgrade", VH_FIELDS_Building_SlotRequest)
};
class UpgradeImmediatelyRequest : public AppMessage {
    VH_REQUEST(UpgradeImmediatelyRequest, "Building", "upgradeImmediately", VH_FIELDS_Building_SlotRequest)
};
class DestroyRequest : public AppMessage {
    VH_REQUEST(DestroyRequest, "Building", "destroy", VH_FIELDS_Building_SlotRequest)
};
class StopDestroyRequest : public AppMessage {
    VH_REQUEST(StopDestroyRequest, "Building", "stopDestroy", VH_FIELDS_Building_SlotRequest)
};

#define VH_FIELDS_Building_GetBuildingInfoRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, uniqueId, "uniqueId")
class GetBuildingInfoRequest : public AppMessage {
    VH_REQUEST(GetBuildingInfoRequest, "Building", "getBuildingInfo", VH_FIELDS_Building_GetBuildingInfoRequest)
};

#define VH_FIELDS_Building_GetBuildingDetailInfoRequest(F) F(Int, bid, "bid")
class GetBuildingDetailInfoRequest : public AppMessage {
    VH_REQUEST(GetBuildingDetailInfoRequest, "Building", "getBuildingDetailInfo",
               VH_FIELDS_Building_GetBuildingDetailInfoRequest)
};

#define VH_FIELDS_Building_GetBuildingStateRequest(F) F(Int, cityId, "cityId")
class GetBuildingStateRequest : public AppMessage {
    VH_REQUEST(GetBuildingStateRequest, "Building", "getBuildingState", VH_FIELDS_Building_GetBuildingStateRequest)
};

// ---- Responses

// Each element decodes into a fresh record, so nothing of one kind carries into the next.
#define VH_FIELDS_Building_AllValidResponse(F) F(RecList<BuildingInfo>, buildings, "buildings")
class AllValidResponse : public AppMessage {
    VH_RESPONSE(AllValidResponse, "Building", "allValid", VH_FIELDS_Building_AllValidResponse)
};

#define VH_FIELDS_Building_BuildingAndResource(F) \
    F(Rec<MemBuilding>, building, "building") \
    F(Rec<MemCityResource>, cityResource, "cityResource")
class UpgradeResponse : public AppMessage {
    VH_RESPONSE(UpgradeResponse, "Building", "upgrade", VH_FIELDS_Building_BuildingAndResource)
};
class StopUpgradeResponse : public AppMessage {
    VH_RESPONSE(StopUpgradeResponse, "Building", "stopUpgrade", VH_FIELDS_Building_BuildingAndResource)
};

#define VH_FIELDS_Building_UpgradeImmediatelyResponse(F) \
    VH_FIELDS_Building_BuildingAndResource(F) \
    F(Int, goldCost, "goldCost")
class UpgradeImmediatelyResponse : public AppMessage {
    VH_RESPONSE(UpgradeImmediatelyResponse, "Building", "upgradeImmediately",
                VH_FIELDS_Building_UpgradeImmediatelyResponse)
};

#define VH_FIELDS_Building_BuildingOnly(F) F(Rec<MemBuilding>, building, "building")
class DestroyResponse : public AppMessage {
    VH_RESPONSE(DestroyResponse, "Building", "destroy", VH_FIELDS_Building_BuildingOnly)
};
class StopDestroyResponse : public AppMessage {
    VH_RESPONSE(StopDestroyResponse, "Building", "stopDestroy", VH_FIELDS_Building_BuildingOnly)
};

// Never asked for by the client; the server sends it when a building is finished.
#define VH_FIELDS_Building_FinishBuildingResponse(F) \
    F(Int, userMoney, "userMoney") \
    F(Rec<MemBuilding>, building, "building")
class FinishBuildingResponse : public AppMessage {
    VH_RESPONSE(FinishBuildingResponse, "Building", "finishBuilding", VH_FIELDS_Building_FinishBuildingResponse)
};

#define VH_FIELDS_Building_GetBuildingInfoResponse(F) F(Keep, data, "")
class GetBuildingInfoResponse : public AppMessage {
    VH_RESPONSE(GetBuildingInfoResponse, "Building", "getBuildingInfo", VH_FIELDS_Building_GetBuildingInfoResponse)
    void dumpHook() { DebugDump::write("buildingInfo.txt", data); }
};

#define VH_FIELDS_Building_GetBuildingDetailInfoResponse(F) \
    F(Int, bid, "bid") \
    F(RecList<MemBuildingLevel>, buildingList, "buildingList")
class GetBuildingDetailInfoResponse : public AppMessage {
    VH_RESPONSE(GetBuildingDetailInfoResponse, "Building", "getBuildingDetailInfo",
                VH_FIELDS_Building_GetBuildingDetailInfoResponse)
};

// The state's market, queue and troop data stand at the top level of the reply.
#define VH_FIELDS_Building_GetBuildingStateRespons(F) F(Rec<MemBuildingState>, buildingState, "")
class GetBuildingStateRespons : public AppMessage {
    VH_RESPONSE(GetBuildingStateRespons, "Building", "getBuildingState", VH_FIELDS_Building_GetBuildingStateRespons)
};

void registerMessages(MessageRegistry& registry);

} // namespace Building
} // namespace Protocol
