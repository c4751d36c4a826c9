#pragma once
// The Trick module: the tricks a hero can cast, and casting one.

#include "Model/MemTrick.h"
#include "Protocol/CatalogueModule.h"

namespace Protocol {
namespace Trick {

// ---- Requests

class GetTrickListRequest : public AppMessage {
    VH_REQUEST(GetTrickListRequest, "Trick", "getTrickList", VH_NO_FIELDS)
};

// trickTarget: the troop id when the dialog is open for a troop, otherwise the city id.
#define VH_FIELDS_Trick_UseTrickRequest(F) \
    F(Int, hid, "hid") \
    F(Int, trickId, "trickId") \
    F(Int, trickTarget, "trickTarget")
class UseTrickRequest : public AppMessage {
    VH_REQUEST(UseTrickRequest, "Trick", "useTrick", VH_FIELDS_Trick_UseTrickRequest)
};

// ---- Responses

#define VH_FIELDS_Trick_GetTrickListRespons(F) \
    F(RecList<MemTrickInfo>, trickList, "trickList") \
    F(Rec<MemTrickPointInfo>, trickPoint, "trickPoint")
class GetTrickListRespons : public AppMessage {
    VH_RESPONSE(GetTrickListRespons, "Trick", "getTrickList", VH_FIELDS_Trick_GetTrickListRespons)
};

class UseTrickRespons : public AppMessage {
    VH_RESPONSE(UseTrickRespons, "Trick", "useTrick", VH_NO_FIELDS)
};

void registerMessages(MessageRegistry& registry);

} // namespace Trick
} // namespace Protocol
