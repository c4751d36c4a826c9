#pragma once
// The Technic module: starting, stopping and finishing at once a technology's research in the
// college, and the levels of one technology.

#include "Model/MemBuilding.h"
#include "Model/MemQueue.h"
#include "Protocol/CatalogueModule.h"

namespace Protocol {
namespace Technic {

// ---- Requests ("tid": the technology)

#define VH_FIELDS_Technic_CityTechnicRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, tid, "tid")
class StartUpgradeTechnicRequest : public AppMessage {
    VH_REQUEST(StartUpgradeTechnicRequest, "Technic", "startUpgradeTechnic", VH_FIELDS_Technic_CityTechnicRequest)
};
class StopUpgradeTechnicRequest : public AppMessage {
    VH_REQUEST(StopUpgradeTechnicRequest, "Technic", "stopUpgradeTechnic", VH_FIELDS_Technic_CityTechnicRequest)
};

// The server takes the city under the shorter key here.
#define VH_FIELDS_Technic_UpgradeImmediatelyRequest(F) \
    F(Int, cid, "cid") \
    F(Int, tid, "tid")
class UpgradeImmediatelyRequest : public AppMessage {
    VH_REQUEST(UpgradeImmediatelyRequest, "Technic", "upgradeImmediately", VH_FIELDS_Technic_UpgradeImmediatelyRequest)
};

#define VH_FIELDS_Technic_GetTechnicDetailInfoRequest(F) F(Int, tid, "tid")
class GetTechnicDetailInfoRequest : public AppMessage {
    VH_REQUEST(GetTechnicDetailInfoRequest, "Technic", "getTechnicDetailInfo",
               VH_FIELDS_Technic_GetTechnicDetailInfoRequest)
};

// ---- Responses

#define VH_FIELDS_Technic_KeptReply(F) F(Keep, data, "")

class StartUpgradeTechnicRespons : public AppMessage {
    VH_RESPONSE(StartUpgradeTechnicRespons, "Technic", "startUpgradeTechnic", VH_FIELDS_Technic_KeptReply)
    void dumpHook() { DebugDump::write("Technic.StartUpgradeTechnicRespons.txt", data); }
};
class StopUpgradeTechnicRespons : public AppMessage {
    VH_RESPONSE(StopUpgradeTechnicRespons, "Technic", "stopUpgradeTechnic", VH_FIELDS_Technic_KeptReply)
};
class UpgradeImmediatelyRespons : public AppMessage {
    VH_RESPONSE(UpgradeImmediatelyRespons, "Technic", "upgradeImmediately", VH_FIELDS_Technic_KeptReply)
};

// Pushed when a research ends; no request asks it.
#define VH_FIELDS_Technic_FinishTechnicResponse(F) \
    F(Int, userMoney, "userMoney") \
    F(Rec<MemTechnicQueue>, technic, "technic")
class FinishTechnicResponse : public AppMessage {
    VH_RESPONSE(FinishTechnicResponse, "Technic", "finishTechnic", VH_FIELDS_Technic_FinishTechnicResponse)
};

// One level per element; a second reply replaces the list.
#define VH_FIELDS_Technic_GetTechnicDetailInfoRespons(F) F(RecList<MemBuildingLevel>, technicList, "technicList")
class GetTechnicDetailInfoRespons : public AppMessage {
    VH_RESPONSE(GetTechnicDetailInfoRespons, "Technic", "getTechnicDetailInfo",
                VH_FIELDS_Technic_GetTechnicDetailInfoRespons)
};

void registerMessages(MessageRegistry& registry);

} // namespace Technic
} // namespace Protocol
