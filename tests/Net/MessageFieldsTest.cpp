/*
 * Checks how classes declared from a field list read JSON into their members, write them back and
 * describe themselves. An entry of such a list gives a kind, a member and a key, and the list's
 * order also sets the constructor's arguments and the order in describe(). Decoding is forgiving
 * throughout: a missing or mistyped key gives a default instead of a failure. Objects can be read
 * by one shared walk or key by key depending on their size, and both ways must find the same. The
 * last tests cover the comma-separated texts and numbers at the edges of each kind's range.
 */
#include "Net/JsonRead.h"
#include "Net/MessageFields.h"
#include "TestMessages.h"
#include "support/HostileNumbers.h"

#include <gtest/gtest.h>


namespace {

using testmsg::Item;
using testmsg::ItemsResponse;

// Uses EXPECT because ASSERT can't leave a function that returns a value. A text that doesn't
// parse fails the test, but the caller goes on with whatever v holds.
Json::Value parsed(const std::string& text)
{
    Json::Value v;
    EXPECT_TRUE(JsonRead::parseNetwork(text, v)) << text;
    return v;
}

TEST(MessageFields, RequestConstructorTakesFieldsInListOrder)
{
    testmsg::LoginRequest request("pp-123", "", "en_us", 42);
    EXPECT_EQ(request.passport, "pp-123");
    EXPECT_EQ(request.locale, "en_us");
    EXPECT_EQ(request.version, 42);
    Json::Value obj;
    ASSERT_TRUE(request.encode(obj));
    EXPECT_EQ(obj["passport"].asString(), "pp-123");
    EXPECT_EQ(obj["version"].asInt(), 42);
    // Four members for four fields: the empty password is written as well, and encode adds neither
    // type nor action itself.
    EXPECT_EQ(obj.size(), 4u);
    Json::Value reply = parsed("{\"passport\":\"other\"}");
    EXPECT_TRUE(request.decode(reply)); // a request reads nothing
    EXPECT_EQ(request.passport, "pp-123");
}

TEST(MessageFields, ResponseReadsEveryShapeOfField)
{
    // "id", "name" and "time" sit beside the lists because top is read from the reply object
    // itself. 9007199254740993 can't be held exactly by a double, so it shows that endTime is read
    // as an integer.
    Json::Value reply = parsed(R"({"type":"Test","action":"items","id":9,"name":"top","time":5,
        "items":[{"id":1,"name":"a"},{"id":3,"name":"c","time":4102444800123},{"id":2}],
        "ownedItems":[{"id":10},{"id":11,"name":"x"}],
        "extra":{"id":77},
        "endTime":9007199254740993,
        "troopIds":"12,40,7",
        "queue":{"qid":5,"kind":"b"},
        "needTry":true,"rate":0.5,"ignored":"yes"})");
    ItemsResponse r;
    ASSERT_TRUE(r.decode(reply));
    // The elements arrive as ids 1, 3, 2 and end up as 3, 2, 1. Id 2 follows the named "c" in the
    // reply but has no name of its own, which is what the empty name at index 1 checks.
    ASSERT_EQ(r.items.size(), 3u);
    EXPECT_EQ(r.items[0].id, 3); // sorted by afterDecode
    EXPECT_EQ(r.items[0].time, 4102444800123LL);
    EXPECT_EQ(r.items[2].id, 1);
    EXPECT_EQ(r.items[2].name, "a");
    EXPECT_EQ(r.items[1].name, ""); // nothing carries over between elements
    ASSERT_EQ(r.owned.size(), 2u);
    // Elements of an owned list are reached through pointers, unlike those of items, which are
    // held by value.
    EXPECT_EQ(r.owned[1]->name, "x");
    ASSERT_TRUE(r.extra);
    EXPECT_EQ(r.extra->id, 77);
    EXPECT_TRUE(r.hasExtra);
    EXPECT_EQ(r.top.id, 9); // decoded from the reply object itself
    EXPECT_EQ(r.top.name, "top");
    EXPECT_EQ(r.endTime, 9007199254740993LL);
    EXPECT_EQ(r.troopIds, (std::vector<int>{12, 40, 7}));
    EXPECT_EQ(r.queue["qid"].asInt(), 5);
    EXPECT_TRUE(r.needTry);
    EXPECT_FLOAT_EQ(r.rate, 0.5f);
}

