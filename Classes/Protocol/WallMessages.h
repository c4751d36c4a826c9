#pragma once
// The Wall module: reinforcing the wall's defences, finishing at once, stopping a
// reinforcement queue and dissolving defences. No debug files.

#include "Protocol/CatalogueModule.h"

namespace Protocol {
namespace Wall {

// ---- Requests ("did": the defence kind)

#define VH_FIELDS_Wall_DefenceCountRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, did, "did") \
    F(Int, defenceCount, "defenceCount")
class StartReinforceQueueRequest : public AppMessage {
    VH_REQUEST(StartReinforceQueueRequest, "Wall", "startReinforceQueue", VH_FIELDS_Wall_DefenceCountRequest)
};
class ReinforceQueueImmediatelyRequest : public AppMessage {
    VH_REQUEST(ReinforceQueueImmediatelyRequest, "Wall", "reinforceQueueImmediately",
               VH_FIELDS_Wall_DefenceCountRequest)
};
class DissolveDefenceRequest : public AppMessage {
    VH_REQUEST(DissolveDefenceRequest, "Wall", "dissolveDefence", VH_FIELDS_Wall_DefenceCountRequest)
};

#define VH_FIELDS_Wall_StopReinforceQueueRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, qid, "qid")
class StopReinforceQueueRequest : public AppMessage {
    VH_REQUEST(StopReinforceQueueRequest, "Wall", "stopReinforceQueue", VH_FIELDS_Wall_StopReinforceQueueRequest)
};

// ---- Responses: the handler and the dialogs read the kept reply themselves.

#define VH_FIELDS_Wall_KeptReply(F) F(Keep, data, "")

class StartReinforceQueueRespons : public AppMessage {
    VH_RESPONSE(StartReinforceQueueRespons, "Wall", "startReinforceQueue", VH_FIELDS_Wall_KeptReply)
};

#define VH_FIELDS_Wall_ReinforceQueueImmediatelyRespons(F) \
    F(Keep, data, "") \
    F(Int, money, "money") \
    F(Str, defenceName, "defenceName")
class ReinforceQueueImmediatelyRespons : public AppMessage {
    VH_RESPONSE(ReinforceQueueImmediatelyRespons, "Wall", "reinforceQueueImmediately",
                VH_FIELDS_Wall_ReinforceQueueImmediatelyRespons)
};

class DissolveDefenceRespons : public AppMessage {
    VH_RESPONSE(DissolveDefenceRespons, "Wall", "dissolveDefence", VH_FIELDS_Wall_KeptReply)
};

class StopReinforceQueueRespons : public AppMessage {
    VH_RESPONSE(StopReinforceQueueRespons, "Wall", "stopReinforceQueue", VH_FIELDS_Wall_KeptReply)
};

void registerMessages(MessageRegistry& registry);

} // namespace Wall
} // namespace Protocol
