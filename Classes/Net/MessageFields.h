#pragma once
// Messages and records declared as the list of their fields.
//
// A class names its fields once, as an X-macro list of F(kind, member, "json key") entries;
// the macros at the end turn that list into the members, the request constructor (its
// arguments in list order), encode, decode and the debug text:
//
//   #define VH_FIELDS_User_GetCityInfoRequest(F) F(Int, cityId, "cityId")
//   class GetCityInfoRequest : public AppMessage {
//       VH_REQUEST(GetCityInfoRequest, "User", "getCityInfo", VH_FIELDS_User_GetCityInfoRequest)
//   };
//
// Field-list macros are global names while class names repeat across modules (World and Mail
// share some), so a list is named VH_FIELDS_<Module>_<Class>. Responses on another base
// (the notifications) use VH_RESPONSE_ON with the base's constructor call; records of game
// state use VH_RECORD.
//
// Kinds (namespace Field), with the member type they declare:
//   Int int32_t, Int64 int64_t, Bool bool, Real double, Float float (sent as a JSON real),
//   Str std::string; IntCsv std::vector<int> and IntMapCsv std::map<int,int>, both carried
//   in one comma string; IntArray, StrArray: JSON arrays as vectors;
//   Rec<R> one record by value; RecList<R> std::vector<R>; OwnedList<R> a vector of owned
//   pointers, one record allocated per element; OwnedOpt<R> an owned pointer, made only when
//   the key is present; Keep a copy of the JSON value; Has true when the key is present.
// The key "" stands for the object itself: Rec<R> decodes R from the whole reply and Keep
// keeps the whole reply.
//
// Every read is type-tolerant (JsonRead): a missing key or another type gives the default.
// A message may add `bool afterDecode(const Json::Value& reply)` for steps that are no plain
// field (defaults when a key is absent, sorting) and `void dumpHook()` for its debug file;
// the generated decode and dump call them. Keys that name credentials print as "***".

#include "Net/AppMessage.h"
#include "Net/CommaText.h"
#include "Net/JsonRead.h"
#include "Net/SecretMask.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Field {

// Closes a generated constructor's argument list, so the list may end in a comma.
struct EndOfArgs {};

// What a field holds on the wire, for code that builds replies from a class's own field list.
enum class FieldShape : unsigned char {
    Int, Int64, Bool, Real, Text, CommaText, IntList, TextList, Record, RecordList, Json, Presence
};
struct FieldInfo;
using FieldListFn = void (*)(std::vector<FieldInfo>& out);
struct FieldInfo {
    const char* key;
    FieldShape shape;
    // The record's own fields (Record, RecordList); null for other shapes or unknown records.
    FieldListFn fields;
};

namespace detail {

inline const Json::Value& source(const Json::Value& obj, const char* key)
{
    return *key ? JsonRead::member(obj, key) : obj;
}

const Json::Value& nullValue();

// The member named key, obj itself for "", null when absent.
inline const Json::Value* found(const Json::Value& obj, const char* key)
{
    if (!*key)
        return &obj;
    return obj.isObject() ? obj.find(key, key + std::strlen(key)) : nullptr;
}

inline const Json::Value& orNull(const Json::Value* v)
{
    return v ? *v : nullValue();
}

class KeyIndex;

// The first eight bytes of a name as one big-endian number, zero-padded: names whose prefixes
// differ compare as their prefixes do, so most comparisons of a merge take one step.
inline uint64_t namePrefix(const char* name, unsigned length)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(name);
    auto big32 = [](const unsigned char* at) {
        return static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 |
               static_cast<uint32_t>(at[2]) << 8 | static_cast<uint32_t>(at[3]);
    };
    if (length >= 8)
        return static_cast<uint64_t>(big32(bytes)) << 32 | big32(bytes + 4);
    // Shorter names (most keys) from overlapping reads inside the name, without a byte loop.
    if (length >= 4)
        return static_cast<uint64_t>(big32(bytes)) << 32 | static_cast<uint64_t>(big32(bytes + length - 4))
                                                               << (64 - 8 * length);
    if (length == 0)
        return 0;
    return static_cast<uint64_t>(bytes[0]) << 56 | static_cast<uint64_t>(bytes[length / 2]) << (56 - 4 * (length & ~1u)) |
           static_cast<uint64_t>(bytes[length - 1]) << (64 - 8 * length);
}

