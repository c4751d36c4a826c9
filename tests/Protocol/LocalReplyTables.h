#pragma once
// The reply tables of CatalogueTestSupport.h (CT_REPLY cases) checked against a registry of
// the modules under test, for modules that the catalogue's own table does not list yet.

#include "CatalogueTestSupport.h"
#include "Net/AppMessageFactory.h"
#include "Net/MessageRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cattest {

inline std::shared_ptr<AppMessage> receiveIn(const MessageRegistry& registry, const Json::Value& reply)
{
    AppMessageFactory factory(registry);
    Json::Value copy(reply);
    return factory.createFromValue(copy);
}

inline Json::Value echoIn(const ReplyCase& c, AppMessage& m, std::vector<std::string>* keys = nullptr)
{
    Json::Value out(Json::objectValue);
    std::vector<std::string> scratch;
    EXPECT_TRUE(c.echo(m, out, keys ? *keys : scratch)) << c.name << ": the factory made another class";
    return withoutEnvelope(out);
}

// As checkReply: the class made, every fixture value found again, every field's key in the
// fixture, extra keys without effect, and an empty reply giving the fresh message's values.
inline void checkReplyIn(const MessageRegistry& registry, const ReplyCase& c)
{
    SCOPED_TRACE(c.name);
    const Json::Value reply = parse(c.fixture);
    std::shared_ptr<AppMessage> m = receiveIn(registry, reply);
    ASSERT_NE(m, nullptr) << "no message made";
    std::vector<std::string> keys;
    const Json::Value echo = echoIn(c, *m, &keys);

    std::string where;
    EXPECT_TRUE(contains(withoutEnvelope(reply), echo, where)) << where;
    for (const std::string& key : keys)
        if (!key.empty()) {
            EXPECT_TRUE(reply.isMember(key)) << "the fixture leaves out " << key;
        }

    Json::Value extra(reply);
    extra["zzUnknownKey"] = Json::Value(Json::arrayValue);
    extra["zzUnknownKey"].append(7);
    std::shared_ptr<AppMessage> withExtra = receiveIn(registry, extra);
    ASSERT_NE(withExtra, nullptr);
    Json::Value extraEcho = echoIn(c, *withExtra);
    extraEcho.removeMember("zzUnknownKey");
    EXPECT_EQ(extraEcho, echo) << "an unknown key changed a field";

    if (c.ownDefaults)
        return;
    Json::Value empty(Json::objectValue);
    empty["type"] = reply["type"];
    empty["action"] = reply["action"];
    std::shared_ptr<AppMessage> decodedEmpty = receiveIn(registry, empty);
    std::unique_ptr<AppMessage> fresh = registry.create(reply["type"].asString(), reply["action"].asString());
    ASSERT_NE(decodedEmpty, nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(echoIn(c, *decodedEmpty), echoIn(c, *fresh)) << "a missing key did not give the default";
}

inline void checkRepliesIn(const MessageRegistry& registry, const std::vector<ReplyCase>& cases)
{
    for (const ReplyCase& c : cases)
        checkReplyIn(registry, c);
}

} // namespace cattest
