#pragma once
// Checks for addresses and ids that come from the server before the client opens or builds a URL.
//
// An address passes only when a browser and libcurl read the same host from it and that host is
// plain: "https://" (letter case ignored), no user information, no space or control character
// anywhere, a host of ASCII letters, digits, "-" and ".", and a port, when given, of digits
// within 1..65535. A browser ends the host at "\" as at "/", "?" or "#". A host whose last label
// (less one trailing dot) is a number passes only as a plain dotted quad, and an "xn--" label only
// when it decodes to a valid label.

#include <string>

namespace UrlCheck {

// An https URL that passes the checks above.
bool isHttps(const std::string& url);
// The host of a URL that passes, lower-cased and without the port; "" for any other.
std::string hostOf(const std::string& url);
// An https URL that passes and whose host equals the given one (letter case ignored).
bool isHttpsOnHost(const std::string& url, const std::string& host);
// A non-empty id of letters, digits, "_" and "-" only, safe to paste into a URL path.
bool isSafePathId(const std::string& id);

} // namespace UrlCheck
