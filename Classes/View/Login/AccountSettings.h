#pragma once
// Settings of the settings pages with their defaults kept here: the host of the terms web
// server, whose chat-rule and terms pages are served over HTTP on port 8080.

#include <string>

namespace AccountSettings {

constexpr int kTermsWebServerPort = 8080;

const std::string& termsWebServerHost();
// An empty host restores the default.
void setTermsWebServerHost(const std::string& host);
// "http://<host>:8080<path>".
std::string termsPageUrl(const std::string& path);

} // namespace AccountSettings
