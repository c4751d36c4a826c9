/*
 * Asks for buffers by owner (player, city or hero), or for one buffer by its type, and decodes the
 * answers into records. The plain queries bring back a list, the by-type queries a single record.
 * No reply has the asked city, hero or type as a field of its own, so a handler that needs them
 * has to get them from the request or from the records.
 */
#pragma once
// Buffers (timed bonuses) of the player, of a city and of a hero, and the no-war protection.
// "nowTime" is the server's clock against which the buffers' times are read.

#include "Model/GoodsRecords.h"
#include "Model/MemHero.h"
#include "Model/MemTrick.h"
#include "Protocol/CatalogueModule.h"

namespace Protocol {
namespace Buffer {

// Requests

class GetUserBufferRequest : public AppMessage {
    // No id is sent, so nothing in the message's fields says whose buffers are meant.
    VH_REQUEST(GetUserBufferRequest, "Buffer", "getUserBuffer", VH_NO_FIELDS)
};

#define VH_FIELDS_Buffer_GetCityBufferRequest(F) F(Int, cityId, "cityId")
class GetCityBufferRequest : public AppMessage {
    VH_REQUEST(GetCityBufferRequest, "Buffer", "getCityBuffer", VH_FIELDS_Buffer_GetCityBufferRequest)
};

#define VH_FIELDS_Buffer_GetHeroBufferRequest(F) F(Int, hid, "hid")
class GetHeroBufferRequest : public AppMessage {
    VH_REQUEST(GetHeroBufferRequest, "Buffer", "getHeroBuffer", VH_FIELDS_Buffer_GetHeroBufferRequest)
};

#define VH_FIELDS_Buffer_GetUserBufferByTypeRequest(F) F(Int, bufType, "bufType")
class GetUserBufferByTypeRequest : public AppMessage {
    VH_REQUEST(GetUserBufferByTypeRequest, "Buffer", "getUserBufferByType",
               VH_FIELDS_Buffer_GetUserBufferByTypeRequest)
};

// The type travels as bufferType here but as bufType in the player's request. The two keys are not
// interchangeable, and the city comes first in the constructor.
#define VH_FIELDS_Buffer_GetCityBufferByTypeRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, bufferType, "bufferType")
class GetCityBufferByTypeRequest : public AppMessage {
    VH_REQUEST(GetCityBufferByTypeRequest, "Buffer", "getCityBufferByType",
               VH_FIELDS_Buffer_GetCityBufferByTypeRequest)
};

class GetMianzhanpaiBufferRequest : public AppMessage {
    VH_REQUEST(GetMianzhanpaiBufferRequest, "Buffer", "getMianzhanpaiBuffer", VH_NO_FIELDS)
};

// Responses

#define VH_FIELDS_Buffer_GetUserBufferResponse(F) \
    F(OwnedList<MemBuffer>, bufferList, "bufferList") \
    F(Int64, nowTime, "nowTime") \
    F(OwnedList<MemGood>, goodsList, "goodsList")
// The only buffer reply that also brings goods; the city and hero replies have no goodsList.
class GetUserBufferResponse : public AppMessage {
    VH_RESPONSE(GetUserBufferResponse, "Buffer", "getUserBuffer", VH_FIELDS_Buffer_GetUserBufferResponse)
};

#define VH_FIELDS_Buffer_GetCityBufferRespons(F) \
    F(OwnedList<MemBuffer>, bufferList, "bufferList") \
    F(Int64, nowTime, "nowTime")
class GetCityBufferRespons : public AppMessage {
    VH_RESPONSE(GetCityBufferRespons, "Buffer", "getCityBuffer", VH_FIELDS_Buffer_GetCityBufferRespons)
};

#define VH_FIELDS_Buffer_GetHeroBufferResponse(F) \
    F(OwnedList<MemBuffer>, bufferList, "bufferList") \
    F(Int64, nowTime, "nowTime") \
    F(Rec<MemHeroOtherInfo>, heroOtherInfo, "heroOtherInfo")
class GetHeroBufferResponse : public AppMessage {
    VH_RESPONSE(GetHeroBufferResponse, "Buffer", "getHeroBuffer", VH_FIELDS_Buffer_GetHeroBufferResponse)
};

// Unlike the city reply for one type, this one has no nowTime, so it supplies no server clock to
// read the buffer's times against.
#define VH_FIELDS_Buffer_GetUserBufferByTypeResponse(F) F(Rec<MemBuffer>, buffer, "buffer")
class GetUserBufferByTypeResponse : public AppMessage {
    VH_RESPONSE(GetUserBufferByTypeResponse, "Buffer", "getUserBufferByType",
                VH_FIELDS_Buffer_GetUserBufferByTypeResponse)
};

// The record's key is cityBuffer, not buffer as in the player's reply.
#define VH_FIELDS_Buffer_GetCityBufferByTypeResponse(F) \
    F(Rec<MemBuffer>, cityBuffer, "cityBuffer") \
    F(Int64, nowTime, "nowTime")
class GetCityBufferByTypeResponse : public AppMessage {
    VH_RESPONSE(GetCityBufferByTypeResponse, "Buffer", "getCityBufferByType",
                VH_FIELDS_Buffer_GetCityBufferByTypeResponse)
};

// Each record is read only when its member is there; otherwise it stays empty and its flag false.
#define VH_FIELDS_Buffer_GetMianzhanpaiBufferResponse(F) \
    F(Rec<MemBuffer>, mianzhanBuffer, "mianzhanBuffer") \
    F(Has, hasMianzhanBuffer, "mianzhanBuffer") \
    F(Rec<MemBuffer>, cdBuffer, "cdBuffer") \
    F(Has, hasCdBuffer, "cdBuffer")
// Two fields read each key: one takes the record, the other notes that it was there. A reply with
// only cdBuffer gives hasCdBuffer true and hasMianzhanBuffer false, with mianzhanBuffer left
// empty.
class GetMianzhanpaiBufferResponse : public AppMessage {
    VH_RESPONSE(GetMianzhanpaiBufferResponse, "Buffer", "getMianzhanpaiBuffer",
                VH_FIELDS_Buffer_GetMianzhanpaiBufferResponse)
};

void registerMessages(MessageRegistry& registry);

} // namespace Buffer
} // namespace Protocol
