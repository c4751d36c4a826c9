#pragma once
// The web server whose pages the game shows in its web view (the report pages), scheme and host,
// https only; its default is kept here. Tests and other deployments set their own.

#include <string>

namespace WebServerSettings {

const std::string& reportWebServer();
// An empty address restores the default.
void setReportWebServer(const std::string& address);
// True when the URL is https on the report web server's host.
bool isReportPageUrl(const std::string& url);

} // namespace WebServerSettings
