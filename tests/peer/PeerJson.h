#pragma once
// Compact JSON text, a parse that never throws, and placeholder filling, for the peers.

#include <json/value.h>

#include <functional>
#include <string>

namespace varnhelm::peer {

std::string toCompactJson(const Json::Value& value);
bool parseJson(const std::string& text, Json::Value& out);
// A copy of the value with every string, at any depth, replaced by what `replace` makes of it.
Json::Value mapStrings(const Json::Value& value, const std::function<Json::Value(const std::string&)>& replace);

} // namespace varnhelm::peer
