#include "View/Login/AccountSettings.h"

namespace {

const char* const kDefaultTermsWebServerHost = "terms.varnhelm.example";

std::string& current() {
    static std::string host = kDefaultTermsWebServerHost;
    return host;
}

} // namespace

namespace AccountSettings {

const std::string& termsWebServerHost() {
    return current();
}

void setTermsWebServerHost(const std::string& host) {
    current() = host.empty() ? std::string(kDefaultTermsWebServerHost) : host;
}

std::string termsPageUrl(const std::string& path) {
    return "http://" + current() + ":" + std::to_string(kTermsWebServerPort) + path;
}

} // namespace AccountSettings
