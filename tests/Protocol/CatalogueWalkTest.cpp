// The modules of tasks, reports, unions, chat, mail, ranks, friends, buffers, shops, events,
// tests and quality assurance, walked as one registration.

#include "CatalogueCases.h"
#include "Protocol/BufferMessages.h"
#include "Protocol/ChatMessages.h"
#include "Protocol/EventMessages.h"
#include "Protocol/FriendMessages.h"
#include "Protocol/MailMessages.h"
#include "Protocol/QaMessages.h"
#include "Protocol/RankMessages.h"
#include "Protocol/ReportMessages.h"
#include "Protocol/ShopMessages.h"
#include "Protocol/TaskMessages.h"
#include "Protocol/TestMessages.h"
#include "Protocol/UnionMessages.h"
#include "support/HostileNumbers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

// Holds only these twelve modules, so the counts below speak for them alone. The test over all
// fixtures goes through cattest::createUndecoded and the whole catalogue instead.
const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({
    &Protocol::Task::registerMessages, &Protocol::Report::registerMessages, &Protocol::Union::registerMessages,
    &Protocol::Chat::registerMessages, &Protocol::Mail::registerMessages, &Protocol::Rank::registerMessages,
    &Protocol::Friend::registerMessages, &Protocol::Buffer::registerMessages, &Protocol::Shop::registerMessages,
    &Protocol::Event::registerMessages, &Protocol::Test::registerMessages, &Protocol::Qa::registerMessages,
});

// A value of another JSON type than v, so every reader meets what it does not expect.
Json::Value otherType(const Json::Value& v)
{
    switch (v.type()) {
    case Json::objectValue:
        return Json::Value("not an object");
    case Json::arrayValue:
        return Json::Value(7);
    case Json::stringValue: {
        // An object is used because jsoncpp's asString converts numbers and booleans without
        // complaint but throws on an object.
        Json::Value object(Json::objectValue);
        object["x"] = 1;
        return object;
    }
    case Json::booleanValue:
        return Json::Value(Json::arrayValue);
    case Json::nullValue:
        return Json::Value(true);
    // The text begins like a number, so a lenient conversion yields 12 while a strict one fails; a
    // decoder has to survive either way.
    default: // numbers
        return Json::Value("12abc");
    }
}

// The reply with every value at the given depth (1: the reply's own members) of another type.
Json::Value mangled(const Json::Value& v, int depth)
{
    // depth counts down to the level to spoil. With depth 2, {"chatItem":{"uid":12}} keeps
    // chatItem as an object and turns uid into "12abc". A string or number met while depth is
    // still left comes back unchanged.
    if (depth == 0)
        return otherType(v);
    Json::Value out = v;
    if (v.isObject()) {
        for (const std::string& key : v.getMemberNames())
            if (depth > 1 || (key != "type" && key != "action" && key != "ret"))
                out[key] = mangled(v[key], depth - 1);
    } else if (v.isArray()) {
        for (Json::ArrayIndex i = 0; i < v.size(); ++i)
            out[i] = mangled(v[i], depth - 1);
    }
    return out;
}

