#pragma once
// One table row per record: how to decode, encode and refresh it, and what its full fixture
// (tests/fixtures/full-records/<part>.json, one object per record, every key the server sends
// with a distinct value) should give. The shared table tests (RecordCaseTable.cpp) run each
// row through the full fixture, a sparse one, wrong types, non-objects, refresh and a
// second decode.

#include <gtest/gtest.h>
#include <json/json.h>

#include <functional>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace recordtable {

// The fixture of one record of a part's file.
Json::Value fixture(const std::string& part, const std::string& record);
// Compact text, the same for equal values whatever integer kind holds them.
std::string text(const Json::Value& value);
Json::Value parse(const std::string& text);

template <class R>
Json::Value encoded(const R& record)
{
    Json::Value out(Json::objectValue);
    record.encode(out);
    return out;
}

template <class R>
R decoded(const Json::Value& value)
{
    R record;
    record.decode(value);
    return record;
}

template <class R, class = void>
struct Refreshable : std::false_type {};
template <class R>
struct Refreshable<R, std::void_t<decltype(std::declval<R&>().refresh(std::declval<const R&>()))>> : std::true_type {};

struct RecordCase {
    std::string part;
    std::string name;
    // A fresh record decoded from the value, encoded again.
    std::function<Json::Value(const Json::Value&)> roundTrip;
    // One record decoded twice from the value, encoded.
    std::function<Json::Value(const Json::Value&)> decodedTwice;
    // A record decoded from `into`, refreshed from one decoded from `from`, encoded.
    std::function<Json::Value(const Json::Value& from, const Json::Value& into)> refreshed;
    Json::Value defaults;
    // Fixture keys the record deliberately does not keep.
    std::vector<std::string> dropped;
    // Top-level keys that refresh leaves alone.
    std::vector<std::string> keptByRefresh;
    // Arrays that a decode empties first; every other array is appended to.
    std::vector<std::string> emptiedLists;
    // Adjusts the expected encoding when the input lacks keys that have their own defaults.
    std::function<void(Json::Value& expected, const Json::Value& input)> absentRule;

    RecordCase& drops(std::vector<std::string> keys) { dropped = std::move(keys); return *this; }
    RecordCase& keeps(std::vector<std::string> keys) { keptByRefresh = std::move(keys); return *this; }
    RecordCase& empties(std::vector<std::string> keys) { emptiedLists = std::move(keys); return *this; }
    RecordCase& whenAbsent(std::function<void(Json::Value&, const Json::Value&)> rule)
    {
        absentRule = std::move(rule);
        return *this;
    }
};

template <class R>
RecordCase recordCase(const char* part, const char* name)
{
    RecordCase c;
    c.part = part;
    c.name = name;
    c.roundTrip = [](const Json::Value& v) { return encoded(decoded<R>(v)); };
    c.decodedTwice = [](const Json::Value& v) {
        R record;
        record.decode(v);
        record.decode(v);
        return encoded(record);
    };
    if constexpr (Refreshable<R>::value) {
        c.refreshed = [](const Json::Value& from, const Json::Value& into) {
            R target = decoded<R>(into);
            target.refresh(decoded<R>(from));
            return encoded(target);
        };
    }
    c.defaults = encoded(R());
    return c;
}

// A failing row shows as its part and record.
void PrintTo(const RecordCase& c, std::ostream* os);

// Table test names: the record's name.
std::string caseName(const ::testing::TestParamInfo<RecordCase>& info);

class RecordTable : public ::testing::TestWithParam<RecordCase> {
protected:
    Json::Value full() const { return fixture(GetParam().part, GetParam().name); }
};

// Runs the shared table tests over a group's rows.
#define VH_RECORD_TABLE(Group, rows) \
    using ::recordtable::RecordTable; \
    INSTANTIATE_TEST_SUITE_P(Group, RecordTable, ::testing::ValuesIn(rows), ::recordtable::caseName)

} // namespace recordtable
