/*
 * Turns messages and JSON values into text and compares the result with literal strings, down to
 * member order, escapes and number forms. Encoding cases mostly go through serialized(), which
 * runs AppMessageFactory::serialize over the test registry and returns the bytes from the start
 * position on. String cases parse the text back with JsonRead::parseNetwork, so writer and reader
 * are held to the same rules. Two tests call the factory directly to see what happens to the
 * caller's vector, and the last one checks the state ErrorResponse holds before and after
 * decoding.
 */
#include "Net/AppMessageFactory.h"
#include "Net/JsonPlainWriter.h"
#include "Net/JsonRead.h"
#include "Protocol/ErrorResponse.h"
#include "TestMessages.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

// The vector starts empty, so a non-zero pos relies on serialize to grow it; the bytes before pos
// are left out of the returned string.
std::string serialized(std::shared_ptr<AppMessage> message, unsigned pos = 0)
{
    AppMessageFactory factory(testmsg::registry());
    Bytes out;
    int n = factory.serialize(std::move(message), out, pos);
    // The return value counts the message bytes alone, without the pos bytes in front. Both sizes
    // are cast to int so that a result of -1 is compared as a signed number.
    EXPECT_EQ(n, static_cast<int>(out.size()) - static_cast<int>(pos));
    return std::string(out.begin() + pos, out.end());
}

TEST(MessageEnvelope, RequestWithFieldsMatchesTheGoldenText)
{
    const std::string text = serialized(std::make_shared<testmsg::CityInfoRequest>(1012));
    EXPECT_EQ(text, "{\"action\":\"getCityInfo\",\"cityId\":1012,\"type\":\"User\"}");
    EXPECT_EQ(text.size(), 52u);
}

TEST(MessageEnvelope, RequestWithoutFieldsCarriesOnlyActionAndType)
{
    EXPECT_EQ(serialized(std::make_shared<testmsg::EmptyRequest>()),
              "{\"action\":\"getAllTroopQueue\",\"type\":\"User\"}");
}

TEST(MessageEnvelope, MembersGoInAscendingByteOrder)
{
    // Members are inserted out of order so that insertion order can't produce the expected text.
    // "action" is a prefix of "action2", and the shorter key has to come first.
    Json::Value v;
    v["x"] = 1;
    v["type"] = "T";
    v["action2"] = 2;
    v["cityId"] = 3;
    v["action"] = "a";
    v["Zed"] = 4; // capitals sort before lower case
    JsonPlainWriter writer;
    EXPECT_EQ(writer.write(v), "{\"Zed\":4,\"action\":\"a\",\"action2\":2,\"cityId\":3,\"type\":\"T\",\"x\":1}");
}

TEST(MessageEnvelope, WritesEveryKindOfValueCompactly)
{
    struct Case {
        Json::Value value;
        const char* text;
    };
    Json::Value arr(Json::arrayValue);
    arr.append(1);
    arr.append(Json::Value());
    arr.append(true);
    Json::Value nested;
    // Indexing a null value turns it into an object, so this one line builds two nested levels
    // around the empty array.
    nested["b"]["c"] = Json::Value(Json::arrayValue);
    // Integers must not pass through a double: -9007199254740993 is one beyond what a double holds
    // exactly. Reals stay recognisable as reals, so 100.0 keeps its ".0" and -0.0 its sign. 1e15
    // is still written out in full, while 1e20 takes the exponent form.
    const Case cases[] = {
        {Json::Value(), "null"},
        {Json::Value(-42), "-42"},
        {Json::Value(Json::Int64(-9007199254740993LL)), "-9007199254740993"},
        {Json::Value(Json::UInt64(18446744073709551615ULL)), "18446744073709551615"},
        {Json::Value(1.5), "1.5"},
        {Json::Value(100.0), "100.0"},
        {Json::Value(0.1), "0.1"},
        {Json::Value(-0.0), "-0.0"},
        {Json::Value(1e20), "1.000000000000000e+20"},
        {Json::Value(1234567890123456.0), "1234567890123456.0"},
        {Json::Value(-9007199254740992.0), "-9007199254740992.0"},
        {Json::Value(1e15), "1000000000000000.0"},
        {Json::Value(123456789012345.6), "123456789012345.6"},
        {Json::Value(false), "false"},
        {arr, "[1,null,true]"},
        {Json::Value(Json::objectValue), "{}"},
        {nested, "{\"b\":{\"c\":[]}}"},
    };
    JsonPlainWriter writer;
    for (const auto& c : cases)
        EXPECT_EQ(writer.write(c.value), c.text);
}

