#pragma once
// Field kinds and declaration macros for the records of game state (Mem*, Cfg* and kin).
//
// A record is a plain value type declared as the list of its fields, one line a field:
//
//   #define VH_FIELDS_MemCityField(F)  F(Int, level, "level")  F(IntFrom64, stateEndtime, "stateEndtime")
//   struct MemCityField {
//       VH_MODEL_RECORD(MemCityField, VH_FIELDS_MemCityField)
//   };
//
// VH_MODEL_RECORD gives the members, decode(const Json::Value&) (every field in list order,
// then the record's own `void afterDecode(const Json::Value&)` when it has one), a refresh
// that copies every field, encode and the debug text. VH_MODEL_FIELDS is the same without
// refresh, for records that copy only part of themselves.
//
// Kinds added here to those of Net/MessageFields.h:
//   IntFrom64     int32_t, read as a 64-bit integer and cut to its low 32 bits
//   Int64From32   int64_t, read as a 32-bit integer and sign-extended
//   IntFlag       bool, true when the integer read is not 0 (a JSON bool counts as 0 or 1)
//   OptInt, OptBool  read only when the key is present; otherwise the field is unchanged
//   Calc<T>       a field that no key fills (afterDecode or the record's rules set it)
//   Nested<R>     a record decoded in place by its own decode; key "" means the same object
//   List<R>       std::list<R>; decode appends one record per array element
//   FreshList<R>  std::list<R>; decode empties it first, then appends
//   Vector<R>     std::vector<R>; decode appends one record per array element
//   IntHashCsv    std::unordered_map<int32_t,int32_t> from "count,key,value,..." text; decode
//                 adds pairs (a key already there keeps its value)
//
// Unlike Rec<R> and RecList<R>, the nested kinds here never reset what they hold: a record
// decoded twice in place is overwritten key by key, and its containers grow unless the kind
// says that they are emptied.

#include "Model/RecordCommaText.h"
#include "Net/MessageFields.h"

#include <cstdint>
#include <list>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Field {

namespace detail {

template <class R, class = void>
struct HasAfterDecode : std::false_type {};
template <class R>
struct HasAfterDecode<R, std::void_t<decltype(std::declval<R&>().afterDecode(std::declval<const Json::Value&>()))>>
    : std::true_type {};

template <class R>
void runAfterDecode(R& record, const Json::Value& obj)
{
    if constexpr (HasAfterDecode<R>::value)
        record.afterDecode(obj);
}

// Writes a nested record; under the key "" it adds its members to the enclosing object.
template <class R>
void encodeNested(const R& record, Json::Value& obj, const char* key)
{
    if (*key)
        encodeRecord(record, obj[key]);
    else
        record.encode(obj);
}

template <class Container>
void appendRecords(const Json::Value& arr, Container& out)
{
    if (!arr.isArray())
        return;
    for (Json::ArrayIndex i = 0; i < arr.size(); ++i) {
        out.emplace_back();
        decodeRecord(out.back(), arr[i]);
    }
}

template <class Container>
void writeRecords(Json::Value& obj, const char* key, const Container& records)
{
    Json::Value arr(Json::arrayValue);
    for (const auto& r : records)
        encodeRecord(r, arr.append(Json::Value()));
    target(obj, key) = std::move(arr);
}

int32_t lowBits32(int64_t value);
bool intFlag(const Json::Value& value);

} // namespace detail

// Records handed on whole (in a dialog's bundle): a container as a JSON array, and back; a value
// that is no array gives an empty container.
template <class Container>
Json::Value recordsToJson(const Container& records)
{
    Json::Value arr(Json::arrayValue);
    for (const auto& r : records)
        detail::encodeRecord(r, arr.append(Json::Value()));
    return arr;
}

template <class Container>
Container recordsFromJson(const Json::Value& arr)
{
    Container out;
    detail::appendRecords(arr, out);
    return out;
}

struct IntFrom64 {
    using type = int32_t;
    static void take(const Json::Value* f, type& v) { v = detail::lowBits32(JsonRead::toInt64(detail::orNull(f))); }
    static void read(const Json::Value& o, const char* k, type& v) { take(detail::found(o, k), v); }
    static void write(Json::Value& o, const char* k, const type& v) { detail::target(o, k) = Json::Int(v); }
    static void describe(std::string& out, const type& v) { out += std::to_string(v); }
};

struct Int64From32 {
    using type = int64_t;
    static void take(const Json::Value* f, type& v) { v = static_cast<int64_t>(JsonRead::toInt(detail::orNull(f))); }
    static void read(const Json::Value& o, const char* k, type& v) { take(detail::found(o, k), v); }
    static void write(Json::Value& o, const char* k, const type& v) { detail::target(o, k) = Json::Int64(v); }
    static void describe(std::string& out, const type& v) { out += std::to_string(v); }
};

