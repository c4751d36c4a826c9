/*
 * Feeds reply texts to AppMessageFactory::create and checks which of three results comes back:
 * nothing, an ErrorResponse or the class registered for the reply. The cases fix the order of
 * decisions: the envelope's members must have the right types, then a non-zero ret gives an error,
 * and after that the registry is asked by type and action or, for notifications, by notifyType. A
 * class that refuses or throws while decoding also ends in nullptr. The MessageRegistry tests
 * leave the factory out and look at registration itself, first on a small registry and then over
 * the whole Protocol catalogue.
 */
#include "Net/AppMessageFactory.h"
#include "Net/MessageRegistry.h"
#include "Protocol/ErrorResponse.h"
#include "Protocol/ProtocolModules.h"
#include "TestMessages.h"
#include "base/Log.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using Bytes = std::vector<uint8_t>;

// Selects which of a ReplyCase's expectations the loop checks; for Nothing the remaining columns
// are ignored.
enum class Made { Nothing, Error, Typed };

// One row of the reply table: a payload and what must come of it. The name is printed with a
// failed check, since all rows share one test.
struct ReplyCase {
    const char* name;
    std::string text;
    Made made;
    // A pointer because type_info can't be copied; the object behind typeid lives until the
    // program ends. It is null in rows that expect no typed class.
    const std::type_info* cls; // for Typed
    const char* type;
    const char* action;
    int retCode; // for Error
};

class MessageFactory : public ::testing::Test {
protected:
    // Copies the text into the byte vector the factory reads; offset is where the payload starts
    // within it.
    std::shared_ptr<AppMessage> create(const std::string& text, unsigned offset = 0)
    {
        Bytes in(text.begin(), text.end());
        return factory.create(in, offset);
    }

    AppMessageFactory factory{testmsg::registry()};
};

// The envelope's members among more others than one walk holds.
std::string padded(const std::string& members)
{
    // Gives {"a0":0,"a1":1, and so on to "a59":59, with the given members last. Digits sort before
    // letters, so the padding also precedes "action" and "type" when members are visited in byte
    // order.
    std::string text = "{";
    for (int i = 0; i < 60; ++i)
        text += "\"a" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    return text + members + "}";
}