// The members of one object as jsoncpp keeps them (names in byte order), walked once and read
// by everything that reads the same object while the walk is open: the envelope and the
// message's fields, a record and the records nested in it under "". The object must not
// change while a walk over it is open.
class MemberWalk {
public:
    struct Entry {
        uint64_t prefix; // see namePrefix()
        const char* name;
        unsigned length;
        const Json::Value* value;
    };

    // Shares the innermost open walk when it is over obj. Otherwise walks obj when it is an
    // object of at most kCapacity members and, given the keys to find, not much larger than
    // their list; an object not walked is read key by key.
    explicit MemberWalk(const Json::Value& obj, const KeyIndex* keys = nullptr);
    ~MemberWalk();
    MemberWalk(const MemberWalk&) = delete;
    MemberWalk& operator=(const MemberWalk&) = delete;

    const Json::Value& object() const { return m_obj; }
    // The walked members, or null when the object is read key by key.
    const MemberWalk* walked() const { return m_shared; }
    const Entry* begin() const { return m_entries; }
    const Entry* end() const { return m_entries + m_size; }

    static constexpr unsigned kCapacity = 48;

private:
    const Json::Value& m_obj;
    const MemberWalk* m_shared = nullptr;
    const MemberWalk* m_outer = nullptr;
    bool m_pushed = false;
    unsigned m_size = 0;
    Entry m_entries[kCapacity];
};

// The keys of one field list, sorted once as the JSON object keeps its members, so that one
// walk over a received object finds every field instead of a tree search per key.
class KeyIndex {
public:
    // keys ends with a null entry.
    explicit KeyIndex(const char* const* keys);
    // slots[i] becomes the member for field i (see found()).
    void find(const MemberWalk& walk, const Json::Value** slots) const;
    void find(const Json::Value& obj, const Json::Value** slots) const;
    std::size_t keyCount() const { return m_sorted.size(); }

private:
    struct Key {
        uint64_t prefix;
        const char* name;
        unsigned length;
        unsigned field;
    };
    std::vector<Key> m_sorted;
    std::vector<unsigned> m_whole;
    unsigned m_count = 0;
};

inline Json::Value& target(Json::Value& obj, const char* key)
{
    return *key ? obj[key] : obj;
}

void appendQuoted(std::string& out, const std::string& text);
void appendReal(std::string& out, double value);
void appendJson(std::string& out, const Json::Value& value);
std::string closeText(std::string text);

template <class Kind, class T, class = void>
struct HasTake : std::false_type {};
template <class Kind, class T>
struct HasTake<Kind, T, std::void_t<decltype(Kind::take(std::declval<const Json::Value*>(), std::declval<T&>()))>>
    : std::true_type {};

// A field of a walked list: from its found member, or by its own lookup for a kind that only
// reads by key.
template <class Kind, class T>
void takeField(const Json::Value& obj, const char* key, const Json::Value* slot, T& value)
{
    if constexpr (HasTake<Kind, T>::value)
        Kind::take(slot, value);
    else
        Kind::read(obj, key, value);
}

template <class R, class = void>
struct HasDescribe : std::false_type {};
template <class R>
struct HasDescribe<R, std::void_t<decltype(std::declval<const R&>().describe())>> : std::true_type {};

template <class R, class = void>
struct DecodesConst : std::false_type {};
template <class R>
struct DecodesConst<R, std::void_t<decltype(std::declval<R&>().decode(std::declval<const Json::Value&>()))>>
    : std::true_type {};

template <class R>
void decodeRecord(R& record, const Json::Value& value)
{
    if constexpr (DecodesConst<R>::value) {
        record.decode(value);
    } else {
        Json::Value copy(value);
        record.decode(copy);
    }
}

template <class R>
void encodeRecord(const R& record, Json::Value& value)
{
    value = Json::Value(Json::objectValue);
    record.encode(value);
}

template <class R>
void describeRecord(std::string& out, const R& record)
{
    if constexpr (HasDescribe<R>::value)
        out += record.describe();
    else
        out += "{...}";
}

template <class Kind, class T>
void describeField(std::string& out, const char* name, const char* key, const T& value)
{
    out += name;
    out += '=';
    if (SecretMask::isSecretKey(key) || SecretMask::isSecretKey(name))
        out += SecretMask::kMasked;
    else
        Kind::describe(out, value);
    out += ',';
}

template <class T>
void describeCount(std::string& out, const T& container)
{
    out += '[';
    out += std::to_string(container.size());
    out += ']';
}

