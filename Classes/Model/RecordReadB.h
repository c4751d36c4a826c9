#pragma once
// More field kinds for the records of game state, beside those of Model/RecordFields.h,
// and a refresh that copies field by field.
//
// Kinds (namespace Field):
//   IntOneFlag      bool, true only when the integer read is 1 (a JSON bool counts as 0 or 1)
//   IntFromText     int32_t sent as decimal text ("12"), read as a comma-text piece reads
//   IntHashTriples  hash map from "count,a,b,c,a,b,c..." text: each complete group adds
//                   a -> b (the third number is dropped); a key already there keeps its value
//   NoRefresh<K>    kind K that refresh leaves alone
//
// VH_MODEL_RECORD_FIELDWISE(Class, FIELDS) is VH_MODEL_FIELDS with a refresh that copies
// each field of the list: NoRefresh fields keep their value, a nested record that has a
// refresh of its own is refreshed, everything else is assigned (so containers are emptied
// and refilled in order).

#include "Model/RecordFields.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace RecordRead {

// The decimal value at the start of text (blanks and a sign allowed, no digits give 0,
// out-of-range values saturate).
int32_t decimalOf(const std::string& text);

// Adds the groups of three that follow the leading count, a -> b; bounded by the numbers
// present, whatever count the text claims.
void addTriples(const std::string& text, RecordCommaText::IntHashMap& map);

} // namespace RecordRead

namespace Field {

struct IntOneFlag {
    using type = bool;
    static void read(const Json::Value& o, const char* k, type& v)
    {
        const Json::Value& value = detail::source(o, k);
        v = value.isBool() ? value.asBool() : JsonRead::toInt64(value) == 1;
    }
    static void write(Json::Value& o, const char* k, const type& v) { detail::target(o, k) = v ? 1 : 0; }
    static void describe(std::string& out, const type& v) { out += v ? "true" : "false"; }
};

struct IntFromText {
    using type = int32_t;
    static void read(const Json::Value& o, const char* k, type& v)
    {
        const Json::Value& value = detail::source(o, k);
        // A server that sends the number itself means the same value.
        v = value.isString() ? RecordRead::decimalOf(value.asString()) : JsonRead::toInt(value);
    }
    static void write(Json::Value& o, const char* k, const type& v) { detail::target(o, k) = std::to_string(v); }
    static void describe(std::string& out, const type& v) { out += std::to_string(v); }
};

struct IntHashTriples {
    using type = RecordCommaText::IntHashMap;
    static void read(const Json::Value& o, const char* k, type& v)
    {
        RecordRead::addTriples(JsonRead::toString(detail::source(o, k)), v);
    }
    // Written back with 0 in each group's dropped place.
    static void write(Json::Value& o, const char* k, const type& v);
    static void describe(std::string& out, const type& v) { detail::describeCount(out, v); }
};

template <class K>
struct NoRefresh {
    using type = typename K::type;
    static void read(const Json::Value& o, const char* k, type& v) { K::read(o, k, v); }
    static void write(Json::Value& o, const char* k, const type& v) { K::write(o, k, v); }
    static void describe(std::string& out, const type& v) { K::describe(out, v); }
};

namespace detail {

template <class R, class = void>
struct HasRefresh : std::false_type {};
template <class R>
struct HasRefresh<R, std::void_t<decltype(std::declval<R&>().refresh(std::declval<const R&>()))>> : std::true_type {};

// How a field-by-field refresh copies one field of a kind.
template <class K>
struct Refresher {
    template <class T>
    static void apply(T& to, const T& from) { to = from; }
};

template <class R>
struct Refresher<Nested<R>> {
    static void apply(R& to, const R& from)
    {
        if constexpr (HasRefresh<R>::value)
            to.refresh(from);
        else
            to = from;
    }
};

template <class R>
struct Refresher<Calc<R>> : Refresher<Nested<R>> {};

template <class K>
struct Refresher<NoRefresh<K>> {
    template <class T>
    static void apply(T&, const T&) {}
};

} // namespace detail
} // namespace Field

#define VH_FIELD_REFRESH(Kind, name, key) ::Field::detail::Refresher<::Field::Kind>::apply(name, vhFrom.name);

// Copies every field of the list from other, as the kinds say.
#define VH_REFRESH_FIELDS(FIELDS, other) \
    do { const auto& vhFrom = (other); FIELDS(VH_FIELD_REFRESH) (void)vhFrom; } while (0)

#define VH_MODEL_RECORD_FIELDWISE(Class, FIELDS) \
    VH_MODEL_FIELDS(Class, FIELDS) \
    void refresh(const Class& other) \
    { \
        if (this != &other) \
            VH_REFRESH_FIELDS(FIELDS, other); \
    }
