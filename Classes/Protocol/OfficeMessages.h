/*
 * Declares the hero messages exchanged with the server, with separate classes for requests and
 * responses. A request and its response belong together through the module text "Office" and an
 * identical action text, not through their class names. Each class passes a field list to
 * VH_REQUEST or VH_RESPONSE, where an F entry gives the kind, the member and the key in the
 * message. Messages with the same payload share one list, so editing a shared list changes all its
 * users. Summoning and calling back take two steps: a "try" message fetches the condition, then a
 * "sure" message returns the hero.
 */
#pragma once
// The Office module: the player's own heroes: details and lists, attribute points, largess,
// dismissing, releasing, summoning and calling back, and appointing a city chief.

#include "Model/MemHero.h"
#include "Model/MemSummonHeroCondition.h"
#include "Protocol/CatalogueModule.h"

namespace Protocol {
namespace Office {

// ---- Requests ("hid": a hero of the player)

#define VH_FIELDS_Office_HidRequest(F) F(Int, hid, "hid")
// Used by the list request alone, which asks for a city's heroes and so has no hid.
#define VH_FIELDS_Office_CityIdRequest(F) F(Int, cityId, "cityId")
// Shared by eight requests that name both a city and a hero. Keep the backslash on each line but
// the last, and put no line comment inside: the continuation would pull the following fields into
// the comment.
#define VH_FIELDS_Office_CityHidRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, hid, "hid")

class GetHeroDetailRequest : public AppMessage {
    VH_REQUEST(GetHeroDetailRequest, "Office", "getHeroDetail", VH_FIELDS_Office_HidRequest)
};
// The action text must stay the same as in GetHeroListWithLargessRespons; the class names play no
// part in the pairing.
class GetHeroListWithLargessResquest : public AppMessage {
    VH_REQUEST(GetHeroListWithLargessResquest, "Office", "getHeroListWithLargessTime", VH_FIELDS_Office_CityIdRequest)
};

// The three attributes travel in one message, so a single request covers them all, and an
// attribute that is not raised still has its field.
#define VH_FIELDS_Office_AddHeroPointRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, hid, "hid") \
    F(Int, affairs, "affairs") \
    F(Int, bravery, "bravery") \
    F(Int, wisdom, "wisdom")
class AddHeroPointRequest : public AppMessage {
    VH_REQUEST(AddHeroPointRequest, "Office", "addHeroPoint", VH_FIELDS_Office_AddHeroPointRequest)
};

// Names only the city and the hero, with no attribute: a single attribute cannot be chosen for
// clearing.
class ClearHeroPointRequest : public AppMessage {
    VH_REQUEST(ClearHeroPointRequest, "Office", "clearHeroPoint", VH_FIELDS_Office_CityHidRequest)
};
class GetLargessInfoRequest : public AppMessage {
    VH_REQUEST(GetLargessInfoRequest, "Office", "getLargessInfo", VH_FIELDS_Office_CityHidRequest)
};
// Same fields as GetLargessInfoRequest but another action; its reply has the item list without the
// last largess time.
class GetHeroBufferGoodsRequest : public AppMessage {
    VH_REQUEST(GetHeroBufferGoodsRequest, "Office", "getHeroBufferGoods", VH_FIELDS_Office_CityHidRequest)
};

// typeIndex: the "index" of the chosen largess item.
#define VH_FIELDS_Office_LargessHeroRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, hid, "hid") \
    F(Int, typeIndex, "typeIndex")
class LargessHeroRequest : public AppMessage {
    VH_REQUEST(LargessHeroRequest, "Office", "largessHero", VH_FIELDS_Office_LargessHeroRequest)
};

class DismissHeroRequest : public AppMessage {
    VH_REQUEST(DismissHeroRequest, "Office", "dismissHero", VH_FIELDS_Office_CityHidRequest)
};
class ReleaseHeroRequest : public AppMessage {
    VH_REQUEST(ReleaseHeroRequest, "Office", "releaseHero", VH_FIELDS_Office_CityHidRequest)
};
// First step of summoning. It needs only the hero, while SureSummonHeroRequest also names the
// city.
class TrySummonHeroRequest : public AppMessage {
    VH_REQUEST(TrySummonHeroRequest, "Office", "trySummonHero", VH_FIELDS_Office_HidRequest)
};
class SureSummonHeroRequest : public AppMessage {
    VH_REQUEST(SureSummonHeroRequest, "Office", "sureSummonHero", VH_FIELDS_Office_CityHidRequest)
};
// Starts the call-back sequence: this list supplies the heroes, TryCallbackHeroRequest asks the
// condition for one hid, and SureCallbackHeroRequest adds the city.
class GetCallbackHeroListRequest : public AppMessage {
    VH_REQUEST(GetCallbackHeroListRequest, "Office", "getCallbackHeroList", VH_NO_FIELDS)
};
class TryCallbackHeroRequest : public AppMessage {
    VH_REQUEST(TryCallbackHeroRequest, "Office", "tryCallbackHero", VH_FIELDS_Office_HidRequest)
};
class SureCallbackHeroRequest : public AppMessage {
    VH_REQUEST(SureCallbackHeroRequest, "Office", "sureCallbackHero", VH_FIELDS_Office_CityHidRequest)
};
class SetCityChiefRequest : public AppMessage {
    VH_REQUEST(SetCityChiefRequest, "Office", "setCityChief", VH_FIELDS_Office_CityHidRequest)
};

// ---- Responses

// One hero; always there, zero-filled when the reply has none.
#define VH_FIELDS_Office_HeroReply(F) F(Rec<MemHero>, hero, "hero")

// Because the record is present even without a "hero" key, code that uses it cannot detect a
// missing hero by testing for null.
class GetHeroDetailResponse : public AppMessage {
    VH_RESPONSE(GetHeroDetailResponse, "Office", "getHeroDetail", VH_FIELDS_Office_HeroReply)
};

// Two separate arrays of the reply. Nothing here ties their lengths, so check both sizes before
// pairing a hero with a time by index.
#define VH_FIELDS_Office_GetHeroListWithLargessRespons(F) \
    F(OwnedList<MemHero>, heroList, "heroList") \
    F(IntArray, largessTimeList, "largessTimeList")
class GetHeroListWithLargessRespons : public AppMessage {
    VH_RESPONSE(GetHeroListWithLargessRespons, "Office", "getHeroListWithLargessTime",
                VH_FIELDS_Office_GetHeroListWithLargessRespons)
};

class AddHeroPointResponse : public AppMessage {
    VH_RESPONSE(AddHeroPointResponse, "Office", "addHeroPoint", VH_FIELDS_Office_HeroReply)
};
class ClearHeroPointResponse : public AppMessage {
    VH_RESPONSE(ClearHeroPointResponse, "Office", "clearHeroPoint", VH_FIELDS_Office_HeroReply)
};
// Pushed only; no request asks it.
class ChangeHeroNameResponse : public AppMessage {
    VH_RESPONSE(ChangeHeroNameResponse, "Office", "changeHeroName", VH_FIELDS_Office_HeroReply)
};

// The time is Int64, like largessTime in LargessHeroResponse, so keep it in a 64-bit variable when
// the two are compared or copied.
#define VH_FIELDS_Office_GetLargessInfoResponse(F) \
    F(Int64, lastLargessTime, "lastLargessTime") \
    F(OwnedList<MemLargessInfo>, infoList, "infoList")
class GetLargessInfoResponse : public AppMessage {
    VH_RESPONSE(GetLargessInfoResponse, "Office", "getLargessInfo", VH_FIELDS_Office_GetLargessInfoResponse)
};

#define VH_FIELDS_Office_GetHeroBufferGoodsResponse(F) F(OwnedList<MemLargessInfo>, infoList, "infoList")
class GetHeroBufferGoodsResponse : public AppMessage {
    VH_RESPONSE(GetHeroBufferGoodsResponse, "Office", "getHeroBufferGoods", VH_FIELDS_Office_GetHeroBufferGoodsResponse)
};

// Returns the hero together with the new time, so the caller can update both from one reply
// without asking getLargessInfo again.
#define VH_FIELDS_Office_LargessHeroResponse(F) \
    F(Rec<MemHero>, hero, "hero") \
    F(Int64, largessTime, "largessTime")
class LargessHeroResponse : public AppMessage {
    VH_RESPONSE(LargessHeroResponse, "Office", "largessHero", VH_FIELDS_Office_LargessHeroResponse)
};

class DismissHeroResponse : public AppMessage {
    VH_RESPONSE(DismissHeroResponse, "Office", "dismissHero", VH_FIELDS_Office_HeroReply)
};
class ReleaseHeroResponse : public AppMessage {
    VH_RESPONSE(ReleaseHeroResponse, "Office", "releaseHero", VH_FIELDS_Office_HeroReply)
};
// What summoning (or calling back) the hero needs, and the hero's escape cool-down.
#define VH_FIELDS_Office_SummonConditionReply(F) \
    F(Rec<MemSummonHeroCondition>, condition, "condition") \
    F(Int, escapeCdTime, "escapeCdTime")
// Carries no hero id, so the caller has to remember which hid it asked about before sending the
// second step.
class TrySummonHeroResponse : public AppMessage {
    VH_RESPONSE(TrySummonHeroResponse, "Office", "trySummonHero", VH_FIELDS_Office_SummonConditionReply)
};

class SureSummonHeroResponse : public AppMessage {
    VH_RESPONSE(SureSummonHeroResponse, "Office", "sureSummonHero", VH_FIELDS_Office_HeroReply)
};

// The key is "callbackHeroList", not the "heroList" of the city's list, so the two field lists
// cannot be merged.
#define VH_FIELDS_Office_GetCallbackHeroListResponse(F) F(OwnedList<MemHero>, callbackHeroList, "callbackHeroList")
class GetCallbackHeroListResponse : public AppMessage {
    VH_RESPONSE(GetCallbackHeroListResponse, "Office", "getCallbackHeroList",
                VH_FIELDS_Office_GetCallbackHeroListResponse)
};

class TryCallbackHeroResponse : public AppMessage {
    VH_RESPONSE(TryCallbackHeroResponse, "Office", "tryCallbackHero", VH_FIELDS_Office_SummonConditionReply)
};

class SureCallbackHeroResponse : public AppMessage {
    VH_RESPONSE(SureCallbackHeroResponse, "Office", "sureCallbackHero", VH_FIELDS_Office_HeroReply)
};

// The new chief only when the reply names one; otherwise null.
#define VH_FIELDS_Office_SetCityChiefResponse(F) F(OwnedOpt<MemHero>, hero, "hero")
// Here hero may be null and must be tested before use, unlike the hero of the other Office
// replies.
class SetCityChiefResponse : public AppMessage {
    VH_RESPONSE(SetCityChiefResponse, "Office", "setCityChief", VH_FIELDS_Office_SetCityChiefResponse)
};

// ProtocolModules.cpp repeats this declaration instead of including the header, so a change of
// signature must be made there too.
void registerMessages(MessageRegistry& registry);

} // namespace Office
} // namespace Protocol
