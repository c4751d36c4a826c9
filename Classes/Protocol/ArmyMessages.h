/*
 * Pairs each barracks command with its reply by giving both the same module and action strings.
 * Values enter a request through its constructor in list order. On the way back each reply keeps
 * its data whole, and only the draft-at-once reply also decodes single members from it.
 */
#pragma once
// The Army module: drafting soldiers in the barracks, finishing a draft at once, stopping a
// draft queue and dissolving soldiers.

#include "Protocol/CatalogueModule.h"

namespace Protocol {
namespace Army {

// ---- Requests ("x", "y": the barracks' place in the city)

#define VH_FIELDS_Army_SoldierCountRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, x, "x") \
    F(Int, y, "y") \
    F(Int, sid, "sid") \
    F(Int, soldierCount, "soldierCount")
// Five ints in a row: cityId, x, y, sid, soldierCount. A call that swaps two of them still
// compiles and sends the wrong order.
class StartDraftQueueRequest : public AppMessage {
    VH_REQUEST(StartDraftQueueRequest, "Army", "startDraftQueue", VH_FIELDS_Army_SoldierCountRequest)
};
class DraftQueueImmediatelyRequest : public AppMessage {
    VH_REQUEST(DraftQueueImmediatelyRequest, "Army", "draftQueueImmediately", VH_FIELDS_Army_SoldierCountRequest)
};
class DissolveSoldierRequest : public AppMessage {
    VH_REQUEST(DissolveSoldierRequest, "Army", "dissolveSoldier", VH_FIELDS_Army_SoldierCountRequest)
};

// Stopping names a queue by qid, where the other three requests name a soldier by sid and a count.
#define VH_FIELDS_Army_StopDraftQueueRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, x, "x") \
    F(Int, y, "y") \
    F(Int, qid, "qid")
class StopDraftQueueRequest : public AppMessage {
    VH_REQUEST(StopDraftQueueRequest, "Army", "stopDraftQueue", VH_FIELDS_Army_StopDraftQueueRequest)
};

// ---- Responses: the handler and the dialogs read the kept reply themselves.

#define VH_FIELDS_Army_KeptReply(F) F(Keep, data, "")

class StartDraftQueueRespons : public AppMessage {
    VH_RESPONSE(StartDraftQueueRespons, "Army", "startDraftQueue", VH_FIELDS_Army_KeptReply)
    void dumpHook() { DebugDump::write("StartDraftQueueRespons.txt", data); }
};

// The two members are decoded beside the kept reply, so a reader can take them without searching
// data.
#define VH_FIELDS_Army_DraftQueueImmediatelyRespons(F) \
    F(Keep, data, "") \
    F(Int, money, "money") \
    F(Str, soldierName, "soldierName")
class DraftQueueImmediatelyRespons : public AppMessage {
    VH_RESPONSE(DraftQueueImmediatelyRespons, "Army", "draftQueueImmediately",
                VH_FIELDS_Army_DraftQueueImmediatelyRespons)
    void dumpHook() { DebugDump::write("DraftQueueImmediatelyRespons.txt", data); }
};

class DissolveSoldierRespons : public AppMessage {
    VH_RESPONSE(DissolveSoldierRespons, "Army", "dissolveSoldier", VH_FIELDS_Army_KeptReply)
    void dumpHook() { DebugDump::write("DissolveSoldierRespons.txt", data); }
};

class StopDraftQueueRespons : public AppMessage {
    VH_RESPONSE(StopDraftQueueRespons, "Army", "stopDraftQueue", VH_FIELDS_Army_KeptReply)
    void dumpHook() { DebugDump::write("StopDraftQueueRespons.txt", data); }
};

// Other module namespaces declare a function of the same name, so a caller outside must qualify
// this one.
void registerMessages(MessageRegistry& registry);

} // namespace Army
} // namespace Protocol