TEST(MessageEnvelope, EscapesQuotesBackslashesAndControlsOnly)
{
    // The text is joined from pieces because a '\0' inside a literal would end it early, and
    // because "\xA9" directly before "end" would take the 'e' as another hex digit. The slash and
    // the two UTF-8 bytes must come out unescaped.
    const std::string raw = std::string("say \"hi\"\\\n\t\b\f\r") + '\x01' + '\x1f' + "/\xC3\xA9" + '\0' + "end";
    JsonPlainWriter writer;
    const std::string text = writer.write(Json::Value(raw));
    EXPECT_EQ(text, std::string("\"say \\\"hi\\\"\\\\\\n\\t\\b\\f\\r\\u0001\\u001F/\xC3\xA9\\u0000end\""));

    Json::Value back;
    ASSERT_TRUE(JsonRead::parseNetwork(text, back));
    EXPECT_EQ(back.asString(), raw);
}

TEST(MessageEnvelope, SerializeCutsOrGrowsTheVectorToTheText)
{
    AppMessageFactory factory(testmsg::registry());
    const std::string golden = "{\"action\":\"getCityInfo\",\"cityId\":7,\"type\":\"User\"}";
    // The vector is longer than needed: 3 kept bytes plus 49 of text leave 52 of the 200, and the
    // old tail must go.
    Bytes longer(200, 0xEE);
    ASSERT_EQ(factory.serialize(std::make_shared<testmsg::CityInfoRequest>(7), longer, 3),
              static_cast<int>(golden.size()));
    EXPECT_EQ(longer.size(), 3 + golden.size());
    EXPECT_EQ(longer[2], 0xEE);
    EXPECT_EQ(std::string(longer.begin() + 3, longer.end()), golden);

    // Here the start position lies beyond the end of an empty vector, so the gap of two bytes is
    // filled with zeros before the text.
    Bytes shorter;
    ASSERT_EQ(factory.serialize(std::make_shared<testmsg::CityInfoRequest>(7), shorter, 2),
              static_cast<int>(golden.size()));
    EXPECT_EQ(shorter[0], 0);
    EXPECT_EQ(shorter.size(), 2 + golden.size());
}

TEST(MessageEnvelope, RefusedEncodeLeavesTheVectorAlone)
{
    AppMessageFactory factory(testmsg::registry());
    Bytes out{1, 2, 3};
    EXPECT_EQ(factory.serialize(std::make_shared<testmsg::RefusingRequest>(), out, 0), -1);
    EXPECT_EQ(out, (Bytes{1, 2, 3}));
}

TEST(MessageEnvelope, StringFieldsRoundTrip)
{
    const std::string note = "a \"quoted\" \\ line\nbreak";
    auto request = std::make_shared<testmsg::MixedRequest>(std::vector<int>{3, 17, 250}, std::map<int, int>{{2, 10}, {1, 5}},
                                                           1.25, true, 4102444800123LL, note, std::vector<testmsg::Item>{});
    const std::string text = serialized(request);
    Json::Value back;
    ASSERT_TRUE(JsonRead::parseNetwork(text, back));
    EXPECT_EQ(back["note"].asString(), note);
    EXPECT_EQ(back["ids"].asString(), "3,17,250");
    // A map is written as its size followed by key and value pairs in key order, so {2:10, 1:5}
    // becomes 2, then 1,5, then 2,10.
    EXPECT_EQ(back["takeResouces"].asString(), "2,1,5,2,10");
    EXPECT_EQ(back["at"].asInt64(), 4102444800123LL);
    // An empty list is still written as []; a member left out would read back as null and fail
    // here.
    EXPECT_EQ(back["items"], Json::Value(Json::arrayValue));
    // The comma in the searched text proves that the number ends after 1.25, with no extra digits.
    EXPECT_NE(text.find("\"gold\":1.25,"), std::string::npos);
}

TEST(ErrorResponse, KeepsRetAndTheWholeReply)
{
    // Until decode has run the code is -1, which tells an undecoded error from a reply whose ret
    // is absent and counts as 0, as the bare case below shows.
    Protocol::ErrorResponse undecoded("Http", "serverList");
    EXPECT_EQ(undecoded.getRetCode(), -1);
    EXPECT_TRUE(undecoded.getData().isNull());

    Json::Value reply;
    ASSERT_TRUE(JsonRead::parseNetwork(std::string("{\"ret\":900001,\"msg\":\"x\"}"), reply));
    Protocol::ErrorResponse refused("User", "doLogin");
    EXPECT_TRUE(refused.decode(reply));
    EXPECT_EQ(refused.getRetCode(), 900001);
    EXPECT_EQ(refused.getData()["msg"].asString(), "x");
    EXPECT_EQ(refused.getType(), "User");

    Json::Value empty(Json::objectValue);
    Protocol::ErrorResponse bare("User", "doLogin");
    EXPECT_TRUE(bare.decode(empty));
    EXPECT_EQ(bare.getRetCode(), 0);

    // Encoding reports success but adds nothing, so the value passed in stays null.
    Json::Value out;
    EXPECT_TRUE(refused.encode(out));
    EXPECT_TRUE(out.isNull());
}

} // namespace
