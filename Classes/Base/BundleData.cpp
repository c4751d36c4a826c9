#include "Base/BundleData.h"

#include "base/RealToInt.h"

// Members are only ever written by the add* calls, but a bool read as an int (or the like)
// must still give a value rather than throw.
int BundleData::getInt(const std::string& key) const {
    const Json::Value& member = m_value[key];
    if (member.isBool()) return member.asBool() ? 1 : 0;
    if (member.isInt()) return member.asInt();
    if (member.isNumeric() && member.isConvertibleTo(Json::intValue)) return member.asInt();
    return 0;
}

long long BundleData::getInt64(const std::string& key) const {
    const Json::Value& member = m_value[key];
    if (member.isBool()) return member.asBool() ? 1 : 0;
    if (member.isInt64()) return member.asInt64();
    if (member.isNumeric() && member.isConvertibleTo(Json::intValue)) return member.asInt();
    return 0;
}

float BundleData::getFloat(const std::string& key) const {
    const Json::Value& member = m_value[key];
    if (member.isBool()) return member.asBool() ? 1.f : 0.f;
    if (member.isNumeric()) return engine::realToFloatOr(member.asDouble(), 0.f, "bundle");
    return 0.f;
}

std::string BundleData::getString(const std::string& key) const {
    const Json::Value& member = m_value[key];
    return member.isString() ? member.asString() : std::string();
}
