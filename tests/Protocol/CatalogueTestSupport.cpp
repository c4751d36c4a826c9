/*
 * Decodes and serialises messages for table tests and compares them as JSON values. For requests,
 * checkRequests takes the factory's envelope text, parses it and demands equality with the
 * expected JSON. Replies take a longer path: checkReply parses a fixture, lets receive build the
 * message through the catalogue's factory, has the case's echo write the fields back, and compares
 * that echo with the fixture, with a decode that met an extra key and with a message that was
 * never decoded. Mismatches are recorded as gtest failures inside these helpers, so callers must
 * run within a test.
 */
#include "CatalogueTestSupport.h"

#include "Net/AppMessageFactory.h"
#include "Net/JsonRead.h"
#include "Net/MessageRegistry.h"
#include "Protocol/ProtocolModules.h"

#include <gtest/gtest.h>

namespace cattest {

Json::Value parse(const std::string& text)
{
    Json::Value v;
    std::string error;
    // A bad text is a non-fatal failure: v is still returned, and the caller goes on with whatever
    // the parser left in it.
    if (!JsonRead::parseNetwork(text, v, &error))
        ADD_FAILURE() << "fixture does not parse: " << error << "\n" << text;
    return v;
}

Json::Value sent(AppMessage& request)
{
    bool refused = false;
    const std::string text = AppMessageFactory::envelopeText(request, &refused);
    EXPECT_FALSE(refused);
    return parse(text);
}

std::shared_ptr<AppMessage> receive(const Json::Value& reply)
{
    // Built on the first call and reused by later ones.
    static const AppMessageFactory factory(Protocol::catalogue());
    Json::Value copy(reply);
    return factory.createFromValue(copy);
}

std::shared_ptr<AppMessage> receiveText(const std::string& replyText)
{
    return receive(parse(replyText));
}

std::unique_ptr<AppMessage> createUndecoded(const Json::Value& reply)
{
    const MessageRegistry& registry = Protocol::catalogue();
    const std::string type = JsonRead::getString(reply, "type");
    const std::string action = JsonRead::getString(reply, "action");
    // Notifications share one type and action, so the pair cannot tell them apart and the
    // notifyType code picks the class.
    if (type == "Notify" && action == "Notify")
        return registry.createNotify(JsonRead::getInt(reply, "notifyType"));
    return registry.create(type, action);
}

bool contains(const Json::Value& expected, const Json::Value& actual, std::string& where)
{
    if (expected.isObject()) {
        if (!actual.isObject()) {
            where = "not an object";
            return false;
        }
        // Only the members of expected are walked, so {"level":3} is found in
        // {"level":3,"ownercid":0}. The echo may therefore carry defaults that the fixture never
        // spelled out.
        for (const std::string& name : expected.getMemberNames()) {
            if (!actual.isMember(name)) {
                where = name + " missing";
                return false;
            }
            // Each level puts its own step in front as the recursion returns, which gives paths
            // such as "fields.[1].level missing".
            if (!contains(expected[name], actual[name], where)) {
                where = name + "." + where;
                return false;
            }
        }
        return true;
    }
    if (expected.isArray()) {
        if (!actual.isArray() || actual.size() != expected.size()) {
            where = "array length";
            return false;
        }
        for (Json::ArrayIndex i = 0; i < expected.size(); ++i)
            if (!contains(expected[i], actual[i], where)) {
                where = "[" + std::to_string(i) + "]." + where;
                return false;
            }
        return true;
    }
    bool same;
    // Integers are compared as integers because a double cannot tell all neighbours above 2^53
    // apart. The == of Json::Value also compares the stored type, so a signed and an unsigned 5
    // would differ there.
    if (expected.isInt64() && actual.isInt64())
        same = expected.asInt64() == actual.asInt64();
    else if (expected.isNumeric() && actual.isNumeric())
        same = expected.asDouble() == actual.asDouble();
    else
        same = expected == actual;
    if (!same)
        where = "value " + expected.toStyledString() + " became " + actual.toStyledString();
    return same;
}

void merge(Json::Value& into, const Json::Value& part)
{
    if (!part.isObject())
        return;
    for (const std::string& name : part.getMemberNames())
        into[name] = part[name];
}

Json::Value withoutEnvelope(const Json::Value& v)
{
    Json::Value out(v);
    if (out.isObject())
        for (const char* key : {"type", "action", "ret", "notifyType"})
            out.removeMember(key);
    return out;
}

void checkRequests(const std::vector<RequestCase>& cases)
{
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(sent(*c.request), parse(c.json));
    }
}

namespace {

Json::Value echoOf(const ReplyCase& c, AppMessage& m, std::vector<std::string>* keys = nullptr)
{
    Json::Value out(Json::objectValue);
    std::vector<std::string> scratch;
    EXPECT_TRUE(c.echo(m, out, keys ? *keys : scratch)) << c.name << ": the factory made another class";
    return withoutEnvelope(out);
}

} // namespace

void checkReply(const ReplyCase& c)
{
    SCOPED_TRACE(c.name);
    const Json::Value reply = parse(c.fixture);
    std::shared_ptr<AppMessage> m = receive(reply);
    ASSERT_NE(m, nullptr) << "no message made";
    std::vector<std::string> keys;
    const Json::Value echo = echoOf(c, *m, &keys);

    std::string where;
    EXPECT_TRUE(contains(withoutEnvelope(reply), echo, where)) << where;
    for (const std::string& key : keys) {
        if (!key.empty()) {
            EXPECT_TRUE(reply.isMember(key)) << "the fixture leaves out " << key;
        }
    }

    Json::Value extra(reply);
    extra["zzUnknownKey"] = Json::Value(Json::arrayValue);
    extra["zzUnknownKey"].append(7);
    std::shared_ptr<AppMessage> withExtra = receive(extra);
    ASSERT_NE(withExtra, nullptr);
    Json::Value extraEcho = echoOf(c, *withExtra);
    extraEcho.removeMember("zzUnknownKey");
    EXPECT_EQ(extraEcho, echo) << "an unknown key changed a field";

    // The last comparison expects a missing key to leave what construction set, which does not
    // hold for these cases.
    if (c.ownDefaults)
        return;
    Json::Value empty(Json::objectValue);
    for (const char* key : {"type", "action", "notifyType"})
        if (reply.isMember(key))
            empty[key] = reply[key];
    std::shared_ptr<AppMessage> decodedEmpty = receive(empty);
    std::unique_ptr<AppMessage> fresh = createUndecoded(empty);
    ASSERT_NE(decodedEmpty, nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(echoOf(c, *decodedEmpty), echoOf(c, *fresh)) << "a missing key did not give the default";
}

} // namespace cattest
