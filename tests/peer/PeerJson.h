#pragma once
// Compact JSON text and a parse that never throws, for the peers.

#include <json/value.h>

#include <string>

namespace varnhelm::peer {

std::string toCompactJson(const Json::Value& value);
bool parseJson(const std::string& text, Json::Value& out);

} // namespace varnhelm::peer
