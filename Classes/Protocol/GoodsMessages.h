/*
 * Declares the Goods messages as pairs of request and response joined by the same module and
 * action strings, which often differ from the class names. The usual path is a "get" that lists
 * fitting goods, then a "use" that sends a chosen gid, and a reply with what changed: a queue, a
 * troop, a hero or a city id. Replies of the same shape share one field list, so a change to a
 * list has to suit each class that names it.
 */
#pragma once
// The Goods module: using goods items, single goods and the goods that fit a purpose (queue
// speed-ups, production, hero experience), moving a city and the fire barrel.

#include "Model/GoodsRecords.h"
#include "Model/MemHero.h"
#include "Model/MemTrick.h"
#include "Model/MemTroop.h"
#include "Protocol/CatalogueModule.h"

namespace Protocol {
namespace Goods {

// ---- Requests ("gid": a goods id, the kind of goods item)

#define VH_FIELDS_Goods_UseGoodsRequest(F) \
    F(Int, gid, "gid") \
    F(Int, cityId, "cityId")
class UseGoodsRequest : public AppMessage {
    VH_REQUEST(UseGoodsRequest, "Goods", "useGoods", VH_FIELDS_Goods_UseGoodsRequest)
};

#define VH_FIELDS_Goods_GidRequest(F) F(Int, gid, "gid")
class GetSingleGoodsRequest : public AppMessage {
    VH_REQUEST(GetSingleGoodsRequest, "Goods", "getSingleGoods", VH_FIELDS_Goods_GidRequest)
};

// Several ids travel under the single key "gids", so one request covers them all.
#define VH_FIELDS_Goods_GetGoodsByGidsRequest(F) F(IntCsv, gids, "gids")
class GetGoodsByGidsRequest : public AppMessage {
    VH_REQUEST(GetGoodsByGidsRequest, "Goods", "getGoodsByGids", VH_FIELDS_Goods_GetGoodsByGidsRequest)
};

class GetMojiaGoodsRequest : public AppMessage {
    VH_REQUEST(GetMojiaGoodsRequest, "Goods", "getMojiaGoods", VH_NO_FIELDS)
};

// useType 0 a building queue, 1 a research queue; inner, x, y as the speed-up dialog got them.
#define VH_FIELDS_Goods_UseMojiaGoodsRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, inner, "inner") \
    F(Int, x, "x") \
    F(Int, y, "y") \
    F(Int, useType, "useType") \
    F(Int, gid, "gid")
class UseMojiaGoodsRequest : public AppMessage {
    // Has no queue id: the queue is described by cityId, inner, x, y and useType together, whereas
    // UseTrainerRequest names its queue by qid.
    VH_REQUEST(UseMojiaGoodsRequest, "Goods", "useMojiaGoods", VH_FIELDS_Goods_UseMojiaGoodsRequest)
};

class GetTrainersRequest : public AppMessage {
    // The action says "getXunlianshiGoods"; GetTrainersResponse has to repeat that string, not the
    // class name.
    VH_REQUEST(GetTrainersRequest, "Goods", "getXunlianshiGoods", VH_NO_FIELDS)
};

// useType 0 a soldier draft queue, 1 a defence draft queue.
#define VH_FIELDS_Goods_UseTrainerRequest(F) \
    F(Int, gid, "gid") \
    F(Int, qid, "qid") \
    F(Int, useType, "useType")
class UseTrainerRequest : public AppMessage {
    VH_REQUEST(UseTrainerRequest, "Goods", "useXunlianshi", VH_FIELDS_Goods_UseTrainerRequest)
};

class GetRapidMarchRequest : public AppMessage {
    VH_REQUEST(GetRapidMarchRequest, "Goods", "getJiXingjunGoods", VH_NO_FIELDS)
};

// tid: the troop on the march.
#define VH_FIELDS_Goods_UseRapidMarchRequest(F) \
    F(Int, tid, "tid") \
    F(Int, gid, "gid")
class UseRapidMarchRequest : public AppMessage {
    VH_REQUEST(UseRapidMarchRequest, "Goods", "useJiXingjun", VH_FIELDS_Goods_UseRapidMarchRequest)
};

// speedType: 0 food, 1 wood, 2 rock, 3 iron, 5 gold.
#define VH_FIELDS_Goods_GetProductSpeedGoodsRequest(F) F(Int, speedType, "speedType")
// The numbers skip 4, gold being 5, so they cannot serve as a gapless index into a five-entry
// table.
class GetProductSpeedGoodsRequest : public AppMessage {
    VH_REQUEST(GetProductSpeedGoodsRequest, "Goods", "getProductSpeedGoods",
               VH_FIELDS_Goods_GetProductSpeedGoodsRequest)
};

class GetHeroExpGoodsListRequest : public AppMessage {
    VH_REQUEST(GetHeroExpGoodsListRequest, "Goods", "getHeroExpGoodsList", VH_NO_FIELDS)
};

#define VH_FIELDS_Goods_UseAddHeroExpBookRequest(F) \
    F(Int, hid, "hid") \
    F(Int, gid, "gid")
class UseAddHeroExpBookRequest : public AppMessage {
    VH_REQUEST(UseAddHeroExpBookRequest, "Goods", "useAddHeroExpBook", VH_FIELDS_Goods_UseAddHeroExpBookRequest)
};

// Sends the city as well as the hero, unlike UseAddHeroExpBookRequest, though both get the same
// kind of reply.
#define VH_FIELDS_Goods_UseHeroBufferGoodsRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, hid, "hid") \
    F(Int, gid, "gid")
class UseHeroBufferGoodsRequest : public AppMessage {
    VH_REQUEST(UseHeroBufferGoodsRequest, "Goods", "useHeroBufferGoods", VH_FIELDS_Goods_UseHeroBufferGoodsRequest)
};

// Names only a province, while ChangeCityPositionPointingRequest gives exact coordinates. Either
// way the caller learns the resulting city from targetCid.
#define VH_FIELDS_Goods_ChangeCityPositionRequest(F) F(Int, province, "province")
class ChangeCityPositionRequest : public AppMessage {
    VH_REQUEST(ChangeCityPositionRequest, "Goods", "changeCityPosition", VH_FIELDS_Goods_ChangeCityPositionRequest)
};

#define VH_FIELDS_Goods_ChangeCityPositionPointingRequest(F) \
    F(Int, xpos, "xpos") \
    F(Int, ypos, "ypos")
class ChangeCityPositionPointingRequest : public AppMessage {
    VH_REQUEST(ChangeCityPositionPointingRequest, "Goods", "changeCityPositionPointing",
               VH_FIELDS_Goods_ChangeCityPositionPointingRequest)
};

// Shared by the request and its reply, which returns the building id and nothing else.
#define VH_FIELDS_Goods_BuildingIdFields(F) F(Int, buildingId, "buildingId")
class UseFireBarrelRequest : public AppMessage {
    VH_REQUEST(UseFireBarrelRequest, "Goods", "useFireBarrel", VH_FIELDS_Goods_BuildingIdFields)
};

// ---- Responses

// "value" may be an object, an array or a number: it is held as it came.
#define VH_FIELDS_Goods_UseGoodsResponse(F) \
    F(Int, itemType, "itemType") \
    F(Keep, value, "value") \
    F(Keep, data, "") \
    F(Rec<MemGood>, goods, "goods") \
    F(Str, msg, "msg")
// A handler has to test the JSON type of value before reading into it: looking up a member by name
// in a Json::Value that holds an array or a number is an error in JsonCpp.
class UseGoodsResponse : public AppMessage {
    VH_RESPONSE(UseGoodsResponse, "Goods", "useGoods", VH_FIELDS_Goods_UseGoodsResponse)
};

#define VH_FIELDS_Goods_GoodsReply(F) F(Rec<MemGood>, goods, "goods")
class GetSingleGoodsResponse : public AppMessage {
    VH_RESPONSE(GetSingleGoodsResponse, "Goods", "getSingleGoods", VH_FIELDS_Goods_GoodsReply)
};

// Same key as in VH_FIELDS_Goods_OwnedGoodsReply but another list kind, RecList against OwnedList,
// so moving a class from one list to the other changes the member's type for its handlers.
#define VH_FIELDS_Goods_GoodsByValueReply(F) F(RecList<MemGood>, goodsList, "goodsList")
class GetGoodsByGidsRespons : public AppMessage {
    VH_RESPONSE(GetGoodsByGidsRespons, "Goods", "getGoodsByGids", VH_FIELDS_Goods_GoodsByValueReply)
};

// Five replies use this list. They differ only in class and action, so a handler tells them apart
// by those and not by any field.
#define VH_FIELDS_Goods_OwnedGoodsReply(F) F(OwnedList<MemGood>, goodsList, "goodsList")
class GetMojiaGoodsResponse : public AppMessage {
    VH_RESPONSE(GetMojiaGoodsResponse, "Goods", "getMojiaGoods", VH_FIELDS_Goods_OwnedGoodsReply)
};

// The queue after the speed-up, kept as it came for the handler.
#define VH_FIELDS_Goods_UseQueueGoodsReply(F) \
    F(Int, useType, "useType") \
    F(Keep, queue, "queue") \
    F(Rec<MemGood>, goods, "goods")
class UseMojiaGoodsResponse : public AppMessage {
    VH_RESPONSE(UseMojiaGoodsResponse, "Goods", "useMojiaGoods", VH_FIELDS_Goods_UseQueueGoodsReply)
};

class GetTrainersResponse : public AppMessage {
    VH_RESPONSE(GetTrainersResponse, "Goods", "getXunlianshiGoods", VH_FIELDS_Goods_OwnedGoodsReply)
};
class UseTrainerResponse : public AppMessage {
    // useType has to be read together with the action, as both queue replies share one field list:
    // 0 means a soldier draft queue here and a building queue in UseMojiaGoodsResponse.
    VH_RESPONSE(UseTrainerResponse, "Goods", "useXunlianshi", VH_FIELDS_Goods_UseQueueGoodsReply)
};
class GetRapidMarchResponse : public AppMessage {
    VH_RESPONSE(GetRapidMarchResponse, "Goods", "getJiXingjunGoods", VH_FIELDS_Goods_OwnedGoodsReply)
};

// The sped-up troop, both as a record and as the JSON it came in.
#define VH_FIELDS_Goods_UseRapidMarchResponse(F) \
    F(Rec<MemReportTroop>, troop, "queue") \
    F(Keep, queue, "queue")
// Both members read the key "queue", so a change of that key has to be made in both lines of the
// list.
class UseRapidMarchResponse : public AppMessage {
    VH_RESPONSE(UseRapidMarchResponse, "Goods", "useJiXingjun", VH_FIELDS_Goods_UseRapidMarchResponse)
};

class GetProductSpeedGoodsResponse : public AppMessage {
    VH_RESPONSE(GetProductSpeedGoodsResponse, "Goods", "getProductSpeedGoods", VH_FIELDS_Goods_OwnedGoodsReply)
};
class GetHeroExpGoodsListResponse : public AppMessage {
    // Takes the RecList form of goodsList, unlike the other purpose lists such as
    // GetProductSpeedGoodsResponse.
    VH_RESPONSE(GetHeroExpGoodsListResponse, "Goods", "getHeroExpGoodsList", VH_FIELDS_Goods_GoodsByValueReply)
};

// Both hero replies bring a whole MemHero record, not just the changed value.
#define VH_FIELDS_Goods_HeroReply(F) F(Rec<MemHero>, hero, "hero")
class UseAddHeroExpBookResponse : public AppMessage {
    VH_RESPONSE(UseAddHeroExpBookResponse, "Goods", "useAddHeroExpBook", VH_FIELDS_Goods_HeroReply)
};
class UseHeroBufferGoodsResponse : public AppMessage {
    VH_RESPONSE(UseHeroBufferGoodsResponse, "Goods", "useHeroBufferGoods", VH_FIELDS_Goods_HeroReply)
};

// targetCid: the city's new id.
#define VH_FIELDS_Goods_TargetCidReply(F) F(Int, targetCid, "targetCid")
class ChangeCityPositionResponse : public AppMessage {
    VH_RESPONSE(ChangeCityPositionResponse, "Goods", "changeCityPosition", VH_FIELDS_Goods_TargetCidReply)
};
// Shares its field list with ChangeCityPositionResponse, so one routine can take the new id from
// either.
class ChangeCityPositionPointingResponse : public AppMessage {
    VH_RESPONSE(ChangeCityPositionPointingResponse, "Goods", "changeCityPositionPointing",
                VH_FIELDS_Goods_TargetCidReply)
};

class UseFireBarrelResponse : public AppMessage {
    VH_RESPONSE(UseFireBarrelResponse, "Goods", "useFireBarrel", VH_FIELDS_Goods_BuildingIdFields)
};

// The last three are pushed only; no request asks them.
class GetTuiEnLingGoodsResponse : public AppMessage {
    VH_RESPONSE(GetTuiEnLingGoodsResponse, "Goods", "getTuiEnLingGoods", VH_FIELDS_Goods_OwnedGoodsReply)
};

// userBufer is both the member and the JSON key; renaming the member for C++ code must leave the
// quoted text alone.
#define VH_FIELDS_Goods_UseTuiEnLingGoodsResponse(F) \
    F(Int, nobility, "nobility") \
    F(Rec<MemBuffer>, userBufer, "userBufer") \
    F(Int, gid, "gid")
class UseTuiEnLingGoodsResponse : public AppMessage {
    VH_RESPONSE(UseTuiEnLingGoodsResponse, "Goods", "useTuiEnLing", VH_FIELDS_Goods_UseTuiEnLingGoodsResponse)
};

#define VH_FIELDS_Goods_ChangeUserFlagCharResponse(F) F(Str, newchar, "newchar")
class ChangeUserFlagCharResponse : public AppMessage {
    // The action ends in "Flagchar" with a small c, unlike the class name.
    VH_RESPONSE(ChangeUserFlagCharResponse, "Goods", "changeUserFlagchar", VH_FIELDS_Goods_ChangeUserFlagCharResponse)
};

// Has to run on the registry before it can know any of the responses above, the pushed ones
// included.
void registerMessages(MessageRegistry& registry);

} // namespace Goods
} // namespace Protocol
