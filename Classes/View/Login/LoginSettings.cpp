#include "View/Login/LoginSettings.h"

namespace {

const char* const kDefaultMaintenanceWebServer = "https://status.varnhelm.example";

std::string& current() {
    static std::string address = kDefaultMaintenanceWebServer;
    return address;
}

} // namespace

namespace LoginSettings {

const std::string& maintenanceWebServer() {
    return current();
}

void setMaintenanceWebServer(const std::string& address) {
    current() = address.empty() ? std::string(kDefaultMaintenanceWebServer) : address;
}

} // namespace LoginSettings