TEST(MessageFields, MissingAndMistypedKeysGiveDefaults)
{
    // The second text gives the keys values of the wrong kind. Nothing is converted, so the string
    // "9" doesn't become the number 9, and decode still returns true.
    for (const char* text : {"{}", R"({"items":{"id":1},"ownedItems":"x","troopIds":5,"queue":null,
                                        "needTry":"yes","id":"9","name":3,"extra":null})"}) {
        Json::Value reply = parsed(text);
        ItemsResponse r;
        ASSERT_TRUE(r.decode(reply)) << text;
        EXPECT_TRUE(r.items.empty()) << text;
        EXPECT_TRUE(r.owned.empty()) << text;
        EXPECT_TRUE(r.troopIds.empty()) << text;
        EXPECT_TRUE(r.queue.isNull()) << text;
        EXPECT_FALSE(r.needTry) << text;
        EXPECT_EQ(r.top.id, 0) << text;
        EXPECT_EQ(r.top.name, "") << text;
        EXPECT_EQ(r.endTime, -1) << text; // afterDecode's default for an absent key
    }
    // A key whose value is null counts as present, which separates it from the absent key further
    // down.
    Json::Value withNullExtra = parsed(R"({"extra":null})");
    ItemsResponse r;
    r.decode(withNullExtra);
    EXPECT_TRUE(r.hasExtra);
    ASSERT_TRUE(r.extra); // present, so made, and empty
    EXPECT_EQ(r.extra->id, 0);

    Json::Value noExtra = parsed("{}");
    // Decodes into the same object on purpose: the flag and the record left by the previous reply
    // have to be reset when the key is gone.
    r.decode(noExtra);
    EXPECT_FALSE(r.hasExtra);
    EXPECT_FALSE(r.extra); // a second decode forgets the first
}

TEST(MessageFields, RecordEncodesWhatItDecodes)
{
    Item item;
    ASSERT_TRUE(item.decode(parsed(R"({"id":4,"name":"n","time":-5})")));
    Json::Value out(Json::objectValue);
    item.encode(out);
    EXPECT_EQ(out, parsed(R"({"id":4,"name":"n","time":-5})"));

    // Arguments follow the field list, with the two items last; the other fields are empty or zero
    // to show how those are written.
    testmsg::MixedRequest request({}, {}, 0.0, false, 0, "", {item, item});
    Json::Value obj;
    request.encode(obj);
    ASSERT_EQ(obj["items"].size(), 2u);
    EXPECT_EQ(obj["items"][1]["name"].asString(), "n");
    // The two comma forms differ when empty: a list becomes an empty text, while a map still
    // writes its count and so becomes "0".
    EXPECT_EQ(obj["ids"].asString(), "");
    EXPECT_EQ(obj["takeResouces"].asString(), "0");
}

TEST(MessageFields, DescribeListsFieldsAndMasksCredentials)
{
    testmsg::LoginRequest login("secret-passport", "secret-password", "en_us", 3);
    const std::string text = login.describe();
    EXPECT_EQ(text, "LoginRequest{passport=***,password=***,locale=\"en_us\",version=3}");

    testmsg::CityInfoResponse city;
    // The credentials sit one level down, inside the "user" object, so masking has to look into
    // nested JSON and not just at the class's own fields.
    Json::Value reply = parsed(R"({"cityId":5,"user":{"passport":"p","email":"e@x","name":"n"}})");
    city.decode(reply);
    const std::string cityText = city.describe();
    EXPECT_NE(cityText.find("cityId=5"), std::string::npos);
    EXPECT_EQ(cityText.find("e@x"), std::string::npos);
    // Searches for the value with its quotes, since a bare p also occurs in the key "passport".
    EXPECT_EQ(cityText.find("\"p\""), std::string::npos);
    EXPECT_NE(cityText.find("\"name\":\"n\""), std::string::npos);

    EXPECT_EQ(testmsg::EmptyRequest().describe(), "EmptyRequest{}");
}

