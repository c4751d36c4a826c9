#pragma once
// Checks for addresses and ids that come from the server before the client opens or builds a URL.

#include <string>

namespace UrlCheck {

// "https://" (letter case ignored) followed by a host.
bool isHttps(const std::string& url);
// The host of a URL, lower-cased, without user info or port; "" when there is none.
std::string hostOf(const std::string& url);
// An https URL whose host equals the given one (letter case ignored).
bool isHttpsOnHost(const std::string& url, const std::string& host);
// A non-empty id of letters, digits, "_" and "-" only, safe to paste into a URL path.
bool isSafePathId(const std::string& id);

} // namespace UrlCheck
