/*
 * Reads typed values out of a rapidjson tree and gives the caller's default, or a shared null
 * value, when something is absent or of another type. The getters find a value through member or
 * element, then pass it to a static converter, so keyed and indexed reads follow the same
 * conversion rules. The null value is a valid root for further lookups, which then find nothing,
 * so calls can be chained without checks in between.
 */
#include "ui/DictionaryHelper.h"

#include "base/RealToInt.h"

namespace engine::ui {

namespace {
DictionaryHelper* g_helper = nullptr;

int toInt(const rapidjson::Value& v, int def) { return DictionaryHelper::intOf(v, def); }
float toFloat(const rapidjson::Value& v, float def) { return DictionaryHelper::floatOf(v, def); }
bool toBool(const rapidjson::Value& v, bool def) { return DictionaryHelper::boolOf(v, def); }
const char* toString(const rapidjson::Value& v, const char* def) { return DictionaryHelper::stringOf(v, def); }
}

int DictionaryHelper::intOf(const rapidjson::Value& v, int def) {
    if (v.IsInt()) return v.GetInt();
    // An integer outside the range of int, such as 3000000000, is stored as neither int nor
    // double, so it gives def.
    if (v.IsDouble()) return realToIntOr<int>(v.GetDouble(), def, "layout");
    return def;
}

float DictionaryHelper::floatOf(const rapidjson::Value& v, float def) {
    // Whole numbers count too: GetDouble turns 5 into 5.0.
    return v.IsNumber() ? realToFloatOr(v.GetDouble(), def, "layout") : def;
}

DictionaryHelper* DictionaryHelper::getInstance() {
    // Made on first use and again after a purge; a pointer taken before a purge must not be used
    // after it.
    if (!g_helper) g_helper = new DictionaryHelper();
    return g_helper;
}

void DictionaryHelper::purgeDictionaryHelper() {
    delete g_helper;
    g_helper = nullptr;
}

const rapidjson::Value& DictionaryHelper::nullValue() {
    // Static, so references to it stay valid after the call; a default-built Value is Null.
    static const rapidjson::Value kNull;
    return kNull;
}

const rapidjson::Value* DictionaryHelper::member(const rapidjson::Value& root, const char* key) const {
    // FindMember needs an object, so anything else is turned away first. The result points into
    // root and lasts only while that tree stays unchanged.
    if (!key || !root.IsObject()) return nullptr;
    auto it = root.FindMember(key);
    if (it == root.MemberEnd()) return nullptr;
    return &it->value;
}

const rapidjson::Value* DictionaryHelper::element(const rapidjson::Value& root, const char* key, int index) const {
    const rapidjson::Value* array = member(root, key);
    // Negative indexes are ruled out before the cast to the unsigned size type. With three
    // elements, 2 is the last valid index and 3 gives null.
    if (!array || !array->IsArray() || index < 0 || static_cast<rapidjson::SizeType>(index) >= array->Size())
        return nullptr;
    return &(*array)[static_cast<rapidjson::SizeType>(index)];
}

const rapidjson::Value& DictionaryHelper::getSubDictionary_json(const rapidjson::Value& root, const char* key) const {
    const rapidjson::Value* v = member(root, key);
    return v ? *v : nullValue();
}

const rapidjson::Value& DictionaryHelper::getSubDictionary_json(const rapidjson::Value& root, const char* key,
                                                                int index) const {
    const rapidjson::Value* v = element(root, key, index);
    return v ? *v : nullValue();
}

const rapidjson::Value& DictionaryHelper::getDictionaryFromArray_json(const rapidjson::Value& root, const char* key,
                                                                      int index) const {
    return getSubDictionary_json(root, key, index);
}

int DictionaryHelper::getIntValue_json(const rapidjson::Value& root, const char* key, int def) const {
    const rapidjson::Value* v = member(root, key);
    return v ? toInt(*v, def) : def;
}

float DictionaryHelper::getFloatValue_json(const rapidjson::Value& root, const char* key, float def) const {
    const rapidjson::Value* v = member(root, key);
    return v ? toFloat(*v, def) : def;
}

bool DictionaryHelper::getBooleanValue_json(const rapidjson::Value& root, const char* key, bool def) const {
    const rapidjson::Value* v = member(root, key);
    return v ? toBool(*v, def) : def;
}

const char* DictionaryHelper::getStringValue_json(const rapidjson::Value& root, const char* key,
                                                  const char* def) const {
    const rapidjson::Value* v = member(root, key);
    return v ? toString(*v, def) : def;
}

int DictionaryHelper::getArrayCount_json(const rapidjson::Value& root, const char* key, int def) const {
    const rapidjson::Value* v = member(root, key);
    // An empty array gives 0, not def, so a def of -1 tells a missing array from an empty one.
    return v && v->IsArray() ? static_cast<int>(v->Size()) : def;
}

int DictionaryHelper::getIntValueFromArray_json(const rapidjson::Value& root, const char* key, int index,
                                                int def) const {
    const rapidjson::Value* v = element(root, key, index);
    return v ? toInt(*v, def) : def;
}

float DictionaryHelper::getFloatValueFromArray_json(const rapidjson::Value& root, const char* key, int index,
                                                    float def) const {
    const rapidjson::Value* v = element(root, key, index);
    return v ? toFloat(*v, def) : def;
}

bool DictionaryHelper::getBoolValueFromArray_json(const rapidjson::Value& root, const char* key, int index,
                                                  bool def) const {
    const rapidjson::Value* v = element(root, key, index);
    return v ? toBool(*v, def) : def;
}

const char* DictionaryHelper::getStringValueFromArray_json(const rapidjson::Value& root, const char* key, int index,
                                                           const char* def) const {
    const rapidjson::Value* v = element(root, key, index);
    return v ? toString(*v, def) : def;
}

bool DictionaryHelper::checkObjectExist_json(const rapidjson::Value& root) const {
    // Fits the result of getSubDictionary_json: a missing key came back as Null and so reads as
    // not existing, as does a null written in the data.
    return !root.IsNull();
}

bool DictionaryHelper::checkObjectExist_json(const rapidjson::Value& root, const char* key) const {
    // Here a key whose value is null does count as existing, unlike in the overload above.
    return member(root, key) != nullptr;
}

bool DictionaryHelper::checkObjectExist_json(const rapidjson::Value& root, int index) const {
    // Root is the array itself here, not an object that holds one under a key.
    return root.IsArray() && index >= 0 && static_cast<rapidjson::SizeType>(index) < root.Size();
}

} // namespace engine::ui
