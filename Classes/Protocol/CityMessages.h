/*
 * Describes the City exchanges as field lists, where a request and its reply meet through the same
 * module and action strings. Values go into a request in list order and come out of a reply by
 * key. Lists needed by several messages are written once, such as the lone cityId, the tile id and
 * the soldiers with defences, so an edit to one changes each message that names it. Many replies
 * do not have the asked city or tile as a field of their own, so a handler may have to remember
 * the request.
 */
#pragma once
// The City module: tax, levies and pacifying, the city's name and production, its fields and
// their gathering, troops, defences and soldiers in and around it, giving up a field or the
// city, the city list, the two field settings and the periodic resource sync.

#include "Protocol/CatalogueModule.h"
#include "Model/CityAdminRecords.h"
#include "Model/GoodsRecords.h"
#include "Model/MemCity.h"
#include "Model/MemSoldier.h"
#include "Model/MemTroop.h"
#include "Model/MemWorld.h"

namespace Protocol {
namespace City {

// ---- Requests ("wid" is a world tile's id, y * 1000 + x)

#define VH_FIELDS_City_CityIdRequest(F) F(Int, cityId, "cityId")

// The constructor takes the city first and the tax second; as both are ints, a swapped call still
// compiles. The reply has no fields, so the new rate is not echoed.
#define VH_FIELDS_City_ChangeTaxRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, newTax, "newTax")
class ChangeTaxRequest : public AppMessage {
    VH_REQUEST(ChangeTaxRequest, "City", "changeTax", VH_FIELDS_City_ChangeTaxRequest)
};

// The reply gives a value and the city's resources but no resourceId, so the sender has to
// remember which resource it asked for.
#define VH_FIELDS_City_LevyResourceRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, resourceId, "resourceId")
class LevyResourceRequest : public AppMessage {
    VH_REQUEST(LevyResourceRequest, "City", "levyResource", VH_FIELDS_City_LevyResourceRequest)
};

// The chosen action does not come back as a field of the reply, which holds just the city's
// resources.
#define VH_FIELDS_City_PacifyPeopleRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, pacifyAction, "pacifyAction")
class PacifyPeopleRequest : public AppMessage {
    VH_REQUEST(PacifyPeopleRequest, "City", "pacifyPeople", VH_FIELDS_City_PacifyPeopleRequest)
};

// The reply returns the name under the same key, newName, but not the cityId it belongs to.
#define VH_FIELDS_City_ChangeCityNameRequest(F) \
    F(Int, cityId, "cityId") \
    F(Str, newName, "newName")
class ChangeCityNameRequest : public AppMessage {
    VH_REQUEST(ChangeCityNameRequest, "City", "changeCityName", VH_FIELDS_City_ChangeCityNameRequest)
};

class GetCityFieldRequest : public AppMessage {
    VH_REQUEST(GetCityFieldRequest, "City", "getCityField", VH_FIELDS_City_CityIdRequest)
};

// The tile at x 12, y 34 has wid 34 * 1000 + 12 = 34012. Going back, 34012 % 1000 is x and 34012 /
// 1000 is y, which works only while x stays within 0 to 999.
#define VH_FIELDS_City_WidRequest(F) F(Int, wid, "wid")
class GetFieldDetailRequest : public AppMessage {
    VH_REQUEST(GetFieldDetailRequest, "City", "getFieldDetail", VH_FIELDS_City_WidRequest)
};

// Starting needs the tile and the troop that gathers, in this order. Ending needs the tile alone.
#define VH_FIELDS_City_GatherFieldStartRequest(F) \
    F(Int, wid, "wid") \
    F(Int, troopId, "troopId")
class GatherFieldStartRequest : public AppMessage {
    VH_REQUEST(GatherFieldStartRequest, "City", "gatherFieldStart", VH_FIELDS_City_GatherFieldStartRequest)
};

class GatherFieldEndRequest : public AppMessage {
    VH_REQUEST(GatherFieldEndRequest, "City", "gatherFieldEnd", VH_FIELDS_City_WidRequest)
};

// The field ids travel joined with "," ("" for none).
#define VH_FIELDS_City_WidsRequest(F) F(IntCsv, wids, "wids")
// Takes tiles but no troop ids, unlike the start for a single field. Tiles 34012 and 34013 travel
// as the one string "34012,34013".
class GatherAllFieldsStartRequest : public AppMessage {
    VH_REQUEST(GatherAllFieldsStartRequest, "City", "gatherAllFieldsStart", VH_FIELDS_City_WidsRequest)
};
// Uses the same list as the start, so it names the tiles to end one by one; an empty list names
// none rather than standing for the whole city.
class GatherAllFieldsEndRequest : public AppMessage {
    VH_REQUEST(GatherAllFieldsEndRequest, "City", "gatherAllFieldsEnd", VH_FIELDS_City_WidsRequest)
};

// The one field request that sends the city along with the tile. The city comes first, and swapped
// ints would still compile.
#define VH_FIELDS_City_DiscardFieldRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, wid, "wid")
class DiscardFieldRequest : public AppMessage {
    VH_REQUEST(DiscardFieldRequest, "City", "discardField", VH_FIELDS_City_DiscardFieldRequest)
};

// Sends the same lone cityId as the queries after it. Only the action string makes this the
// command that gives the city up, so take care when copying one of these classes.
class DiscardCityRequest : public AppMessage {
    VH_REQUEST(DiscardCityRequest, "City", "discardCity", VH_FIELDS_City_CityIdRequest)
};
class GetCityProductRequest : public AppMessage {
    VH_REQUEST(GetCityProductRequest, "City", "getCityProduct", VH_FIELDS_City_CityIdRequest)
};
class GetCityListRequest : public AppMessage {
    VH_REQUEST(GetCityListRequest, "City", "getCityList", VH_NO_FIELDS)
};
// The reply brings resources and two clock values but no cityId field, which matters when the
// player changes city between asking and answer.
class SynchCityResourceRequest : public AppMessage {
    VH_REQUEST(SynchCityResourceRequest, "City", "synchCityResource", VH_FIELDS_City_CityIdRequest)
};
// Asks for the pacifying information only; the act itself is PacifyPeopleRequest with its own
// action.
class GetPacifyPeopleInfoRequest : public AppMessage {
    VH_REQUEST(GetPacifyPeopleInfoRequest, "City", "getPacifyPeopleInfo", VH_FIELDS_City_CityIdRequest)
};
class GetLevyInfoRequest : public AppMessage {
    VH_REQUEST(GetLevyInfoRequest, "City", "getLevyInfo", VH_FIELDS_City_CityIdRequest)
};

// One list serves the set request and the get reply, so both use the same keys. A set sends the
// two values together: to change autoGather alone, the caller must pass the current
// autoDiscardField as well, or that one is overwritten with whatever was passed.
#define VH_FIELDS_City_GlobalSetting(F) \
    F(Int, autoDiscardField, "autoDiscardField") \
    F(Int, autoGather, "autoGather")
class SetGlobalSettingRequest : public AppMessage {
    VH_REQUEST(SetGlobalSettingRequest, "City", "setGlobalSetting", VH_FIELDS_City_GlobalSetting)
};
class GetGlobalSettingRequest : public AppMessage {
    VH_REQUEST(GetGlobalSettingRequest, "City", "getGlobalSetting", VH_NO_FIELDS)
};

// This request and the next three send the same cityId and differ in what comes back: soldiers and
// defences, those with the city's resources, the full military picture, or the soldiers alone.
class GetCitySoldierInfoRequest : public AppMessage {
    VH_REQUEST(GetCitySoldierInfoRequest, "City", "getCitySoldierInfo", VH_FIELDS_City_CityIdRequest)
};
class GetCitySoldierAndResInfoRequest : public AppMessage {
    VH_REQUEST(GetCitySoldierAndResInfoRequest, "City", "getCitySoldierAndResInfo", VH_FIELDS_City_CityIdRequest)
};
class GetMilitaryOfCityRequest : public AppMessage {
    VH_REQUEST(GetMilitaryOfCityRequest, "City", "getMilitaryOfCity", VH_FIELDS_City_CityIdRequest)
};
class GetCitySoldierRequest : public AppMessage {
    VH_REQUEST(GetCitySoldierRequest, "City", "getCitySoldier", VH_FIELDS_City_CityIdRequest)
};

// Calling back and kicking back send the same field, so the action string is the only difference
// between the two orders.
#define VH_FIELDS_City_TroopIdRequest(F) F(Int, troopId, "troopId")
class CallBackFieldTroopRequest : public AppMessage {
    VH_REQUEST(CallBackFieldTroopRequest, "City", "callBackFieldTroop", VH_FIELDS_City_TroopIdRequest)
};
class KickBackFieldTroopRequest : public AppMessage {
    VH_REQUEST(KickBackFieldTroopRequest, "City", "kickBackFieldTroop", VH_FIELDS_City_TroopIdRequest)
};

// ---- Responses

class ChangeTaxResponse : public AppMessage {
    // Nothing is decoded beyond the message itself, so its arrival is all a listener learns from
    // its fields.
    VH_RESPONSE(ChangeTaxResponse, "City", "changeTax", VH_NO_FIELDS)
};

// The resources stand under cityResource here and in the pacify reply, but under cityRes in the
// sync reply and in the one for soldiers with resources. Each list must keep the key of its own
// reply.
#define VH_FIELDS_City_LevyResourceResponse(F) \
    F(Int, value, "value") \
    F(Rec<MemCityResource>, cityResource, "cityResource")
class LevyResourceResponse : public AppMessage {
    VH_RESPONSE(LevyResourceResponse, "City", "levyResource", VH_FIELDS_City_LevyResourceResponse)
};

#define VH_FIELDS_City_PacifyPeopleResponse(F) F(Rec<MemCityResource>, cityResource, "cityResource")
class PacifyPeopleResponse : public AppMessage {
    VH_RESPONSE(PacifyPeopleResponse, "City", "pacifyPeople", VH_FIELDS_City_PacifyPeopleResponse)
};

#define VH_FIELDS_City_ChangeCityNameResponse(F) F(Str, newName, "newName")
class ChangeCityNameResponse : public AppMessage {
    VH_RESPONSE(ChangeCityNameResponse, "City", "changeCityName", VH_FIELDS_City_ChangeCityNameResponse)
};

// Each element of "fields" becomes one record; the reply has no cityId field beside the list.
#define VH_FIELDS_City_GetCityFieldResponse(F) F(RecList<MemCityField>, fields, "fields")
class GetCityFieldResponse : public AppMessage {
    VH_RESPONSE(GetCityFieldResponse, "City", "getCityField", VH_FIELDS_City_GetCityFieldResponse)
};

// The gather record exists only when the reply has "gatherInfo".
#define VH_FIELDS_City_GetFieldDetailResponse(F) \
    F(OwnedList<MemReportTroop>, troopInfos, "troopInfos") \
    F(OwnedOpt<MemGatherInfo>, gatherInfo, "gatherInfo")
// Check that gatherInfo exists before reading it. In GatherFieldStartResponse the same key fills a
// record that is part of the message, so no such check is needed there.
class GetFieldDetailResponse : public AppMessage {
    VH_RESPONSE(GetFieldDetailResponse, "City", "getFieldDetail", VH_FIELDS_City_GetFieldDetailResponse)
};

#define VH_FIELDS_City_GatherFieldStartResponse(F) F(Rec<MemGatherInfo>, gatherInfo, "gatherInfo")
class GatherFieldStartResponse : public AppMessage {
    VH_RESPONSE(GatherFieldStartResponse, "City", "gatherFieldStart", VH_FIELDS_City_GatherFieldStartResponse)
};

// The tile id comes back with the yield, so a handler can tell which field was emptied without
// remembering the request. Goods and resources are separate lists of different record types.
#define VH_FIELDS_City_GatherFieldEndResponse(F) \
    F(Int, wid, "wid") \
    F(OwnedList<MemGood>, goodsList, "goodsList") \
    F(OwnedList<MemResourceGood>, resList, "resList") \
    F(Int, exp, "exp")
class GatherFieldEndResponse : public AppMessage {
    VH_RESPONSE(GatherFieldEndResponse, "City", "gatherFieldEnd", VH_FIELDS_City_GatherFieldEndResponse)
};

// A list of gather records where the start for a single field has one. Match records to fields by
// their content, not by the order of the tiles sent.
#define VH_FIELDS_City_GatherAllFieldsStartResponse(F) F(OwnedList<MemGatherInfo>, gatherList, "gatherList")
class GatherAllFieldsStartResponse : public AppMessage {
    VH_RESPONSE(GatherAllFieldsStartResponse, "City", "gatherAllFieldsStart",
                VH_FIELDS_City_GatherAllFieldsStartResponse)
};

// Goods, resources and exp stand beside wids, not under each tile, so these fields give the yield
// of the batch and not of one field. The tiles use the same comma-joined form as in the request.
#define VH_FIELDS_City_GatherAllFieldsEndResponse(F) \
    F(OwnedList<MemGood>, goodsList, "goodsList") \
    F(OwnedList<MemResourceGood>, resList, "resList") \
    F(IntCsv, wids, "wids") \
    F(Int, exp, "exp")
class GatherAllFieldsEndResponse : public AppMessage {
    VH_RESPONSE(GatherAllFieldsEndResponse, "City", "gatherAllFieldsEnd", VH_FIELDS_City_GatherAllFieldsEndResponse)
};

// The key is memWorld although the record is a MemCityField; the member is named after the key,
// not after its type.
#define VH_FIELDS_City_DiscardFieldResponse(F) F(Rec<MemCityField>, memWorld, "memWorld")
class DiscardFieldResponse : public AppMessage {
    VH_RESPONSE(DiscardFieldResponse, "City", "discardField", VH_FIELDS_City_DiscardFieldResponse)
};

#define VH_FIELDS_City_DiscardCityResponse(F) F(Rec<MemCity>, discardCity, "discardCity")
class DiscardCityResponse : public AppMessage {
    VH_RESPONSE(DiscardCityResponse, "City", "discardCity", VH_FIELDS_City_DiscardCityResponse)
};

// The product record exists from construction: zero-filled when the reply lacks it.
#define VH_FIELDS_City_GetCityProductResponse(F) F(Rec<ProductInfo>, productInfo, "productInfo")
// Zeros can mean that the member was missing or that the production is really zero. This list has
// no Has field, as the no-war reply of the Buffer module does, to tell the two apart.
class GetCityProductResponse : public AppMessage {
    VH_RESPONSE(GetCityProductResponse, "City", "getCityProduct", VH_FIELDS_City_GetCityProductResponse)
};

// "citys" is the key as the protocol spells it, so a corrected spelling would no longer find the
// list.
#define VH_FIELDS_City_GetCityListResponse(F) F(OwnedList<MemCityShortInfo>, citys, "citys")
class GetCityListResponse : public AppMessage {
    VH_RESPONSE(GetCityListResponse, "City", "getCityList", VH_FIELDS_City_GetCityListResponse)
};

// The two times are kept as they arrive (seconds of the server clock).
#define VH_FIELDS_City_SynchCityResourceResponse(F) \
    F(Rec<MemCityResource>, cityRes, "cityRes") \
    F(Int64, serverTime, "serverTime") \
    F(Int64, gameTime, "gameTime")
// Both times use Int64 because a count of seconds above 2147483647 does not fit a 32-bit int.
// Narrowing them in a handler would lose that range again.
class SynchCityResourceResponse : public AppMessage {
    VH_RESPONSE(SynchCityResourceResponse, "City", "synchCityResource", VH_FIELDS_City_SynchCityResourceResponse)
};

#define VH_FIELDS_City_GetPacifyPeopleInfoRespons(F) F(Rec<MemPacifyPeopleInfo>, pacifyInfo, "pacifyInfo")
class GetPacifyPeopleInfoRespons : public AppMessage {
    VH_RESPONSE(GetPacifyPeopleInfoRespons, "City", "getPacifyPeopleInfo", VH_FIELDS_City_GetPacifyPeopleInfoRespons)
};

#define VH_FIELDS_City_GetLevyInfoRespons(F) F(Rec<MemLevyInfo>, levyInfo, "levyInfo")
class GetLevyInfoRespons : public AppMessage {
    VH_RESPONSE(GetLevyInfoRespons, "City", "getLevyInfo", VH_FIELDS_City_GetLevyInfoRespons)
};

// The stored values are not sent back. A handler that needs them must keep what it sent or ask
// with GetGlobalSettingRequest.
class SetGlobalSettingRespons : public AppMessage {
    VH_RESPONSE(SetGlobalSettingRespons, "City", "setGlobalSetting", VH_NO_FIELDS)
};
class GetGlobalSettingRespons : public AppMessage {
    VH_RESPONSE(GetGlobalSettingRespons, "City", "getGlobalSetting", VH_FIELDS_City_GlobalSetting)
};

// Used alone by one reply and nested in the lists of two others, so a field added here reaches all
// three.
#define VH_FIELDS_City_SoldiersAndDefences(F) \
    F(RecList<MemSoldierOwned>, soldierList, "soldierList") \
    F(RecList<MemDefenceOwned>, defenceList, "defenceList")
class GetCitySoldierInfoRespons : public AppMessage {
    VH_RESPONSE(GetCitySoldierInfoRespons, "City", "getCitySoldierInfo", VH_FIELDS_City_SoldiersAndDefences)
};

// Passing F on to the nested list puts soldierList and defenceList ahead of cityRes, as if they
// were written out here.
#define VH_FIELDS_City_GetCitySoldierAndResInfoResponse(F) \
    VH_FIELDS_City_SoldiersAndDefences(F) \
    F(Rec<MemCityResource>, cityRes, "cityRes")
class GetCitySoldierAndResInfoResponse : public AppMessage {
    VH_RESPONSE(GetCitySoldierAndResInfoResponse, "City", "getCitySoldierAndResInfo",
                VH_FIELDS_City_GetCitySoldierAndResInfoResponse)
};

// Names that differ only in their ending hold different things: myOutTroopList is a list of
// records, myOutTroops a number. The five numbers are read from keys of their own and not counted
// from the lists, so code that changes a list must not expect its number to follow.
#define VH_FIELDS_City_GetMilitaryOfCityRespons(F) \
    VH_FIELDS_City_SoldiersAndDefences(F) \
    F(RecList<MemOutTroopOwned>, myOutTroopList, "myOutTroopList") \
    F(RecList<MemUnionStayTroop>, unionStayTroopList, "unionStayTroopList") \
    F(RecList<MemSoldierLockTroop>, soldierLockList, "soldierLockList") \
    F(RecList<MemDefenceLockTroop>, defenceLockList, "defenceLockList") \
    F(Int, myOutTroops, "myOutTroops") \
    F(Int, unionStayTroops, "unionStayTroops") \
    F(Int, cityTroops, "cityTroops") \
    F(Int, woundedTroops, "woundedTroops") \
    F(Int, defenceTroops, "defenceTroops")
class GetMilitaryOfCityRespons : public AppMessage {
    VH_RESPONSE(GetMilitaryOfCityRespons, "City", "getMilitaryOfCity", VH_FIELDS_City_GetMilitaryOfCityRespons)
};

// The server spells this list "soliderList".
#define VH_FIELDS_City_GetCitySoldierRespons(F) F(RecList<MemSoldierOwned>, soliderList, "soliderList")
// Its records are the same type as those in soldierList of the other soldier replies, but code
// that reads either member has to use the name that belongs to the reply.
class GetCitySoldierRespons : public AppMessage {
    VH_RESPONSE(GetCitySoldierRespons, "City", "getCitySoldier", VH_FIELDS_City_GetCitySoldierRespons)
};

// Both troop orders answer with one troop record under the same key, so a handler can treat the
// two replies alike.
#define VH_FIELDS_City_TroopReply(F) F(Rec<MemReportTroop>, troop, "troop")
class CallBackFieldTroopResponse : public AppMessage {
    VH_RESPONSE(CallBackFieldTroopResponse, "City", "callBackFieldTroop", VH_FIELDS_City_TroopReply)
};
class KickBackFieldTroopResponse : public AppMessage {
    VH_RESPONSE(KickBackFieldTroopResponse, "City", "kickBackFieldTroop", VH_FIELDS_City_TroopReply)
};

// Has to run on a registry before that registry can build a City reply. Sending requests does not
// depend on it.
void registerMessages(MessageRegistry& registry);

} // namespace City
} // namespace Protocol