template <class R, class = void>
struct HasFieldList : std::false_type {};
template <class R>
struct HasFieldList<R, std::void_t<decltype(R::vhFieldList(std::declval<std::vector<FieldInfo>&>()))>>
    : std::true_type {};

template <class T>
struct IsIterable {
    template <class U>
    static auto test(int) -> decltype(std::declval<U&>().begin(), std::declval<U&>().end(), std::true_type());
    template <class>
    static std::false_type test(...);
    static constexpr bool value = decltype(test<T>(0))::value;
};

template <class T>
struct Pointee {
    using type = T;
};
template <class T>
struct Pointee<std::unique_ptr<T>> {
    using type = T;
};
template <class T>
struct Pointee<std::shared_ptr<T>> {
    using type = T;
};

template <class R>
void fieldsOf(std::vector<FieldInfo>& out)
{
    if constexpr (HasFieldList<R>::value)
        R::vhFieldList(out);
}

// The shape and record of a member type, for kinds that do not name their own.
template <class T>
FieldInfo infoOfType(const char* key)
{
    using P = typename Pointee<T>::type;
    if constexpr (std::is_same_v<P, bool>)
        return {key, FieldShape::Bool, nullptr};
    else if constexpr (std::is_integral_v<P> || std::is_enum_v<P>)
        return {key, sizeof(P) > 4 ? FieldShape::Int64 : FieldShape::Int, nullptr};
    else if constexpr (std::is_floating_point_v<P>)
        return {key, FieldShape::Real, nullptr};
    else if constexpr (std::is_same_v<P, std::string>)
        return {key, FieldShape::Text, nullptr};
    else if constexpr (std::is_same_v<P, Json::Value>)
        return {key, FieldShape::Json, nullptr};
    else if constexpr (HasFieldList<P>::value)
        return {key, FieldShape::Record, &fieldsOf<P>};
    else if constexpr (IsIterable<P>::value) {
        using E = typename Pointee<std::decay_t<decltype(*std::declval<P&>().begin())>>::type;
        if constexpr (std::is_arithmetic_v<E>)
            return {key, FieldShape::IntList, nullptr};
        else if constexpr (std::is_same_v<E, std::string>)
            return {key, FieldShape::TextList, nullptr};
        else if constexpr (HasFieldList<E>::value)
            return {key, FieldShape::RecordList, &fieldsOf<E>};
        else // maps and sets of numbers come in comma texts
            return {key, FieldShape::CommaText, nullptr};
    } else
        return {key, FieldShape::Json, nullptr};
}

template <class Kind, class = void>
struct HasShape : std::false_type {};
template <class Kind>
struct HasShape<Kind, std::void_t<decltype(Kind::shape)>> : std::true_type {};

template <class Kind>
void addFieldInfo(std::vector<FieldInfo>& out, const char* key)
{
    FieldInfo info = infoOfType<typename Kind::type>(key);
    if constexpr (HasShape<Kind>::value)
        info.shape = Kind::shape;
    out.push_back(info);
}

} // namespace detail

struct Int {
    using type = int32_t;
    static void take(const Json::Value* f, type& v) { v = JsonRead::toInt(detail::orNull(f)); }
    static void read(const Json::Value& o, const char* k, type& v) { take(detail::found(o, k), v); }
    static void write(Json::Value& o, const char* k, const type& v) { detail::target(o, k) = Json::Int(v); }
    static void describe(std::string& out, const type& v) { out += std::to_string(v); }
};

struct Int64 {
    using type = int64_t;
    static void take(const Json::Value* f, type& v) { v = JsonRead::toInt64(detail::orNull(f)); }
    static void read(const Json::Value& o, const char* k, type& v) { take(detail::found(o, k), v); }
    static void write(Json::Value& o, const char* k, const type& v) { detail::target(o, k) = Json::Int64(v); }
    static void describe(std::string& out, const type& v) { out += std::to_string(v); }
};

struct Bool {
    using type = bool;
    static void take(const Json::Value* f, type& v) { v = JsonRead::toBool(detail::orNull(f)); }
    static void read(const Json::Value& o, const char* k, type& v) { take(detail::found(o, k), v); }
    static void write(Json::Value& o, const char* k, const type& v) { detail::target(o, k) = v; }
    static void describe(std::string& out, const type& v) { out += v ? "true" : "false"; }
};

