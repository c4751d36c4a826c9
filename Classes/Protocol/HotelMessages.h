/*
 * Declares the requests and replies exchanged under the "Hotel" type. A field-list macro names the
 * fields with their kinds and JSON keys, and the VH_REQUEST or VH_RESPONSE line in a class joins
 * that list to a type and an action. A request and its reply carry the same action text, such as
 * "getRumor", so the two must be changed together. Several requests share one list, and an edit to
 * it reaches all of them. GetRumorRespons adds a sorting step after decoding, and registerMessages
 * hands the reply classes to the registry.
 */
#pragma once
// The Hotel module: recruiting heroes, the paid refresh of the recruitable heroes, the star
// hero, and the rumours that point to heroes elsewhere in the world.

#include "Model/MemHero.h"
#include "Model/MemHotelHero.h"
#include "Model/MemUser.h"
#include "Protocol/CatalogueModule.h"

namespace Protocol {
namespace Hotel {

// ---- Requests

#define VH_FIELDS_Hotel_CityIdRequest(F) F(Int, cityId, "cityId")
// Shared by recruitHero and recruitStarHero, so a field added here goes out with both. The two ids
// are both Int, and swapping them raises no type error.
#define VH_FIELDS_Hotel_CityHeroRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, heroId, "heroId")

class RecruitHeroRequest : public AppMessage {
    VH_REQUEST(RecruitHeroRequest, "Hotel", "recruitHero", VH_FIELDS_Hotel_CityHeroRequest)
};
// Sends the same city-only list as getStarHero and getRumorList; the action text is what separates
// the three.
class ResetRecruitHeroRequest : public AppMessage {
    VH_REQUEST(ResetRecruitHeroRequest, "Hotel", "resetRecruitHero", VH_FIELDS_Hotel_CityIdRequest)
};
class GetStarHeroRequest : public AppMessage {
    VH_REQUEST(GetStarHeroRequest, "Hotel", "getStarHero", VH_FIELDS_Hotel_CityIdRequest)
};
class RecruitStarHeroRequest : public AppMessage {
    VH_REQUEST(RecruitStarHeroRequest, "Hotel", "recruitStarHero", VH_FIELDS_Hotel_CityHeroRequest)
};
class GetRumorListRequest : public AppMessage {
    VH_REQUEST(GetRumorListRequest, "Hotel", "getRumorList", VH_FIELDS_Hotel_CityIdRequest)
};

// No city goes out here, unlike the list request before it and the detail request after it.
#define VH_FIELDS_Hotel_GetRumorRequest(F) F(Int, rumorId, "rumorId")
class GetRumorRequest : public AppMessage {
    VH_REQUEST(GetRumorRequest, "Hotel", "getRumor", VH_FIELDS_Hotel_GetRumorRequest)
};

// The city comes first, as the rumour tab passes it.
#define VH_FIELDS_Hotel_AskDetailRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, rumorId, "rumorId")
class AskDetailRequest : public AppMessage {
    VH_REQUEST(AskDetailRequest, "Hotel", "askDetail", VH_FIELDS_Hotel_AskDetailRequest)
};

// ---- Responses

// The new hero is always there, zero-filled when the reply has none.
#define VH_FIELDS_Hotel_RecruitHeroResponse(F) \
    F(Int64, freshLastTime, "freshLastTime") \
    F(Int64, freshUnitTime, "freshUnitTime") \
    F(Rec<MemHero>, newHero, "newHero") \
    F(OwnedList<MemHotelHero>, recruitHeros, "recruitHeros")
class RecruitHeroResponse : public AppMessage {
    VH_RESPONSE(RecruitHeroResponse, "Hotel", "recruitHero", VH_FIELDS_Hotel_RecruitHeroResponse)
};

// The recruitHero reply without its newHero: a refresh replaces the offered heroes but recruits
// nobody.
#define VH_FIELDS_Hotel_ResetRecruitHeroResponse(F) \
    F(Int64, freshLastTime, "freshLastTime") \
    F(Int64, freshUnitTime, "freshUnitTime") \
    F(OwnedList<MemHotelHero>, recruitHeros, "recruitHeros")
class ResetRecruitHeroResponse : public AppMessage {
    VH_RESPONSE(ResetRecruitHeroResponse, "Hotel", "resetRecruitHero", VH_FIELDS_Hotel_ResetRecruitHeroResponse)
};

// freshTime is a 32-bit Int here, whereas the ordinary recruit replies carry two Int64 times; the
// fields are not interchangeable.
#define VH_FIELDS_Hotel_GetStarHeroRespons(F) \
    F(Int, freshTime, "freshTime") \
    F(Rec<MemHotelStarHero>, hero, "hero")
class GetStarHeroRespons : public AppMessage {
    VH_RESPONSE(GetStarHeroRespons, "Hotel", "getStarHero", VH_FIELDS_Hotel_GetStarHeroRespons)
};

// Two hero records of different types come back: newHero is a MemHero, while hero is the same
// MemHotelStarHero record that getStarHero returns.
#define VH_FIELDS_Hotel_RecruitStarHeroRespons(F) \
    F(Rec<MemHero>, newHero, "newHero") \
    F(Rec<MemUser>, user, "user") \
    F(Rec<MemHotelStarHero>, hero, "hero") \
    F(Int, freshTime, "freshTime")
class RecruitStarHeroRespons : public AppMessage {
    VH_RESPONSE(RecruitStarHeroRespons, "Hotel", "recruitStarHero", VH_FIELDS_Hotel_RecruitStarHeroRespons)
};

#define VH_FIELDS_Hotel_GetRumorListRespons(F) \
    F(Int, freshTime, "freshTime") \
    F(RecList<MemRumorHeroInfo>, rumors, "rumors")
class GetRumorListRespons : public AppMessage {
    VH_RESPONSE(GetRumorListRespons, "Hotel", "getRumorList", VH_FIELDS_Hotel_GetRumorListRespons)
};

#define VH_FIELDS_Hotel_GetRumorRespons(F) \
    F(Int, hasDetailInfo, "hasDetailInfo") \
    F(Float, info, "info") \
    F(StrArray, paramList, "paramList") \
    F(Rec<MemRumorHeroInfo>, rumor, "rumor") \
    F(Rec<MemRumorTargetInfo>, rumorTarget, "rumorTarget") \
    F(RecList<MemAskTimeInfo>, askTimeList, "askTimeList")
// The sort works on the decoded askTimeList and not on the raw reply, so it has to run after the
// field list has been read.
class GetRumorRespons : public AppMessage {
    VH_RESPONSE(GetRumorRespons, "Hotel", "getRumor", VH_FIELDS_Hotel_GetRumorRespons)
    // Latest enquiry first; equal times keep the reply's order.
    bool afterDecode(const Json::Value& reply);
};

// Brings one askTime record where getRumor brings a list, so this reply needs no sorting step.
#define VH_FIELDS_Hotel_AskDetailRespons(F) \
    F(Rec<MemAskTimeInfo>, askTime, "askTime") \
    F(Int, hasDetailInfo, "hasDetailInfo") \
    F(Int, heroInCid, "heroInCid") \
    F(Str, heroUserName, "heroUserName") \
    F(Str, report, "report") \
    F(Rec<MemRumorHeroInfo>, rumor, "rumor") \
    F(Rec<MemRumorTargetInfo>, rumorTarget, "rumorTarget") \
    F(Rec<MemUser>, user, "user")
class AskDetailRespons : public AppMessage {
    VH_RESPONSE(AskDetailRespons, "Hotel", "askDetail", VH_FIELDS_Hotel_AskDetailRespons)
};

// Takes reply classes; the requests above are not registered.
void registerMessages(MessageRegistry& registry);

} // namespace Hotel
} // namespace Protocol
