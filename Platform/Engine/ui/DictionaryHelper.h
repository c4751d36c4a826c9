#pragma once
// Typed reads from a parsed layout document: a missing key, a non-object or a value of the
// wrong type gives the caller's default, never an exception.

#include <rapidjson/document.h>

namespace engine::ui {

class DictionaryHelper {
public:
    static DictionaryHelper* getInstance();
    static void purgeDictionaryHelper();

    const rapidjson::Value& getSubDictionary_json(const rapidjson::Value& root, const char* key) const;
    const rapidjson::Value& getSubDictionary_json(const rapidjson::Value& root, const char* key, int index) const;
    const rapidjson::Value& getDictionaryFromArray_json(const rapidjson::Value& root, const char* key, int index) const;

    int getIntValue_json(const rapidjson::Value& root, const char* key, int def = 0) const;
    float getFloatValue_json(const rapidjson::Value& root, const char* key, float def = 0.0f) const;
    bool getBooleanValue_json(const rapidjson::Value& root, const char* key, bool def = false) const;
    // Null when absent or not a string; the text lives as long as the document.
    const char* getStringValue_json(const rapidjson::Value& root, const char* key, const char* def = nullptr) const;

    int getArrayCount_json(const rapidjson::Value& root, const char* key, int def = 0) const;
    int getIntValueFromArray_json(const rapidjson::Value& root, const char* key, int index, int def = 0) const;
    float getFloatValueFromArray_json(const rapidjson::Value& root, const char* key, int index, float def = 0.0f) const;
    bool getBoolValueFromArray_json(const rapidjson::Value& root, const char* key, int index, bool def = false) const;
    const char* getStringValueFromArray_json(const rapidjson::Value& root, const char* key, int index,
                                             const char* def = nullptr) const;

    bool checkObjectExist_json(const rapidjson::Value& root) const;
    bool checkObjectExist_json(const rapidjson::Value& root, const char* key) const;
    bool checkObjectExist_json(const rapidjson::Value& root, int index) const;

    // A shared null value, handed out for anything missing.
    static const rapidjson::Value& nullValue();

    // The conversions every typed read makes of a found value: the wrong type gives def.
    static int intOf(const rapidjson::Value& value, int def);
    static float floatOf(const rapidjson::Value& value, float def);
    static bool boolOf(const rapidjson::Value& value, bool def) { return value.IsBool() ? value.GetBool() : def; }
    static const char* stringOf(const rapidjson::Value& value, const char* def) {
        return value.IsString() ? value.GetString() : def;
    }

private:
    const rapidjson::Value* member(const rapidjson::Value& root, const char* key) const;
    const rapidjson::Value* element(const rapidjson::Value& root, const char* key, int index) const;
};

} // namespace engine::ui
