#pragma once
// The desktop host's Java side: what a desktop can answer plainly. Everything not registered
// here (web view, quit dialog, text input, social login, push, analytics, links) falls through
// to the neutral result, as on a device without those classes.

#include <string>

namespace java {

// Registers the file-backed preference store in dataDir, device facts (dpi, network), the time
// zone's raw offset and the engine helper's country code. Call once after JavaCallHelper::setJavaVM.
void installHostJavaClasses(const std::string& dataDir);

// The host's answers, for the registrations and their tests.
int hostDpi();
long long hostTimeZoneRawOffsetMillis();
// Letters of the country part of LANG ("en_US.UTF-8" gives "US"); "US" when there is none.
std::string hostCountryCode(const char* lang);

} // namespace java