struct IntFlag {
    using type = bool;
    static void take(const Json::Value* f, type& v) { v = detail::intFlag(detail::orNull(f)); }
    static void read(const Json::Value& o, const char* k, type& v) { take(detail::found(o, k), v); }
    static void write(Json::Value& o, const char* k, const type& v) { detail::target(o, k) = v ? 1 : 0; }
    static void describe(std::string& out, const type& v) { out += v ? "true" : "false"; }
};

template <class K>
struct Opt {
    using type = typename K::type;
    static void take(const Json::Value* f, type& v)
    {
        if (f)
            K::take(f, v);
    }
    static void read(const Json::Value& o, const char* k, type& v)
    {
        if (JsonRead::has(o, k))
            K::read(o, k, v);
    }
    static void write(Json::Value& o, const char* k, const type& v) { K::write(o, k, v); }
    static void describe(std::string& out, const type& v) { K::describe(out, v); }
};

using OptInt = Opt<Int>;
using OptBool = Opt<Bool>;

template <class T>
struct Calc {
    using type = T;
    static void read(const Json::Value&, const char*, type&) {}
    static void write(Json::Value&, const char*, const type&) {}
    static void describe(std::string& out, const type& v)
    {
        if constexpr (std::is_same_v<T, bool>)
            out += v ? "true" : "false";
        else if constexpr (std::is_arithmetic_v<T>)
            out += std::to_string(v);
        else if constexpr (std::is_same_v<T, std::string>)
            detail::appendQuoted(out, v);
        else
            detail::describeRecord(out, v);
    }
};

template <class R>
struct Nested {
    using type = R;
    static void take(const Json::Value* f, type& v) { detail::decodeRecord(v, detail::orNull(f)); }
    static void read(const Json::Value& o, const char* k, type& v) { detail::decodeRecord(v, detail::source(o, k)); }
    static void write(Json::Value& o, const char* k, const type& v) { detail::encodeNested(v, o, k); }
    static void describe(std::string& out, const type& v) { detail::describeRecord(out, v); }
};

template <class R>
struct List {
    using type = std::list<R>;
    static void take(const Json::Value* f, type& v) { detail::appendRecords(detail::orNull(f), v); }
    static void read(const Json::Value& o, const char* k, type& v) { detail::appendRecords(detail::source(o, k), v); }
    static void write(Json::Value& o, const char* k, const type& v) { detail::writeRecords(o, k, v); }
    static void describe(std::string& out, const type& v) { detail::describeCount(out, v); }
};

template <class R>
struct FreshList {
    using type = std::list<R>;
    static void take(const Json::Value* f, type& v)
    {
        v.clear();
        detail::appendRecords(detail::orNull(f), v);
    }
    static void read(const Json::Value& o, const char* k, type& v) { take(detail::found(o, k), v); }
    static void write(Json::Value& o, const char* k, const type& v) { detail::writeRecords(o, k, v); }
    static void describe(std::string& out, const type& v) { detail::describeCount(out, v); }
};

template <class R>
struct Vector {
    using type = std::vector<R>;
    static void take(const Json::Value* f, type& v) { detail::appendRecords(detail::orNull(f), v); }
    static void read(const Json::Value& o, const char* k, type& v) { detail::appendRecords(detail::source(o, k), v); }
    static void write(Json::Value& o, const char* k, const type& v) { detail::writeRecords(o, k, v); }
    static void describe(std::string& out, const type& v) { detail::describeCount(out, v); }
};

struct IntHashCsv {
    using type = RecordCommaText::IntHashMap;
    static void take(const Json::Value* f, type& v) { RecordCommaText::addPairs(JsonRead::toString(detail::orNull(f)), v); }
    static void read(const Json::Value& o, const char* k, type& v) { take(detail::found(o, k), v); }
    static void write(Json::Value& o, const char* k, const type& v);
    static void describe(std::string& out, const type& v) { detail::describeCount(out, v); }
};

} // namespace Field

// Members, decode (fields in order, then afterDecode), encode and the debug text.
#define VH_MODEL_FIELDS(Class, FIELDS) \
    VH_RECORD_FIELDS(Class, FIELDS) \
    void decode(const Json::Value& obj) \
    { \
        VH_READ_FIELDS(FIELDS, obj); \
        ::Field::detail::runAfterDecode(*this, obj); \
    }

// The same with a refresh that copies every field.
#define VH_MODEL_RECORD(Class, FIELDS) \
    VH_MODEL_FIELDS(Class, FIELDS) \
    void refresh(const Class& other) \
    { \
        if (this != &other) \
            *this = other; \
    }
