#pragma once
// Type-tolerant reading of JSON from the network and from files. A missing key, a value of
// another JSON type or a number out of the target's range gives the caller's default; no
// call here lets a jsoncpp exception out.
//
// Numbers convert between jsoncpp's int, uint and real kinds when they fit (reals are cut
// toward zero); booleans and numbers stand in for each other in flags only, as the server
// sends 0/1 flags.

#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace JsonRead {

// Parses one JSON value (comments dropped, nesting capped) from network text. A failure of
// any kind returns false with out null and, when asked for, the reason in error.
bool parseNetwork(const char* begin, const char* end, Json::Value& out, std::string* error = nullptr);
bool parseNetwork(const std::string& text, Json::Value& out, std::string* error = nullptr);
// Deepest nesting that network input may have; deeper input fails to parse.
constexpr int kNetworkNestingLimit = 32;

// The member of an object, or a null value when obj is no object or lacks the key.
const Json::Value& member(const Json::Value& obj, const char* key);
bool has(const Json::Value& obj, const char* key);

// Readers of a value itself.
int toInt(const Json::Value& v, int def = 0);
int64_t toInt64(const Json::Value& v, int64_t def = 0);
uint32_t toUInt(const Json::Value& v, uint32_t def = 0);
double toDouble(const Json::Value& v, double def = 0.0);
float toFloat(const Json::Value& v, float def = 0.0f);
bool toBool(const Json::Value& v, bool def = false);
std::string toString(const Json::Value& v, const std::string& def = std::string());
// The same into out (emptied when v holds no string), reusing its buffer.
void assignString(const Json::Value& v, std::string& out);
// True when v holds a number that fits a 32-bit signed int.
bool fitsInt(const Json::Value& v);
// That int (a real cut toward zero), or nothing when v holds none.
std::optional<int> intOf(const Json::Value& v);

// Readers of an object's member: one call per field.
inline int getInt(const Json::Value& obj, const char* key, int def = 0) { return toInt(member(obj, key), def); }
inline int64_t getInt64(const Json::Value& obj, const char* key, int64_t def = 0) { return toInt64(member(obj, key), def); }
inline double getDouble(const Json::Value& obj, const char* key, double def = 0.0) { return toDouble(member(obj, key), def); }
inline float getFloat(const Json::Value& obj, const char* key, float def = 0.0f) { return toFloat(member(obj, key), def); }
inline bool getBool(const Json::Value& obj, const char* key, bool def = false) { return toBool(member(obj, key), def); }
inline std::string getString(const Json::Value& obj, const char* key, const std::string& def = std::string())
{
    return toString(member(obj, key), def);
}

// The elements of an array member in order; a missing key or a non-array visits nothing.
template <class Fn>
void forEachElement(const Json::Value& obj, const char* key, Fn&& fn)
{
    const Json::Value& arr = member(obj, key);
    if (!arr.isArray())
        return;
    for (Json::ArrayIndex i = 0; i < arr.size(); ++i)
        fn(arr[i]);
}

} // namespace JsonRead