TEST(CatalogueWalk, EveryPairOfTheseModulesIsRegisteredOnceUnderItsType)
{
    const std::map<std::string, std::size_t> expected = {
        {"Task", 5},  {"Report", 12}, {"Union", 55}, {"Chat", 6},  {"Mail", 16}, {"Rank", 3},
        {"Friend", 4}, {"Buffer", 6}, {"Shop", 5},   {"Event", 20}, {"Test", 1}, {"Qa", 4},
    };
    std::map<std::string, std::size_t> found;
    g_registry->forEach([&](const std::string& type, const std::string& action, MessageRegistry::Creator make) {
        ++found[type];
        std::unique_ptr<AppMessage> m = make();
        EXPECT_EQ(m->getType(), type);
        EXPECT_EQ(m->getAction(), action);
    });
    // Whole maps are compared, so a missing type, an unexpected one or a changed count fails.
    // Adding a message to one of these modules means raising its number here.
    EXPECT_EQ(found, expected);
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

TEST(CatalogueWalk, RepliesWithValuesOfTheWrongTypeDecodeWithoutHarm)
{
    const char* fixtures[] = {"task_report_replies.json", "union_replies.json", "chat_mail_replies.json",
                              "rank_friend_buffer_shop_replies.json", "event_replies.json"};
    int decoded = 0;
    for (const char* file : fixtures) {
        const Json::Value replies = catalogue::loadReplies(file);
        for (const std::string& name : replies.getMemberNames()) {
            const Json::Value& original = replies[name];
            if (!original.isObject() || !original.isMember("action"))
                continue;
            for (int depth = 1; depth <= 3; ++depth) {
                // Straight to decode: the factory would turn a thrown exception into a dropped reply.
                std::unique_ptr<AppMessage> m =
                    g_registry->create(original["type"].asString(), original["action"].asString());
                // A fixture entry whose pair these modules do not register ends the test, so a
                // misspelled action cannot be skipped in silence.
                ASSERT_NE(m, nullptr) << file << " " << name;
                Json::Value reply = mangled(original, depth);
                EXPECT_NO_THROW(m->decode(reply)) << file << " " << name << " depth " << depth;
                // Runs after decode so that it meets whatever values the spoiled reply left in the
                // fields.
                EXPECT_NO_THROW(m->describe()) << name;
                ++decoded;
            }
        }
    }
    // Keeps the loops from passing on nothing. Each reply is decoded at three depths, so at least
    // 34 replies are needed: 33 would give 99.
    EXPECT_GT(decoded, 100);
}

// The value with every number in it replaced by number, the envelope's codes left alone.
Json::Value withNumbers(const Json::Value& v, const Json::Value& number, bool envelope)
{
    // envelope is true only for the outermost call. For {"ret":0,"exp":30} the ret stays 0 and exp
    // is replaced, while a ret inside a nested record is replaced like other numbers.
    if (v.isNumeric())
        return number;
    Json::Value out = v;
    if (v.isObject()) {
        for (const std::string& key : v.getMemberNames())
            if (!envelope || (key != "ret" && key != "notifyType"))
                out[key] = withNumbers(v[key], number, false);
    } else if (v.isArray()) {
        for (Json::ArrayIndex i = 0; i < v.size(); ++i)
            out[i] = withNumbers(v[i], number, false);
    }
    return out;
}

void collectReplies(const Json::Value& v, std::vector<Json::Value>& out)
{
    // On a const value, looking up an absent member gives null, so isString is simply false. A
    // value that qualifies is taken whole and not searched further; other objects and arrays are
    // descended into, so replies may sit at any depth of a fixture file.
    if (v.isObject() && v["type"].isString() && v["action"].isString()) {
        out.push_back(v);
    } else if (v.isObject() || v.isArray()) {
        for (const Json::Value& item : v)
            collectReplies(item, out);
    }
}

// Every reply of every module's fixture, with all its numbers past every range in turn.
TEST(CatalogueWalk, RepliesWithNumbersPastEveryRangeDecodeWithoutHarm)
{
    std::vector<Json::Value> replies;
    // The directory is scanned, so a new fixture file joins without a change here. The order of
    // entries is unspecified, which does no harm because each reply is decoded on its own.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(VARNHELM_FIXTURES_DIR) + "/protocol"))
        if (entry.path().extension() == ".json")
            collectReplies(catalogue::loadReplies(entry.path().filename().string()), replies);
    int decoded = 0;
    for (const varnhelm::test::HostileNumber& hostile : varnhelm::test::kHostileNumbers) {
        const char* text = hostile.text;
        Json::Value number;
        // Parsed by the network reader, so the number has the same stored form it would have in a
        // received reply.
        ASSERT_TRUE(JsonRead::parseNetwork(text, number)) << text;
        for (const Json::Value& original : replies) {
            std::unique_ptr<AppMessage> m = cattest::createUndecoded(original);
            if (!m)
                continue;
            Json::Value reply = withNumbers(original, number, true);
            const std::string where = original["type"].asString() + "." + original["action"].asString() + " " + text;
            EXPECT_NO_THROW(m->decode(reply)) << where;
            EXPECT_NO_THROW(m->describe()) << where;
            ++decoded;
        }
    }
    EXPECT_GT(decoded, 1000);
}

} // namespace
