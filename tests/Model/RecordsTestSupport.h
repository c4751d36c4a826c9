#pragma once
// Helpers for the record tests: JSON from text or from the record fixtures, and a record
// type seen through decode and encode, so one table can walk records of every type.

#include "Net/JsonRead.h"

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

namespace records_test {

Json::Value parsed(const std::string& text);

// One record's entry of tests/fixtures/records/<file>: {"full": {...}, "sparse": {...}}.
Json::Value fixture(const std::string& file, const std::string& record);

// A copy of value with the keys removed at every depth.
Json::Value withoutKeys(const Json::Value& value, const std::set<std::string>& keys);

// What a record of one type writes back after decoding a value, and after nothing at all.
struct RecordCase {
    std::string name;
    std::string file;
    // Keys the record turns into other fields (or deliberately drops); they are checked by
    // the record's own tests, not by the round trip.
    std::set<std::string> derivedKeys;
    std::function<Json::Value(const Json::Value&)> decodeThenEncode;
    std::function<Json::Value()> encodeFresh;
    // Decodes the first value, refreshes from a record decoded from the second, encodes.
    // Empty for records whose refresh copies only part of them (their own tests cover it)
    // and for those without one.
    std::function<Json::Value(const Json::Value&, const Json::Value&)> refreshThenEncode;
};

template <class R, class = void>
struct HasSelfRefresh : std::false_type {};
template <class R>
struct HasSelfRefresh<R, std::void_t<decltype(std::declval<R&>().refresh(std::declval<const R&>()))>>
    : std::true_type {};

// Test names and failures show the record's name, not its bytes.
inline void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

enum class Refresh { CopiesAll, Partial };

template <class R>
RecordCase recordCase(const std::string& name, const std::string& file, std::set<std::string> derived = {},
                      Refresh refresh = Refresh::CopiesAll)
{
    RecordCase c;
    c.name = name;
    c.file = file;
    c.derivedKeys = std::move(derived);
    c.decodeThenEncode = [](const Json::Value& in) {
        R record;
        record.decode(in);
        Json::Value out(Json::objectValue);
        record.encode(out);
        return out;
    };
    c.encodeFresh = [] {
        Json::Value out(Json::objectValue);
        R().encode(out);
        return out;
    };
    if constexpr (HasSelfRefresh<R>::value) {
        if (refresh == Refresh::CopiesAll)
            c.refreshThenEncode = [](const Json::Value& into, const Json::Value& from) {
                R target, source;
                target.decode(into);
                source.decode(from);
                target.refresh(source);
                Json::Value out(Json::objectValue);
                target.encode(out);
                return out;
            };
    }
    return c;
}

} // namespace records_test
