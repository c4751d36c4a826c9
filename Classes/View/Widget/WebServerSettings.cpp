#include "View/Widget/WebServerSettings.h"

#include "Util/UrlCheck.h"

namespace {

const char* const kDefaultReportWebServer = "https://reports.varnhelm.example";

std::string& current() {
    static std::string address = kDefaultReportWebServer;
    return address;
}

} // namespace

namespace WebServerSettings {

const std::string& reportWebServer() { return current(); }

void setReportWebServer(const std::string& address) {
    current() = address.empty() ? std::string(kDefaultReportWebServer) : address;
}

bool isReportPageUrl(const std::string& url) {
    // The configured server itself must be https, or no page is trusted.
    if (!UrlCheck::isHttps(current())) return false;
    return UrlCheck::isHttpsOnHost(url, UrlCheck::hostOf(current()));
}

} // namespace WebServerSettings