struct Real {
    using type = double;
    static void take(const Json::Value* f, type& v) { v = JsonRead::toDouble(detail::orNull(f)); }
    static void read(const Json::Value& o, const char* k, type& v) { take(detail::found(o, k), v); }
    static void write(Json::Value& o, const char* k, const type& v) { detail::target(o, k) = v; }
    static void describe(std::string& out, const type& v) { detail::appendReal(out, v); }
};

struct Float {
    using type = float;
    static void take(const Json::Value* f, type& v) { v = JsonRead::toFloat(detail::orNull(f)); }
    static void read(const Json::Value& o, const char* k, type& v) { take(detail::found(o, k), v); }
    static void write(Json::Value& o, const char* k, const type& v) { detail::target(o, k) = static_cast<double>(v); }
    static void describe(std::string& out, const type& v) { detail::appendReal(out, v); }
};

struct Str {
    using type = std::string;
    static void take(const Json::Value* f, type& v) { JsonRead::assignString(detail::orNull(f), v); }
    static void read(const Json::Value& o, const char* k, type& v) { take(detail::found(o, k), v); }
    static void write(Json::Value& o, const char* k, const type& v) { detail::target(o, k) = v; }
    static void describe(std::string& out, const type& v) { detail::appendQuoted(out, v); }
};

struct IntCsv {
    using type = std::vector<int>;
    static constexpr FieldShape shape = FieldShape::CommaText;
    static void take(const Json::Value* f, type& v)
    {
        v = CommaText::splitInts(JsonRead::toString(detail::orNull(f)));
    }
    static void read(const Json::Value& o, const char* k, type& v) { take(detail::found(o, k), v); }
    static void write(Json::Value& o, const char* k, const type& v) { detail::target(o, k) = CommaText::joinInts(v); }
    static void describe(std::string& out, const type& v) { detail::appendQuoted(out, CommaText::joinInts(v)); }
};

struct IntMapCsv {
    using type = std::map<int, int>;
    static constexpr FieldShape shape = FieldShape::CommaText;
    static void take(const Json::Value* f, type& v)
    {
        v = CommaText::splitIntMap(JsonRead::toString(detail::orNull(f)));
    }
    static void read(const Json::Value& o, const char* k, type& v) { take(detail::found(o, k), v); }
    static void write(Json::Value& o, const char* k, const type& v) { detail::target(o, k) = CommaText::joinIntMap(v); }
    static void describe(std::string& out, const type& v) { detail::appendQuoted(out, CommaText::joinIntMap(v)); }
};

struct IntArray {
    using type = std::vector<int>;
    static void take(const Json::Value* f, type& v)
    {
        v.clear();
        const Json::Value& arr = detail::orNull(f);
        if (!arr.isArray())
            return;
        v.reserve(arr.size());
        for (Json::ArrayIndex i = 0; i < arr.size(); ++i)
            v.push_back(JsonRead::toInt(arr[i]));
    }
    static void read(const Json::Value& o, const char* k, type& v) { take(detail::found(o, k), v); }
    static void write(Json::Value& o, const char* k, const type& v)
    {
        Json::Value arr(Json::arrayValue);
        for (int x : v)
            arr.append(Json::Int(x));
        detail::target(o, k) = std::move(arr);
    }
    static void describe(std::string& out, const type& v) { out += '[' + CommaText::joinInts(v) + ']'; }
};

struct StrArray {
    using type = std::vector<std::string>;
    static void take(const Json::Value* f, type& v)
    {
        v.clear();
        const Json::Value& arr = detail::orNull(f);
        if (!arr.isArray())
            return;
        v.reserve(arr.size());
        for (Json::ArrayIndex i = 0; i < arr.size(); ++i)
            v.push_back(JsonRead::toString(arr[i]));
    }
    static void read(const Json::Value& o, const char* k, type& v) { take(detail::found(o, k), v); }
    static void write(Json::Value& o, const char* k, const type& v)
    {
        Json::Value arr(Json::arrayValue);
        for (const std::string& x : v)
            arr.append(x);
        detail::target(o, k) = std::move(arr);
    }
    static void describe(std::string& out, const type& v) { detail::describeCount(out, v); }
};

template <class R>
struct Rec {
    using type = R;
    static void take(const Json::Value* f, type& v)
    {
        v = R();
        detail::decodeRecord(v, detail::orNull(f));
    }
    static void read(const Json::Value& o, const char* k, type& v) { take(detail::found(o, k), v); }
    static void write(Json::Value& o, const char* k, const type& v) { detail::encodeRecord(v, detail::target(o, k)); }
    static void describe(std::string& out, const type& v) { detail::describeRecord(out, v); }
};

