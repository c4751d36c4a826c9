#pragma once
// Credentials never reach a log line or a debug file: these decide what is masked.

#include <json/json.h>

#include <string>

namespace SecretMask {

// "passport", "password", "email" and any key naming a token (case ignored).
bool isSecretKey(const std::string& key);
// A copy of v with every secret member, at any depth, set to the empty string.
Json::Value blankSecrets(const Json::Value& v);

constexpr const char* kMasked = "***";

} // namespace SecretMask
