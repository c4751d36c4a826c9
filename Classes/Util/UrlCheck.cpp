#include "Util/UrlCheck.h"

#include <boost/algorithm/string/predicate.hpp>

#include <cctype>

namespace UrlCheck {

std::string hostOf(const std::string& url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return std::string();
    const std::size_t start = scheme + 3;
    const std::size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::size_t at = authority.rfind('@');
    if (at != std::string::npos) authority.erase(0, at + 1);
    const std::size_t colon = authority.find(':');
    if (colon != std::string::npos) authority.erase(colon);
    for (char& c : authority) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return authority;
}

bool isHttps(const std::string& url) {
    return boost::istarts_with(url, "https://") && !hostOf(url).empty();
}

bool isHttpsOnHost(const std::string& url, const std::string& host) {
    return isHttps(url) && !host.empty() && boost::iequals(hostOf(url), host);
}

bool isSafePathId(const std::string& id) {
    if (id.empty()) return false;
    for (char c : id) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (!(u < 0x80 && std::isalnum(u)) && c != '_' && c != '-') return false;
    }
    return true;
}

} // namespace UrlCheck