template <class R>
struct RecList {
    using type = std::vector<R>;
    static void take(const Json::Value* f, type& v)
    {
        v.clear();
        const Json::Value& arr = detail::orNull(f);
        if (!arr.isArray())
            return;
        v.reserve(arr.size());
        for (Json::ArrayIndex i = 0; i < arr.size(); ++i) {
            v.emplace_back();
            detail::decodeRecord(v.back(), arr[i]);
        }
    }
    static void read(const Json::Value& o, const char* k, type& v) { take(detail::found(o, k), v); }
    static void write(Json::Value& o, const char* k, const type& v)
    {
        Json::Value arr(Json::arrayValue);
        for (const R& r : v)
            detail::encodeRecord(r, arr.append(Json::Value()));
        detail::target(o, k) = std::move(arr);
    }
    static void describe(std::string& out, const type& v) { detail::describeCount(out, v); }
};

template <class R>
struct OwnedList {
    using type = std::vector<std::unique_ptr<R>>;
    static void take(const Json::Value* f, type& v)
    {
        v.clear();
        const Json::Value& arr = detail::orNull(f);
        if (!arr.isArray())
            return;
        v.reserve(arr.size());
        for (Json::ArrayIndex i = 0; i < arr.size(); ++i) {
            v.push_back(std::make_unique<R>());
            detail::decodeRecord(*v.back(), arr[i]);
        }
    }
    static void read(const Json::Value& o, const char* k, type& v) { take(detail::found(o, k), v); }
    static void write(Json::Value& o, const char* k, const type& v)
    {
        Json::Value arr(Json::arrayValue);
        for (const auto& r : v)
            if (r)
                detail::encodeRecord(*r, arr.append(Json::Value()));
        detail::target(o, k) = std::move(arr);
    }
    static void describe(std::string& out, const type& v) { detail::describeCount(out, v); }
};

template <class R>
struct OwnedOpt {
    using type = std::unique_ptr<R>;
    static void take(const Json::Value* f, type& v)
    {
        v.reset();
        if (!f)
            return;
        v = std::make_unique<R>();
        detail::decodeRecord(*v, detail::orNull(f));
    }
    static void read(const Json::Value& o, const char* k, type& v) { take(detail::found(o, k), v); }
    static void write(Json::Value& o, const char* k, const type& v)
    {
        if (v)
            detail::encodeRecord(*v, detail::target(o, k));
    }
    static void describe(std::string& out, const type& v)
    {
        if (v)
            detail::describeRecord(out, *v);
        else
            out += "none";
    }
};

struct Keep {
    using type = Json::Value;
    static constexpr FieldShape shape = FieldShape::Json;
    static void take(const Json::Value* f, type& v) { v = detail::orNull(f); }
    static void read(const Json::Value& o, const char* k, type& v) { take(detail::found(o, k), v); }
    static void write(Json::Value& o, const char* k, const type& v)
    {
        if (!v.isNull())
            detail::target(o, k) = v;
    }
    static void describe(std::string& out, const type& v) { detail::appendJson(out, v); }
};

struct Has {
    using type = bool;
    static constexpr FieldShape shape = FieldShape::Presence;
    static void take(const Json::Value* f, type& v) { v = f != nullptr; }
    static void read(const Json::Value& o, const char* k, type& v) { take(detail::found(o, k), v); }
    // A presence flag is derived from the reply; it writes nothing.
    static void write(Json::Value&, const char*, const type&) {}
    static void describe(std::string& out, const type& v) { out += v ? "true" : "false"; }
};

} // namespace Field

// Pieces, for classes that write part of their code by hand.
#define VH_FIELD_MEMBER(Kind, name, key) ::Field::Kind::type name{};
#define VH_FIELD_PARAM(Kind, name, key) ::Field::Kind::type name##Arg,
#define VH_FIELD_INIT(Kind, name, key) , name(std::move(name##Arg))
#define VH_FIELD_READ(Kind, name, key) ::Field::Kind::read(vhObj, key, name);
#define VH_FIELD_KEY(Kind, name, key) key,
#define VH_FIELD_TAKE(Kind, name, key) ::Field::detail::takeField<::Field::Kind>(vhObj, key, vhSlots[vhAt++], name);
#define VH_FIELD_WRITE(Kind, name, key) ::Field::Kind::write(vhObj, key, name);
#define VH_FIELD_INFO(Kind, name, key) ::Field::detail::addFieldInfo<::Field::Kind>(vhOut, key);
#define VH_FIELD_DESCRIBE(Kind, name, key) ::Field::detail::describeField<::Field::Kind>(vhText, #name, key, name);

