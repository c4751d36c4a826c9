/*
 * Reads a URL twice, once by rules written out here that follow a browser and once through
 * libcurl's URL parser, and accepts it when both give the same host and port. browserReading goes
 * first and refuses whatever is not plain, curlReading then sees what is left, and readingOf
 * compares the two. isHttps, hostOf and isHttpsOnHost rest on readingOf, so a refused URL comes
 * out as false or an empty host. isSafePathId stands apart and checks a single id. Nothing is kept
 * between calls.
 */
#include "Util/UrlCheck.h"

#include "Util/IdnaLabel.h"

#include <boost/algorithm/string/predicate.hpp>
#include <curl/curl.h>

#include <cctype>
#include <memory>
#include <optional>

namespace UrlCheck {

namespace {

constexpr char kScheme[] = "https://";
// sizeof counts the closing NUL, so one less gives 8, the index at which the authority starts.
constexpr std::size_t kSchemeLength = sizeof kScheme - 1;
constexpr long kDefaultPort = 443;

struct Reading {
    std::string host; // lower-cased
    long port = kDefaultPort;
};

bool isAsciiAlnum(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    // isalnum follows the C locale for bytes from 0x80 up and is undefined for negative values,
    // hence the cast and the range test before it.
    return u < 0x80 && std::isalnum(u);
}

// Spaces, C0 controls, DEL, and C1 controls as UTF-8 (C2 80 .. C2 9F).
bool hasSpaceOrControl(const std::string& url) {
    for (std::size_t i = 0; i < url.size(); ++i) {
        const unsigned char u = static_cast<unsigned char>(url[i]);
        if (u <= 0x20 || u == 0x7f) return true;
        // The mask keeps the top three bits, so 0x80 to 0x9f match, while a second byte such as
        // 0xa9 gives 0xa0 and does not.
        if (u == 0xc2 && i + 1 < url.size() && (static_cast<unsigned char>(url[i + 1]) & 0xe0) == 0x80) return true;
    }
    return false;
}

bool isDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

bool isHexNumber(const std::string& text) {
    // Looks for a lower-case "x" alone, so the host must be lower-cased before this is called. A
    // bare "0x" counts as a number, since the loop below then has nothing to refuse.
    if (text.size() < 2 || text[0] != '0' || text[1] != 'x') return false;
    for (std::size_t i = 2; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

// Four decimal parts 0..255 without leading zeros and nothing else.
bool isPlainDottedQuad(const std::string& host) {
    std::size_t start = 0;
    for (int part = 0; part < 4; ++part) {
        const std::size_t dot = host.find('.', start);
        // Parts 0 to 2 need a dot after them and part 3 must have none: "1.2.3" fails at part 2,
        // and both "1.2.3.4." and "1.2.3.4.5" fail at part 3.
        if ((part < 3) != (dot != std::string::npos)) return false;
        const std::string digits = host.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // The limit of three digits is tested before std::stoi, which would throw on a number too
        // long for int. "0" passes and "01" does not.
        if (!isDigits(digits) || digits.size() > 3 || (digits.size() > 1 && digits[0] == '0') || std::stoi(digits) > 255)
            return false;
        start = dot + 1;
    }
    return true;
}

// A browser reads a host whose last label (less one trailing dot) is a number as an address, or
// refuses it: only the plain dotted quad is read as written.
bool hostIsNamedOrPlainAddress(const std::string& host) {
    std::string rest = host;
    if (!rest.empty() && rest.back() == '.') rest.pop_back();
    const std::size_t dot = rest.rfind('.');
    const std::string last = dot == std::string::npos ? rest : rest.substr(dot + 1);
    if (!isDigits(last) && !isHexNumber(last)) return true;
    // The host goes in whole, with its trailing dot: "1.2.3.4." has the last label "4", a number,
    // and is then refused as no plain quad. "shop.0x10" is refused too, while "shop.1b" never gets
    // here.
    return isPlainDottedQuad(host);
}

std::optional<long> portOf(const std::string& digits) {
    if (digits.empty()) return std::nullopt;
    long port = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        port = port * 10 + (c - '0');
        // Testing after every digit keeps the value at 655359 or less, so a long run of digits
        // cannot overflow. Leading zeros are accepted: "0443" gives 443.
        if (port > 65535) return std::nullopt;
    }
    if (port == 0) return std::nullopt;
    return port;
}

// The host and port as a browser reads them, or nothing when the URL is refused.
std::optional<Reading> browserReading(const std::string& url) {
    if (!boost::istarts_with(url, kScheme) || hasSpaceOrControl(url)) return std::nullopt;
    // libcurl ends the authority only at "/", "?" or "#": an "@" before that is user
    // information to one reader or the other.
    const std::size_t curlEnd = url.find_first_of("/?#", kSchemeLength);
    // Without an "@" find returns npos, which is never below curlEnd. Without "/", "?" or "#"
    // curlEnd is npos itself, so an "@" anywhere after the scheme refuses the URL.
    if (url.find('@', kSchemeLength) < curlEnd) return std::nullopt;
    const std::size_t end = url.find_first_of("/\\?#", kSchemeLength);
    const std::string authority =
        url.substr(kSchemeLength, end == std::string::npos ? std::string::npos : end - kSchemeLength);
    Reading reading;
    const std::size_t colon = authority.find(':');
    // With no colon this takes the whole authority. A bracketed IPv6 address is cut at its first
    // colon, and its "[" fails the character test below.
    reading.host = authority.substr(0, colon);
    if (reading.host.empty()) return std::nullopt;
    for (char& c : reading.host) {
        if (!isAsciiAlnum(c) && c != '-' && c != '.') return std::nullopt;
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Runs after the loop has lower-cased the host, which isHexNumber relies on.
    if (!hostIsNamedOrPlainAddress(reading.host) || !IdnaLabel::hostLabelsValid(reading.host)) return std::nullopt;
    if (colon != std::string::npos) {
        const std::optional<long> port = portOf(authority.substr(colon + 1));
        // A colon with nothing behind it is refused as well, because portOf gives no value for
        // empty text.
        if (!port) return std::nullopt;
        reading.port = *port;
    }
    return reading;
}

struct CurlUrlFree {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};

struct CurlTextFree {
    void operator()(char* text) const { curl_free(text); }
};

// The same by libcurl's URL parser.
std::optional<Reading> curlReading(const std::string& url) {
    const std::unique_ptr<CURLU, CurlUrlFree> handle(curl_url());
    // c_str() ends at the first NUL, but browserReading has refused control characters, so libcurl
    // sees the full text.
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
    char* host = nullptr;
    char* port = nullptr;
    const bool gotHost = curl_url_get(handle.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK;
    // Each string gets its owner right after the call that may have allocated it, so the early
    // returns below free both.
    const std::unique_ptr<char, CurlTextFree> ownedHost(host);
    // With CURLU_DEFAULT_PORT libcurl reports 443 for an https URL that names no port, which
    // matches kDefaultPort in the browser reading.
    const bool gotPort = curl_url_get(handle.get(), CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK;
    const std::unique_ptr<char, CurlTextFree> ownedPort(port);
    if (!gotHost || !gotPort || !host || !port) return std::nullopt;
    Reading reading;
    reading.host = host;
    // The browser reading is already in lower case and readingOf compares the hosts exactly.
    for (char& c : reading.host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::optional<long> number = portOf(port);
    if (!number) return std::nullopt;
    reading.port = *number;
    return reading;
}

// A reading both parsers agree on.
std::optional<Reading> readingOf(const std::string& url) {
    std::optional<Reading> browser = browserReading(url);
    if (!browser) return std::nullopt;
    const std::optional<Reading> curl = curlReading(url);
    if (!curl || curl->host != browser->host || curl->port != browser->port) return std::nullopt;
    return browser;
}

} // namespace

std::string hostOf(const std::string& url) {
    std::optional<Reading> reading = readingOf(url);
    return reading ? std::move(reading->host) : std::string();
}

bool isHttps(const std::string& url) {
    return readingOf(url).has_value();
}

bool isHttpsOnHost(const std::string& url, const std::string& host) {
    // hostOf gives "" for a refused URL, which would equal an empty host, so an empty host is
    // turned down first.
    return !host.empty() && boost::iequals(hostOf(url), host);
}

bool isSafePathId(const std::string& id) {
    if (id.empty()) return false;
    for (char c : id) {
        // "/", ".", "%" and "?" are refused, so an id stays within one path segment: "a-1_b"
        // passes and "../x" fails at its first character.
        if (!isAsciiAlnum(c) && c != '_' && c != '-') return false;
    }
    return true;
}

} // namespace UrlCheck
