/*
 * Runs each record's table row through six shared tests and holds the helpers that build their
 * input. A test takes the record's full fixture, derives an input from it, passes that to the
 * row's decode and encode functions and compares the result as text. The expected value comes
 * either from the fixture or from the encoding of a default record, adjusted by the exceptions the
 * row declares. Fixture files are parsed once and kept for later tests.
 */
#include "RecordCaseTable.h"

#include "Net/JsonRead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace recordtable {

namespace {

// Returns a reference into a static map, which stays valid when other parts are loaded later
// because a std::map does not move its elements.
const Json::Value& partFile(const std::string& part)
{
    static std::map<std::string, Json::Value> loaded;
    auto found = loaded.find(part);
    if (found != loaded.end())
        return found->second;
    std::ifstream in(std::string(VARNHELM_FIXTURES_DIR) + "/full-records/" + part + ".json");
    std::stringstream content;
    content << in.rdbuf();
    // A file that can't be opened arrives here as empty text, and the result is stored under the
    // part's name like any other.
    return loaded[part] = parse(content.str());
}

bool contains(const std::vector<std::string>& keys, const std::string& key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Takes the value as a copy, so removing keys leaves the caller's fixture whole.
Json::Value withoutDropped(Json::Value value, const RecordCase& c)
{
    for (const std::string& key : c.dropped)
        value.removeMember(key);
    return value;
}

Json::Value expectedFromDefaults(const RecordCase& c, const Json::Value& input)
{
    Json::Value expected = c.defaults;
    // The rule sees the input as well, since what it changes depends on which keys are missing
    // there.
    if (c.absentRule)
        c.absentRule(expected, input);
    return expected;
}

// Every value swapped for one of another JSON kind: texts become objects, numbers and
// flags texts, arrays texts and objects numbers.
Json::Value wrongTypes(const Json::Value& full)
{
    Json::Value out(Json::objectValue);
    for (const std::string& key : full.getMemberNames()) {
        const Json::Value& v = full[key];
        if (v.isString())
            out[key] = Json::Value(Json::objectValue);
        else if (v.isNumeric() || v.isBool())
            out[key] = "7";
        else if (v.isArray())
            out[key] = "[]";
        else
            out[key] = 5;
    }
    return out;
}

// Other values of the same kinds, for the record a refresh overwrites.
Json::Value otherValues(const Json::Value& full)
{
    if (full.isString())
        return Json::Value("b-" + full.asString());
    if (full.isBool())
        return Json::Value(!full.asBool());
    // JsonCpp counts whole numbers as doubles too, so the second condition is needed. 2.5 becomes
    // 1002.5 here, while 3 falls through to the integer branch and becomes 1003.
    if (full.isDouble() && !full.isIntegral())
        return Json::Value(full.asDouble() + 1000.0);
    if (full.isIntegral())
        return Json::Value(static_cast<Json::Int64>(full.asInt64() + 1000));
    Json::Value out = full;
    if (full.isArray()) {
        for (Json::ArrayIndex i = 0; i < full.size(); ++i)
            out[i] = otherValues(full[i]);
        // The extra element makes the array longer than the source's, so a refresh that overwrote
        // elements without shortening the list would be noticed. An empty array gains a null.
        out.append(otherValues(full[0u]));
    } else if (full.isObject()) {
        for (const std::string& key : full.getMemberNames())
            out[key] = otherValues(full[key]);
    }
    return out;
}

} // namespace

// A parse failure is reported but does not stop the test, which goes on with whatever the value
// then holds.
Json::Value parse(const std::string& text)
{
    Json::Value value;
    EXPECT_TRUE(JsonRead::parseNetwork(text, value)) << text;
    return value;
}

Json::Value fixture(const std::string& part, const std::string& record)
{
    const Json::Value& all = partFile(part);
    EXPECT_TRUE(all.isMember(record)) << part << " has no fixture for " << record;
    // A missing record gives null here, which is why the full fixture test asserts an object
    // before it compares.
    return all[record];
}

// JsonCpp keeps object keys sorted, so the order in which fields were encoded does not matter to
// the comparison.
std::string text(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

// GoogleTest finds this by the argument's namespace, so it has to stay beside RecordCase.
void PrintTo(const RecordCase& c, std::ostream* os)
{
    *os << c.part << "/" << c.name;
}

// GoogleTest wants these names unique within a group and made of letters, digits and underscores,
// so a record's name has to fit that.
std::string caseName(const ::testing::TestParamInfo<RecordCase>& info)
{
    return info.param.name;
}

TEST_P(RecordTable, FullFixtureFillsEveryField)
{
    const RecordCase& c = GetParam();
    const Json::Value in = full();
    ASSERT_TRUE(in.isObject());
    EXPECT_EQ(text(c.roundTrip(in)), text(withoutDropped(in, c)));
}

// Every second key is kept, starting from the second: of a, b, c, d, e the sparse input holds b
// and d. The expectation starts from the defaults and is overwritten with the keys that were sent,
// apart from those the record drops. A one-key fixture gives an empty input.
TEST_P(RecordTable, SparseFixtureLeavesMissingKeysAtDefaults)
{
    const RecordCase& c = GetParam();
    const Json::Value in = full();
    Json::Value sparse(Json::objectValue);
    const std::vector<std::string> keys = in.getMemberNames();
    for (std::size_t i = 1; i < keys.size(); i += 2)
        sparse[keys[i]] = in[keys[i]];
    Json::Value expected = expectedFromDefaults(c, sparse);
    for (const std::string& key : sparse.getMemberNames())
        if (!contains(c.dropped, key))
            expected[key] = sparse[key];
    EXPECT_EQ(text(c.roundTrip(sparse)), text(expected));
}

// All keys are present here but none has a usable kind, so a row's absentRule must go by presence
// and not by value.
TEST_P(RecordTable, WrongTypesReadAsDefaults)
{
    const RecordCase& c = GetParam();
    const Json::Value in = wrongTypes(full());
    EXPECT_EQ(text(c.roundTrip(in)), text(expectedFromDefaults(c, in)));
}

// The raw input goes to absentRule too, so a rule has to cope with null, arrays and plain values.
TEST_P(RecordTable, NonObjectReadsAsEmptyObject)
{
    const RecordCase& c = GetParam();
    const Json::Value inputs[] = {Json::Value(), Json::Value(Json::arrayValue), Json::Value(12), Json::Value("text"),
                                  Json::Value(true)};
    for (const Json::Value& in : inputs)
        EXPECT_EQ(text(c.roundTrip(in)), text(expectedFromDefaults(c, in))) << text(in);
}

TEST_P(RecordTable, RefreshCopiesEveryFieldButTheKeptOnes)
{
    const RecordCase& c = GetParam();
    // recordCase leaves this function empty for a type without a matching refresh, and calling an
    // empty std::function would throw.
    if (!c.refreshed)
        return; // a record without refresh
    const Json::Value from = full();
    const Json::Value into = otherValues(from);
    const Json::Value before = c.roundTrip(into);
    Json::Value expected = c.roundTrip(from);
    // Kept keys take the value the target had before, and that value differs from the source's
    // because otherValues changed it.
    for (const std::string& key : c.keptByRefresh)
        expected[key] = before[key];
    EXPECT_EQ(text(c.refreshed(from, into)), text(expected));
}

// An array [a, b] is expected as [a, b, a, b] after two decodes, unless the row lists it as
// emptied. Other values are simply overwritten with the same content. The rule covers top-level
// keys only.
TEST_P(RecordTable, SecondDecodeAppendsOrEmptiesLists)
{
    const RecordCase& c = GetParam();
    const Json::Value in = full();
    Json::Value expected = c.roundTrip(in);
    for (const std::string& key : expected.getMemberNames()) {
        if (!expected[key].isArray() || contains(c.emptiedLists, key))
            continue;
        // The copy is needed because the loop appends to the very array it would otherwise be
        // walking.
        const Json::Value once = expected[key];
        for (const Json::Value& element : once)
            expected[key].append(element);
    }
    EXPECT_EQ(text(c.decodedTwice(in)), text(expected));
}

// The instantiations live with each group of records.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RecordTable);

} // namespace recordtable