TEST_F(MessageFactory, TurnsRepliesIntoTypedOrErrorResponses)
{
    // Rows are best read in pairs. "Nope.none" with ret 5 gives an error but with ret 0 gives
    // nothing, so ret is looked at before the registry. A known notifyType with ret -2 is still an
    // error. 4294967296 is 2^32, which cut to 32 bits would be 0 and pass for success, so the
    // reply is dropped instead.
    const ReplyCase cases[] = {
        {"typed reply among many members", padded(R"("type":"User","action":"getCityInfo","ret":0,"cityId":3)"),
         Made::Typed, &typeid(testmsg::CityInfoResponse), "User", "getCityInfo", 0},
        {"refused reply among many members", padded(R"("type":"User","action":"doLogin","ret":1003)"),
         Made::Error, nullptr, "User", "doLogin", 1003},
        {"notification among many members", padded(R"("type":"Notify","action":"Notify","notifyType":2063)"),
         Made::Typed, &typeid(testmsg::OtherNoticeResponse), "Notify", "Notify", 0},
        {"typed reply", R"({"type":"User","action":"getCityInfo","ret":0,"cityId":1012})", Made::Typed,
         &typeid(testmsg::CityInfoResponse), "User", "getCityInfo", 0},
        {"ret missing counts as 0", R"({"type":"Battle","action":"fight"})", Made::Typed,
         &typeid(testmsg::BattleResponse), "Battle", "fight", 0},
        {"refused request", R"({"type":"User","action":"doLogin","ret":1003,"msg":"no"})", Made::Error, nullptr,
         "User", "doLogin", 1003},
        {"ret before the table", R"({"type":"Nope","action":"none","ret":5})", Made::Error, nullptr, "Nope",
         "none", 5},
        {"refused notification", R"({"type":"Notify","action":"Notify","ret":-2,"notifyType":2004})",
         Made::Error, nullptr, "Notify", "Notify", -2},
        {"unknown pair", R"({"type":"Nope","action":"none","ret":0})", Made::Nothing, nullptr, "", "", 0},
        {"type is case sensitive", R"({"type":"user","action":"getCityInfo","ret":0})", Made::Nothing, nullptr,
         "", "", 0},
        {"known notification", R"({"type":"Notify","action":"Notify","notifyType":2004,"user":"u"})",
         Made::Typed, &typeid(testmsg::NoticeResponse), "Notify", "Notify", 0},
        {"second notification code", R"({"type":"Notify","action":"Notify","notifyType":2063})", Made::Typed,
         &typeid(testmsg::OtherNoticeResponse), "Notify", "Notify", 0},
        {"unknown notification", R"({"type":"Notify","action":"Notify","notifyType":2012})", Made::Nothing,
         nullptr, "", "", 0},
        {"notifyType missing", R"({"type":"Notify","action":"Notify"})", Made::Nothing, nullptr, "", "", 0},
        {"array payload", R"([{"type":"User","action":"getCityInfo"}])", Made::Nothing, nullptr, "", "", 0},
        {"number payload", "12", Made::Nothing, nullptr, "", "", 0},
        {"type not a string", R"({"type":5,"action":"getCityInfo","ret":1})", Made::Nothing, nullptr, "", "", 0},
        {"action not a string", R"({"type":"User","action":["x"]})", Made::Nothing, nullptr, "", "", 0},
        {"ret not a number", R"({"type":"User","action":"getCityInfo","ret":"1"})", Made::Nothing, nullptr, "",
         "", 0},
        {"ret beyond 32 bits", R"({"type":"User","action":"getCityInfo","ret":4294967296})", Made::Nothing,
         nullptr, "", "", 0},
        {"class refuses", R"({"type":"Test","action":"refused"})", Made::Nothing, nullptr, "", "", 0},
        {"decoder throws", R"({"type":"Test","action":"throws","list":[1]})", Made::Nothing, nullptr, "", "", 0},
        {"empty payload", "", Made::Nothing, nullptr, "", "", 0},
        {"not JSON", "{\"type\":\"User\",", Made::Nothing, nullptr, "", "", 0},
    };
    // Has to exist before the loop, because the check after it reads the lines logged while the
    // replies were handled.
    engine::LogCapture log;
    for (const auto& c : cases) {
        std::shared_ptr<AppMessage> m;
        // The message is declared outside the macro so that it outlives the macro's own block. An
        // exception from a decoder must have been turned into nullptr inside the factory before it
        // gets here.
        ASSERT_NO_THROW(m = create(c.text)) << c.name;
        switch (c.made) {
        case Made::Nothing:
            EXPECT_EQ(m, nullptr) << c.name;
            break;
        case Made::Error: {
            // The cast gives null for any other class, so a typed response to a refused request
            // fails the next line.
            auto error = std::dynamic_pointer_cast<Protocol::ErrorResponse>(m);
            ASSERT_NE(error, nullptr) << c.name;
            EXPECT_EQ(error->getType(), c.type) << c.name;
            EXPECT_EQ(error->getAction(), c.action) << c.name;
            EXPECT_EQ(error->getRetCode(), c.retCode) << c.name;
            // The error must hold the reply itself as well as the code taken from it.
            EXPECT_EQ(error->getData()["ret"].asInt(), c.retCode) << c.name;
            break;
        }
        case Made::Typed:
            ASSERT_NE(m, nullptr) << c.name;
            // typeid on a reference to a polymorphic object names its exact class, where a cast
            // would also accept a derived one. This declaration needs no braces only because its
            // case is the last; a label added below it would jump over the initialisation.
            const AppMessage& made = *m;
            EXPECT_EQ(typeid(made), *c.cls) << c.name;
            EXPECT_EQ(m->getType(), c.type) << c.name;
            EXPECT_EQ(m->getAction(), c.action) << c.name;
            break;
        }
    }
    EXPECT_FALSE(log.lines().empty()); // every drop leaves a line
}