// A notification-like family: the base carries the code, each class its own fields.
class CodedBase : public AppMessage {
public:
    // The code comes from the derived class's constructor and not from a field list, so the
    // generated decode has no entry for it.
    explicit CodedBase(int code) : AppMessage("Notify", "Notify"), notifyType(code) {}
    int notifyType;
};
#define TM_FIELDS_TroopDie(F) F(IntCsv, troopIds, "troopIds")
class TroopDieNotice : public CodedBase {
    // The second argument is the base's initialiser, which lets the generated class sit on a base
    // other than AppMessage and pass it the code.
    VH_RESPONSE_ON(TroopDieNotice, CodedBase(2041), TM_FIELDS_TroopDie)
};

TEST(MessageFields, ResponseOnAnotherBaseKeepsTheBasesState)
{
    TroopDieNotice notice;
    // Checked before decoding: the 2041 comes from construction, not from the reply.
    EXPECT_EQ(notice.notifyType, 2041);
    Json::Value reply = parsed(R"({"type":"Notify","action":"Notify","notifyType":2041,"troopIds":"12,40,7"})");
    ASSERT_TRUE(notice.decode(reply));
    EXPECT_EQ(notice.troopIds, (std::vector<int>{12, 40, 7}));
    EXPECT_EQ(notice.getType(), "Notify");
    // Only the class's own list is described, so notifyType is absent.
    EXPECT_EQ(notice.describe(), "TroopDieNotice{troopIds=\"12,40,7\"}");
}

// Keys whose byte order trips a careless merge: prefixes, case, a byte above 0x7f, a key read
// by two fields, and a record read from the same object under "".
#define TM_FIELDS_OrderInner(F) F(Int, ab, "ab") F(Str, z, "z")
// Read from the same object as the record around it, and both want "ab", so one member has to
// serve two readers.
struct OrderInner {
    VH_RECORD(OrderInner, TM_FIELDS_OrderInner)
};
// In byte order the keys run "B", "a", "ab", "z" and then the accented one, which differs from the
// list's order. Comparing signed chars would wrongly put the accented key first, as its bytes lie
// above 0x7f.
#define TM_FIELDS_OrderRecord(F) \
    F(Int, a, "a") \
    F(Int, ab, "ab") \
    F(Int, upperB, "B") \
    F(Str, accent, "\xc3\xa9") \
    F(Int, againA, "a") \
    F(Rec<OrderInner>, inner, "") \
    F(Has, hasZ, "z")
struct OrderRecord {
    VH_RECORD(OrderRecord, TM_FIELDS_OrderRecord)
};

TEST(MessageFields, OneWalkFindsWhatKeyByKeyReadsFind)
{
    // Padding members move an object from the shared walk to key-by-key reads and past the
    // walk's capacity; every size must read the same.
    for (int padding : {0, 10, 30, static_cast<int>(Field::detail::MemberWalk::kCapacity) + 5}) {
        Json::Value obj = parsed(R"({"ab":2,"a":1,"B":3,"\u00e9":"e","z":"zz","b":9,"a0":8,"":7})");
        // Padding keys start with 'p' and so sort between "b" and "z". At the largest size the
        // walk's capacity is used up before "z" and the accented key are reached, yet both must
        // still be found.
        for (int i = 0; i < padding; ++i)
            obj["p" + std::to_string(100 + i)] = i;
        OrderRecord r;
        ASSERT_TRUE(r.decode(obj));
        EXPECT_EQ(r.a, 1) << padding;
        EXPECT_EQ(r.againA, 1) << padding;
        EXPECT_EQ(r.ab, 2) << padding;
        EXPECT_EQ(r.upperB, 3) << padding;
        EXPECT_EQ(r.accent, "e") << padding;
        EXPECT_EQ(r.inner.ab, 2) << padding;
        EXPECT_EQ(r.inner.z, "zz") << padding;
        EXPECT_TRUE(r.hasZ) << padding;

        // Inside an array, beside a sibling that lacks the keys.
        Json::Value list(Json::arrayValue);
        // The empty object goes first, so values found in one element can't be mistaken for the
        // other's: the first record must keep its defaults.
        list.append(Json::Value(Json::objectValue));
        list.append(obj);
        Json::Value holder(Json::objectValue);
        holder["items"] = list;
        std::vector<OrderRecord> records;
        Field::RecList<OrderRecord>::read(holder, "items", records);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].a, 0) << padding;
        EXPECT_FALSE(records[0].hasZ) << padding;
        EXPECT_EQ(records[1].inner.z, "zz") << padding;
    }
    OrderRecord none;
    // Any value that isn't an object acts like an empty one, and decode still returns true.
    EXPECT_TRUE(none.decode(Json::Value(5))); // not an object: defaults
    EXPECT_EQ(none.ab, 0);
}

