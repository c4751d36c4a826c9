#pragma once
// Settings of the logon road with their defaults kept here: the operator's maintenance web
// server (scheme and host, no path). Tests and other deployments set their own.

#include <string>

namespace LoginSettings {

const std::string& maintenanceWebServer();
// An empty address restores the default.
void setMaintenanceWebServer(const std::string& address);

} // namespace LoginSettings