// The list's keys and kinds, in list order.
#define VH_FIELD_LIST(FIELDS) \
    static void vhFieldList(std::vector<::Field::FieldInfo>& vhOut) { FIELDS(VH_FIELD_INFO) (void)vhOut; }

// Reads or writes every field of the list from or into the JSON object obj.
#define VH_READ_FIELDS(FIELDS, obj) \
    do { \
        static const char* const vhKeys[] = {FIELDS(VH_FIELD_KEY) nullptr}; \
        static const ::Field::detail::KeyIndex vhIndex(vhKeys); \
        const Json::Value& vhObj = (obj); \
        const ::Field::detail::MemberWalk vhWalk(vhObj, &vhIndex); \
        const Json::Value* vhSlots[sizeof vhKeys / sizeof vhKeys[0]]; \
        vhIndex.find(vhWalk, vhSlots); \
        unsigned vhAt = 0; \
        FIELDS(VH_FIELD_TAKE) (void)vhAt; (void)vhObj; \
    } while (0)
#define VH_WRITE_FIELDS(FIELDS, obj) \
    do { Json::Value& vhObj = (obj); FIELDS(VH_FIELD_WRITE) (void)vhObj; } while (0)

#define VH_DESCRIBE_BODY(Class, FIELDS) \
    { std::string vhText = #Class "{"; FIELDS(VH_FIELD_DESCRIBE) return ::Field::detail::closeText(std::move(vhText)); }

// A request: constructor from the field values in list order; encode writes every field.
#define VH_REQUEST(Class, TYPE, ACTION, FIELDS) \
public: \
    FIELDS(VH_FIELD_MEMBER) \
    VH_MESSAGE_NAMES(TYPE, ACTION) \
    explicit Class(FIELDS(VH_FIELD_PARAM) ::Field::EndOfArgs = ::Field::EndOfArgs()) \
        : AppMessage(vhNames()) FIELDS(VH_FIELD_INIT) {} \
    bool encode(Json::Value& obj) override { VH_WRITE_FIELDS(FIELDS, obj); return true; } \
    bool decode(Json::Value&) override { return true; } \
    void dump() override { dumpHook(); } \
    std::string describe() const override VH_DESCRIBE_BODY(Class, FIELDS)

// A response on any base: BASE_INIT is the base's constructor call, e.g.
// AppMessage("User", "doLogin"); decode reads every field, then runs afterDecode.
#define VH_RESPONSE_ON(Class, BASE_INIT, FIELDS) \
public: \
    FIELDS(VH_FIELD_MEMBER) \
    VH_FIELD_LIST(FIELDS) \
    void listFields(std::vector<::Field::FieldInfo>& out) const override { vhFieldList(out); } \
    Class() : BASE_INIT {} \
    bool encode(Json::Value&) override { return true; } \
    bool decode(Json::Value& obj) override { VH_READ_FIELDS(FIELDS, obj); return afterDecode(obj); } \
    void dump() override { dumpHook(); } \
    std::string describe() const override VH_DESCRIBE_BODY(Class, FIELDS)

// kType and kAction name the pair at compile time, for the handlers' route tables.
#define VH_RESPONSE(Class, TYPE, ACTION, FIELDS) \
    VH_RESPONSE_ON(Class, AppMessage(vhNames()), FIELDS) \
    VH_MESSAGE_NAMES(TYPE, ACTION) \
    static constexpr const char* kType = TYPE; \
    static constexpr const char* kAction = ACTION;

// A record of game state: members, decode from one JSON object, encode, debug text.
#define VH_RECORD_FIELDS(Class, FIELDS) \
public: \
    FIELDS(VH_FIELD_MEMBER) \
    VH_FIELD_LIST(FIELDS) \
    void encode(Json::Value& obj) const { VH_WRITE_FIELDS(FIELDS, obj); } \
    std::string describe() const VH_DESCRIBE_BODY(Class, FIELDS)

#define VH_RECORD(Class, FIELDS) \
    VH_RECORD_FIELDS(Class, FIELDS) \
    bool decode(const Json::Value& obj) { VH_READ_FIELDS(FIELDS, obj); return true; }