TEST(MessageFields, NamePrefixIsTheFirstEightBytesBigEndian)
{
    // Every length the short-name reads cover, with bytes above 0x7f, against byte by byte.
    const std::string name = "\xe9z\x80" "Ab\xff" "c0de";
    for (unsigned length = 0; length <= name.size(); ++length) {
        uint64_t expected = 0;
        // The first byte lands in the top bits and missing bytes stay zero: length 1 gives
        // 0xE900000000000000. The cast to unsigned char matters because a signed 0xe9 would spread
        // its sign over the higher bits.
        for (unsigned i = 0; i < length && i < 8; ++i)
            expected |= static_cast<uint64_t>(static_cast<unsigned char>(name[i])) << (56 - 8 * i);
        EXPECT_EQ(Field::detail::namePrefix(name.data(), length), expected) << length;
    }
}

TEST(MessageFields, CommaTextsFollowTheServersForm)
{
    struct Case {
        const char* text;
        std::vector<int> ints;
    };
    // A comma at the end adds no number, but one at the start leaves an empty first part that
    // reads as 0, as does a part without digits. A leading blank and a sign are accepted, and
    // 99999999999 stops at the largest int.
    const Case cases[] = {
        {"", {}},
        {"3,17,250", {3, 17, 250}},
        {"1,", {1}},
        {",5", {0, 5}},
        {"x,2", {0, 2}},
        {" -4,+6", {-4, 6}},
        {"99999999999", {2147483647}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommaText::splitInts(c.text), c.ints) << c.text;

    // The leading 2 is the number of pairs, followed by 1,10 and 4,40.
    EXPECT_EQ(CommaText::joinIntMap({{1, 10}, {4, 40}}), "2,1,10,4,40");
    EXPECT_EQ(CommaText::splitIntMap("2,1,10,4,40"), (std::map<int, int>{{1, 10}, {4, 40}}));
    // The count is only a promise: reading stops where the numbers do.
    EXPECT_EQ(CommaText::splitIntMap("1000000,1,10,4"), (std::map<int, int>{{1, 10}}));
    // A repeated key keeps its first value: key 1 stays at 10 and the later 20 is dropped.
    EXPECT_EQ(CommaText::splitIntMap("2,1,10,1,20"), (std::map<int, int>{{1, 10}}));
}

// Every kind, each given the number where it reads a number, a text, a list or a record.
#define TM_FIELDS_EveryKind(F) \
    F(Int, i, "n") \
    F(Int64, i64, "n") \
    F(Bool, b, "n") \
    F(Real, r, "n") \
    F(Float, f, "n") \
    F(Str, s, "n") \
    F(IntCsv, csvOfNumber, "n") \
    F(IntMapCsv, mapOfNumber, "n") \
    F(IntArray, intsOfNumber, "n") \
    F(StrArray, textsOfNumber, "n") \
    F(Rec<Item>, recOfNumber, "n") \
    F(RecList<Item>, recsOfNumber, "n") \
    F(OwnedList<Item>, ownedOfNumber, "n") \
    F(OwnedOpt<Item>, optOfNumber, "n") \
    F(Keep, kept, "n") \
    F(Has, has, "n") \
    F(IntCsv, csv, "csv") \
    F(IntMapCsv, map, "map") \
    F(IntArray, ints, "ints") \
    F(StrArray, texts, "ints") \
    F(Rec<Item>, rec, "rec") \
    F(RecList<Item>, recs, "recs") \
    F(OwnedList<Item>, owned, "recs") \
    F(OwnedOpt<Item>, opt, "rec")
// Sixteen fields read the same key "n", so one number meets each kind directly. The other eight
// read it where it is nested: in a comma text, an array, a record or a list of records.
struct EveryKind {
    VH_RECORD(EveryKind, TM_FIELDS_EveryKind)
};

// No kind throws; each number saturates within its kind's range or gives the default, and a
// comma text that holds it reads its value.
TEST(MessageFields, NoKindThrowsOnAnyNumber)
{
    // The table carries the expected results beside each number, so a new row needs its values for
    // Int64, Real, Float and comma text filled in as well.
    for (const varnhelm::test::HostileNumber& c : varnhelm::test::kHostileNumbers) {
        SCOPED_TRACE(c.text);
        const std::string n = c.text;
        // For a number N this builds "n":N, "csv":"N,7", "map":"1,N,N" and "ints":[N], then a
        // record and a list of one record with N in their fields.
        const Json::Value reply = parsed("{\"n\":" + n + ",\"csv\":\"" + n + ",7\",\"map\":\"1," + n + "," + n +
                                         "\",\"ints\":[" + n + "],\"rec\":{\"id\":" + n + ",\"name\":" + n +
                                         ",\"time\":" + n + "},\"recs\":[{\"id\":" + n + ",\"time\":" + n + "}]}");
        EveryKind r;
        ASSERT_NO_THROW(r.decode(reply));
        // Int gives its default of 0 for these numbers, while Int64 gives the row's own value. The
        // same split returns below, where a record's id is 0 but its time is not reset.
        EXPECT_EQ(r.i, 0);
        EXPECT_EQ(r.i64, c.asInt64);
        EXPECT_TRUE(r.b);
        EXPECT_DOUBLE_EQ(r.r, c.asReal);
        EXPECT_FLOAT_EQ(r.f, c.asFloat);
        EXPECT_EQ(r.s, "");
        // A bare number is not a text, list or record, so these kinds come out empty or at their
        // defaults.
        EXPECT_TRUE(r.csvOfNumber.empty());
        EXPECT_TRUE(r.mapOfNumber.empty());
        EXPECT_TRUE(r.intsOfNumber.empty());
        EXPECT_TRUE(r.textsOfNumber.empty());
        EXPECT_EQ(r.recOfNumber.id, 0);
        EXPECT_TRUE(r.recsOfNumber.empty());
        EXPECT_TRUE(r.ownedOfNumber.empty());
        // The key is present, so the optional record is made even though a number can't fill it,
        // and its fields keep their defaults.
        ASSERT_TRUE(r.optOfNumber);
        EXPECT_EQ(r.optOfNumber->time, 0);
        EXPECT_EQ(r.kept, reply["n"]);
        EXPECT_TRUE(r.has);
        // The 7 after the number shows that an overlong value ends at its comma and doesn't
        // disturb the next one.
        EXPECT_EQ(r.csv, (std::vector<int>{c.inCommaText, 7}));
        // Key and value are the same number and saturate alike, so one pair remains.
        EXPECT_EQ(r.map, (std::map<int, int>{{c.inCommaText, c.inCommaText}}));
        // An element that doesn't fit stays in the array as 0, or as an empty text in the next
        // line, so positions are kept.
        EXPECT_EQ(r.ints, std::vector<int>{0});
        EXPECT_EQ(r.texts, std::vector<std::string>{""});
        EXPECT_EQ(r.rec.id, 0);
        EXPECT_EQ(r.rec.name, "");
        EXPECT_EQ(r.rec.time, c.asInt64);
        ASSERT_EQ(r.recs.size(), 1u);
        EXPECT_EQ(r.recs[0].time, c.asInt64);
        ASSERT_EQ(r.owned.size(), 1u);
        EXPECT_EQ(r.owned[0]->id, 0);
        ASSERT_TRUE(r.opt);
        EXPECT_EQ(r.opt->time, c.asInt64);
        // Describing has to cope with the same values; the cast discards the text, as only the
        // absence of an exception matters.
        EXPECT_NO_THROW((void)r.describe());
    }
}

} // namespace
