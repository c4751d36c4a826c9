/*
 * Parses network text into a JSON value and reads typed values out of it without letting a wrong
 * type throw. Lookups that find nothing yield one shared null value, which the readers then answer
 * with the caller's default, so a lookup and a read can be chained without a check between them.
 * The readers test the stored kind before they convert, because jsoncpp's own conversions throw on
 * values that do not fit.
 */
#include "Net/JsonRead.h"

#include "base/RealToInt.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace JsonRead {

namespace {

const char* const kWhat = "json";

// A single static null lets member return a reference that outlives the call even when nothing was
// found.
const Json::Value& nullValue()
{
    static const Json::Value value;
    return value;
}

// The builder hands over a raw pointer that the caller must delete, so it goes straight into a
// unique_ptr. With special floats off, NaN and Infinity in the text fail the parse.
std::unique_ptr<Json::CharReader> makeNetworkReader()
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["stackLimit"] = kNetworkNestingLimit;
    builder["allowSpecialFloats"] = false;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

} // namespace

bool parseNetwork(const char* begin, const char* end, Json::Value& out, std::string* error)
{
    // The reader replaces the value; only a failure needs out reset (a fresh value is null).
    if (!out.isNull())
        out = Json::Value();
    if (!begin || end <= begin) {
        if (error)
            *error = "empty text";
        return false;
    }
    // One reader per thread: a CharReader is not safe to share, and the network thread and
    // the game thread (account replies) both parse.
    thread_local std::unique_ptr<Json::CharReader> reader = makeNetworkReader();
    std::string errs;
    try {
        if (!reader->parse(begin, end, &out, error ? &errs : nullptr)) {
            // A failed parse may leave a partly filled value behind, so it is dropped to keep the
            // promise of a null result.
            out = Json::Value();
            if (error)
                *error = errs;
            return false;
        }
    } catch (const std::exception& e) {
        // Too deep nesting is reported by an exception rather than a failed parse.
        out = Json::Value();
        if (error)
            *error = e.what();
        return false;
    }
    return true;
}

bool parseNetwork(const std::string& text, Json::Value& out, std::string* error)
{
    // The length comes from size(), so a zero byte does not end the text early; an empty string
    // gives begin equal to end and is refused.
    return parseNetwork(text.data(), text.data() + text.size(), out, error);
}

const Json::Value& member(const Json::Value& obj, const char* key)
{
    // The object test comes first because find throws on a value that is neither an object nor
    // null. The returned reference points into obj, so it is good only while obj lives and keeps
    // that member.
    if (!obj.isObject() || !key)
        return nullValue();
    const Json::Value* found = obj.find(key, key + std::strlen(key));
    return found ? *found : nullValue();
}

bool has(const Json::Value& obj, const char* key)
{
    // Unlike member, this tells a key present with the value null (true) from a missing key
    // (false).
    return obj.isObject() && key && obj.find(key, key + std::strlen(key)) != nullptr;
}

bool fitsInt(const Json::Value& v)
{
    return intOf(v).has_value();
}

// One type test and one read per number: the readers run for every field of every reply.
int toInt(const Json::Value& v, int def)
{
    switch (v.type()) {
    case Json::intValue: {
        // Read at 64 bits and tested before the cast: 3000000000 gives def, neither a wrapped
        // number nor INT_MAX.
        const Json::Int64 x = v.asInt64();
        return x >= std::numeric_limits<int>::min() && x <= std::numeric_limits<int>::max() ? static_cast<int>(x)
                                                                                           : def;
    }
    case Json::uintValue: {
        const Json::UInt64 x = v.asUInt64();
        return x <= static_cast<Json::UInt64>(std::numeric_limits<int>::max()) ? static_cast<int>(x) : def;
    }
    case Json::realValue:
        return engine::realToIntOr<int>(v.asDouble(), def, kWhat);
    // Strings are not parsed: "12" gives def, as do null, booleans, arrays and objects.
    default:
        return def;
    }
}

int64_t toInt64(const Json::Value& v, int64_t def)
{
    switch (v.type()) {
    case Json::intValue:
        return v.asInt64();
    case Json::uintValue: {
        const Json::UInt64 x = v.asUInt64();
        // Only unsigned values above 9223372036854775807 fail here; the signed kind fits as it is.
        return x <= static_cast<Json::UInt64>(std::numeric_limits<int64_t>::max()) ? static_cast<int64_t>(x) : def;
    }
    case Json::realValue:
        return engine::realToIntOr<int64_t>(v.asDouble(), def, kWhat);
    default:
        return def;
    }
}

// Same cases as toInt, but an empty result lets the caller tell an unusable value from a number
// that equals a default.
std::optional<int> intOf(const Json::Value& v)
{
    switch (v.type()) {
    case Json::intValue: {
        const Json::Int64 x = v.asInt64();
        if (x >= std::numeric_limits<int>::min() && x <= std::numeric_limits<int>::max())
            return static_cast<int>(x);
        return std::nullopt;
    }
    case Json::uintValue: {
        const Json::UInt64 x = v.asUInt64();
        if (x <= static_cast<Json::UInt64>(std::numeric_limits<int>::max()))
            return static_cast<int>(x);
        return std::nullopt;
    }
    case Json::realValue:
        return engine::realToInt<int>(v.asDouble());
    default:
        return std::nullopt;
    }
}

uint32_t toUInt(const Json::Value& v, uint32_t def)
{
    // isUInt also accepts whole reals, so 7.0 is read here while 7.9 goes on to the real branch. A
    // negative integer such as -1 reaches neither and gives def.
    if (v.isUInt())
        return v.asUInt();
    if (v.type() == Json::realValue)
        return engine::realToIntOr<uint32_t>(v.asDouble(), def, kWhat);
    return def;
}

double toDouble(const Json::Value& v, double def)
{
    // isDouble holds for integer kinds too, so 5 reads as 5.0; a boolean gives def.
    return v.isDouble() ? v.asDouble() : def;
}

float toFloat(const Json::Value& v, float def)
{
    return v.isDouble() ? engine::realToFloatOr(v.asDouble(), def, kWhat) : def;
}

bool toBool(const Json::Value& v, bool def)
{
    if (v.isBool())
        return v.asBool();
    // A number counts as true unless it is zero, so 2 and 0.5 are both true.
    if (v.isDouble())
        return v.asDouble() != 0.0;
    return def;
}

std::string toString(const Json::Value& v, const std::string& def)
{
    // The type test is needed because asString would turn numbers and booleans into text instead
    // of giving def.
    return v.isString() ? v.asString() : def;
}

void assignString(const Json::Value& v, std::string& out)
{
    const char* begin = nullptr;
    const char* end = nullptr;
    // begin and end point into v's own storage, so the characters are copied by length, including
    // zero bytes.
    if (v.getString(&begin, &end))
        out.assign(begin, static_cast<std::size_t>(end - begin));
    else
        out.clear();
}

} // namespace JsonRead
