/*
 * Rebuilds a JSON value recursively, replacing members whose lower-cased name counts as secret;
 * the input stays unchanged.
 */
#include "Net/SecretMask.h"

#include <algorithm>
#include <cctype>

namespace SecretMask {

bool isSecretKey(const std::string& key)
{
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The first three must match whole, while "token" matches anywhere: "AccessToken" is secret,
    // "email2" is not.
    return lower == "passport" || lower == "password" || lower == "email" ||
           lower.find("token") != std::string::npos;
}

Json::Value blankSecrets(const Json::Value& v)
{
    if (v.isArray()) {
        Json::Value out(Json::arrayValue);
        for (Json::ArrayIndex i = 0; i < v.size(); ++i)
            out.append(blankSecrets(v[i]));
        return out;
    }
    if (!v.isObject())
        return v;
    Json::Value out(Json::objectValue);
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string name = it.name();
        // The name decides before any descent, so a secret member holding an object or array is
        // blanked whole.
        out[name] = isSecretKey(name) ? Json::Value("") : blankSecrets(*it);
    }
    return out;
}

} // namespace SecretMask
