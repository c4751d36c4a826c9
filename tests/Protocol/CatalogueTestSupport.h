#pragma once
// Helpers for the catalogue tables: what a request sends, what the factory makes of a reply,
// and the round trip of a response's fields back into JSON.
//
// A reply case names its class and its field list; the check decodes the fixture through the
// real factory, writes every field back one at a time (a field read from the whole reply
// would otherwise cover the others) and finds every value of the fixture again.

#include "Net/AppMessage.h"
#include "Net/MessageFields.h"

#include <json/json.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cattest {

Json::Value parse(const std::string& text);
// The request as it goes out: "type", "action" and its fields.
Json::Value sent(AppMessage& request);
// The message the catalogue's factory makes of a reply (null when none).
std::shared_ptr<AppMessage> receive(const Json::Value& reply);
std::shared_ptr<AppMessage> receiveText(const std::string& replyText);
// A fresh, undecoded message of the catalogue for the reply's pair or notification code.
std::unique_ptr<AppMessage> createUndecoded(const Json::Value& reply);

// Whether every member of expected (at any depth) is in actual with an equal value; numbers
// compare by value. where names the first difference.
bool contains(const Json::Value& expected, const Json::Value& actual, std::string& where);
void merge(Json::Value& into, const Json::Value& part);
// The copy without "type", "action", "ret" and "notifyType".
Json::Value withoutEnvelope(const Json::Value& v);

// A request built from its constructor arguments and the exact JSON it must send.
struct RequestCase {
    std::shared_ptr<AppMessage> request;
    const char* json;
};
void checkRequests(const std::vector<RequestCase>& cases);

// Writes the fields of a message of the case's class into out and lists their keys; false
// when the message is of another class.
using Echo = std::function<bool(AppMessage&, Json::Value& out, std::vector<std::string>& keys)>;

struct ReplyCase {
    const char* name;
    const char* fixture;
    Echo echo;
    // Some fields take a value of their own when their key is missing.
    bool ownDefaults = false;
};

// Checks one case: the class made, every fixture value found again, every field's key in the
// fixture, extra keys without effect, and an empty reply giving the fresh message's values.
void checkReply(const ReplyCase& c);

} // namespace cattest

#define CT_ECHO_FIELD(Kind, name, key) \
    { \
        Json::Value part(Json::objectValue); \
        ::Field::Kind::write(part, key, msg.name); \
        ::cattest::merge(out, part); \
        keys.push_back(key); \
    }

// One case of a reply table: the class, its field list and the fixture text.
#define CT_REPLY(Class, FIELDS, fixture, ...) \
    ::cattest::ReplyCase{#Class, fixture, \
        [](AppMessage& m, Json::Value& out, std::vector<std::string>& keys) { \
            auto* typed = dynamic_cast<Class*>(&m); \
            if (!typed) \
                return false; \
            auto& msg = *typed; \
            (void)msg; \
            (void)out; \
            (void)keys; \
            FIELDS(CT_ECHO_FIELD) \
            return true; \
        }, ##__VA_ARGS__}
