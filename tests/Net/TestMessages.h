/*
 * Builds a small set of messages and one registry of the responses among them. A TM_FIELDS list
 * names a message's members as F(kind, member, key), and the VH_ macro in the class or struct body
 * takes that list, so a field is added or renamed in the list. Two classes write encode and decode
 * by hand instead, so that they can fail in a chosen way. The registry also takes the protocol's
 * error response and leaves the requests out.
 */
#pragma once
// A few messages declared with the field lists, standing in for the catalogue in the tests
// of the envelope, the factory and the dispatch.

#include "Net/MessageFields.h"
#include "Net/MessageRegistry.h"
#include "Protocol/ProtocolModules.h"

#include <algorithm>
#include <stdexcept>

namespace testmsg {

#define TM_FIELDS_Item(F) \
    F(Int, id, "id") \
    F(Str, name, "name") \
    F(Int64, time, "time")
struct Item {
    VH_RECORD(Item, TM_FIELDS_Item)
};

#define TM_FIELDS_CityInfoRequest(F) F(Int, cityId, "cityId")
class CityInfoRequest : public AppMessage {
    VH_REQUEST(CityInfoRequest, "User", "getCityInfo", TM_FIELDS_CityInfoRequest)
};

// Deliberately expands to nothing: the macro in the class below still needs a list to apply, even
// for a message without fields.
#define TM_FIELDS_EmptyRequest(F)
class EmptyRequest : public AppMessage {
    VH_REQUEST(EmptyRequest, "User", "getAllTroopQueue", TM_FIELDS_EmptyRequest)
};

#define TM_FIELDS_LoginRequest(F) \
    F(Str, passport, "passport") \
    F(Str, password, "password") \
    F(Str, locale, "locale") \
    F(Int, version, "version")
class LoginRequest : public AppMessage {
    VH_REQUEST(LoginRequest, "User", "doLogin", TM_FIELDS_LoginRequest)
};

// Puts one field of several kinds side by side. The key, not the member name, is what the JSON
// carries, so "takeResouces" has to be spelled the same way in a test's expected text.
#define TM_FIELDS_MixedRequest(F) \
    F(IntCsv, ids, "ids") \
    F(IntMapCsv, takes, "takeResouces") \
    F(Real, gold, "gold") \
    F(Bool, urgent, "urgent") \
    F(Int64, at, "at") \
    F(Str, note, "note") \
    F(RecList<Item>, items, "items")
class MixedRequest : public AppMessage {
    VH_REQUEST(MixedRequest, "Market", "mixed", TM_FIELDS_MixedRequest)
};

// Refuses to encode, as a message with a missing required part would.
class RefusingRequest : public AppMessage {
public:
    RefusingRequest() : AppMessage("Test", "refuse") {}
    bool encode(Json::Value&) override { return false; }
    bool decode(Json::Value&) override { return true; }
    void dump() override {}
};

#define TM_FIELDS_CityInfoResponse(F) \
    F(Int, cityId, "cityId") \
    F(Keep, data, "")
class CityInfoResponse : public AppMessage {
    VH_RESPONSE(CityInfoResponse, "User", "getCityInfo", TM_FIELDS_CityInfoResponse)
};

// Two fields share the key "extra": one holds the record itself, the other has the kind Has.
#define TM_FIELDS_ItemsResponse(F) \
    F(RecList<Item>, items, "items") \
    F(OwnedList<Item>, owned, "ownedItems") \
    F(OwnedOpt<Item>, extra, "extra") \
    F(Has, hasExtra, "extra") \
    F(Rec<Item>, top, "") \
    F(Int64, endTime, "endTime") \
    F(IntCsv, troopIds, "troopIds") \
    F(Keep, queue, "queue") \
    F(Bool, needTry, "needTry") \
    F(Float, rate, "rate")
class ItemsResponse : public AppMessage {
    VH_RESPONSE(ItemsResponse, "Test", "items", TM_FIELDS_ItemsResponse)

    int dumps = 0;

    // The irregular steps: a default that depends on a key's absence, and a sort.
    bool afterDecode(const Json::Value& reply)
    {
        // Testing for the key keeps an explicit 0 apart from a missing endTime: the first stays 0,
        // the second becomes -1.
        if (!JsonRead::has(reply, "endTime"))
            endTime = -1;
        // Highest id first. std::sort is not stable, so items with equal ids have no promised
        // order.
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.id > b.id; });
        return true;
    }
    void dumpHook() { ++dumps; }
};

#define TM_FIELDS_NoFields(F)
class BattleResponse : public AppMessage {
    VH_RESPONSE(BattleResponse, "Battle", "fight", TM_FIELDS_NoFields)
};
class LoginResponse : public AppMessage {
    VH_RESPONSE(LoginResponse, "User", "doLogin", TM_FIELDS_NoFields)
};

// Its hook returns false whatever the reply holds, so a refusal cannot come from the reply's
// content.
class RefusedResponse : public AppMessage {
    VH_RESPONSE(RefusedResponse, "Test", "refused", TM_FIELDS_NoFields)
    bool afterDecode(const Json::Value&) { return false; }
};

// A hand-written decode that lets a jsoncpp exception out, to show the factory catches it.
class ThrowingResponse : public AppMessage {
public:
    ThrowingResponse() : AppMessage("Test", "throws") {}
    bool encode(Json::Value&) override { return true; }
    // A missing "list" reads as null, which asInt turns into 0, so decode succeeds. An array or
    // object there makes asInt throw.
    bool decode(Json::Value& obj) override { return obj["list"].asInt() == 0; }
    void dump() override {}
};

#define TM_FIELDS_Notice(F) \
    F(Int, notifyType, "notifyType") \
    F(Str, user, "user")
class NoticeResponse : public AppMessage {
    VH_RESPONSE(NoticeResponse, "Notify", "Notify", TM_FIELDS_Notice)
};
class OtherNoticeResponse : public AppMessage {
    VH_RESPONSE(OtherNoticeResponse, "Notify", "Notify", TM_FIELDS_Notice)
};

inline const MessageRegistry& registry()
{
    static const MessageRegistry r = [] {
        MessageRegistry reg;
        Protocol::registerErrorResponse(reg);
        reg.add<CityInfoResponse>();
        reg.add<ItemsResponse>();
        reg.add<BattleResponse>();
        reg.add<LoginResponse>();
        reg.add<RefusedResponse>();
        reg.add<ThrowingResponse>();
        // Both notices carry the type and action "Notify", so the numbers 2004 and 2063 are what
        // tells them apart.
        reg.addNotify<NoticeResponse>(2004);
        reg.addNotify<OtherNoticeResponse>(2063);
        return reg;
    }();
    return r;
}

} // namespace testmsg
