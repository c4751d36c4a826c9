#pragma once
// Named values handed from the code that asks for a sub-scene to the new sub-scene. Copied
// when passed; a missing member reads as 0, 0.0 or the empty string.

#include <string>

#include <json/value.h>

class BundleData {
public:
    BundleData() : m_value(Json::objectValue) {}

    void addInt(const std::string& key, int value) { m_value[key] = value; }
    void addBool(const std::string& key, bool value) { m_value[key] = value; }
    void addInt64(const std::string& key, long long value) { m_value[key] = static_cast<Json::Int64>(value); }
    void addString(const std::string& key, const std::string& value) { m_value[key] = value; }
    // An encoded record; the reader decodes getValue()[key].
    void addValue(const std::string& key, const Json::Value& value) { m_value[key] = value; }

    int getInt(const std::string& key) const;
    long long getInt64(const std::string& key) const;
    float getFloat(const std::string& key) const;
    std::string getString(const std::string& key) const;
    bool isMember(const std::string& key) const { return m_value.isMember(key); }

    const Json::Value& getValue() const { return m_value; }

private:
    Json::Value m_value;
};