TEST_F(MessageFactory, TypedResponseHasDecodedTheWholeReply)
{
    auto m = std::dynamic_pointer_cast<testmsg::CityInfoResponse>(
        create(R"({"type":"User","action":"getCityInfo","ret":0,"cityId":1012})"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->cityId, 1012);
    EXPECT_EQ(m->data["type"].asString(), "User"); // envelope members included
    // The same class read from a reply of more than sixty members and without ret must decode its
    // field just as the small reply does.
    auto many = std::dynamic_pointer_cast<testmsg::CityInfoResponse>(
        create(padded(R"("type":"User","action":"getCityInfo","cityId":1013)")));
    ASSERT_NE(many, nullptr);
    EXPECT_EQ(many->cityId, 1013);

    auto notice = std::dynamic_pointer_cast<testmsg::NoticeResponse>(
        create(R"({"type":"Notify","action":"Notify","notifyType":2004,"user":"u"})"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->notifyType, 2004);
    EXPECT_EQ(notice->user, "u");
}

TEST_F(MessageFactory, ReadsFromTheOffset)
{
    // Skips the four bytes of "junk", so parsing starts at the brace.
    auto m = create("junk{\"type\":\"Battle\",\"action\":\"fight\"}", 4);
    EXPECT_NE(m, nullptr);
    // An offset equal to the length leaves an empty payload, and one far beyond it must give
    // nullptr too rather than read past the end.
    EXPECT_EQ(create("{}", 2), nullptr);
    EXPECT_EQ(create("{}", 100), nullptr);
}

TEST(MessageRegistry, KeepsTheFirstClassOfAPair)
{
    MessageRegistry reg;
    reg.add<testmsg::LoginResponse>();
    // Claims the taken pair with another class, so that a replacement would show in the typeid
    // check below.
    reg.addCreator("User", "doLogin", [] { return std::unique_ptr<AppMessage>(new testmsg::BattleResponse()); });
    // Adding the same class again must not count twice either: after three registrations the size
    // is still 1.
    reg.add<testmsg::LoginResponse>();
    EXPECT_EQ(reg.size(), 1u);
    auto made = reg.create("User", "doLogin");
    ASSERT_NE(made, nullptr);
    const AppMessage& madeRef = *made;
    EXPECT_EQ(typeid(madeRef), typeid(testmsg::LoginResponse));
    // Lookups that find nothing return null, both for an unknown pair and for a code when no
    // notification was registered.
    EXPECT_EQ(reg.create("User", "other"), nullptr);
    EXPECT_EQ(reg.createNotify(1), nullptr);
}

// Every class of the catalogue's table answers the pair it is registered under and
// decodes an empty reply without harm.
TEST(MessageRegistry, EveryCatalogueClassDecodesAnEmptyReply)
{
    const MessageRegistry& catalogue = Protocol::catalogue();
    catalogue.forEach([](const std::string& type, const std::string& action, MessageRegistry::Creator make) {
        auto m = make();
        // An ASSERT inside the lambda returns from the lambda alone, so a failing class doesn't
        // stop the walk over the remaining ones.
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->getType(), type);
        EXPECT_EQ(m->getAction(), action);
        // Holds only the pair, so each field the class declares beyond it is absent and has to
        // fall back to its default.
        Json::Value reply(Json::objectValue);
        reply["type"] = type;
        reply["action"] = action;
        EXPECT_NO_THROW(m->decode(reply)) << type << "." << action;
    });
    // Notifications are registered by code, so the reply carries notifyType in place of the pair.
    catalogue.forEachNotify([](int code, MessageRegistry::Creator make) {
        auto m = make();
        ASSERT_NE(m, nullptr) << code;
        Json::Value reply(Json::objectValue);
        reply["notifyType"] = code;
        EXPECT_NO_THROW(m->decode(reply)) << code;
    });
}

} // namespace
