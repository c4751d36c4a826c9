/*
 * Answers, on a desktop, some of the Java calls the engine makes, by registering C++ handlers
 * under the class, method and signature they are looked up by. The preference store is created and
 * installed first; the remaining handlers are small lambdas that return a constant or a value
 * worked out from the environment.
 */
#include "Java/HostJavaClasses.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

#include "Java/FilePrefs.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "Java/PrefStore.h"
#include "base/Log.h"

namespace java {

int hostDpi() { return 320; } // a 720 x 1280 phone screen

long long hostTimeZoneRawOffsetMillis() {
    // The standard-time offset, without daylight saving, as Java's TimeZone.getRawOffset.
    tzset();
    // POSIX timezone counts seconds west of UTC, so the sign is turned: UTC+1 has -3600 and gives
    // 3600000.
    return -static_cast<long long>(timezone) * 1000;
}

// Takes at most three letters after the first underscore: "pt_br.UTF-8" gives "BR". Null, "C" and
// "en_U" give "US", since fewer than two letters are found.
std::string hostCountryCode(const char* lang) {
    std::string country;
    if (lang) {
        const char* underscore = std::strchr(lang, '_');
        if (underscore) {
            for (const char* p = underscore + 1; *p && std::isalpha(static_cast<unsigned char>(*p)) && country.size() < 3; ++p)
                country.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(*p))));
        }
    }
    return country.size() >= 2 ? country : std::string("US");
}

void installHostJavaClasses(const std::string& dataDir) {
    auto prefs = std::make_shared<FilePrefs>(dataDir);
    engine::log("host Java side: preferences in %s", prefs->path().c_str());
    installPrefStore(prefs);

    JavaCallHelper::registerStatic(kDeviceUtilClass, "getDpi", "()I",
                                   [](const JavaCall&) { return JavaValue(hostDpi()); });
    JavaCallHelper::registerStatic(kDeviceUtilClass, "isNetworkAvailable", "()Z",
                                   [](const JavaCall&) { return JavaValue(true); });
    JavaCallHelper::registerStatic(kTimeUtilClass, "getTimeZoneRawOffset", "()J", [](const JavaCall&) {
        return JavaValue::ofLong(hostTimeZoneRawOffsetMillis());
    });
    // LANG is read once, here; the handler keeps its own copy, so later changes to the variable
    // have no effect.
    const std::string country = hostCountryCode(std::getenv("LANG"));
    JavaCallHelper::registerStatic(kEngineHelperClass, "getCurrentCountry", "()Ljava/lang/String;",
                                   [country](const JavaCall&) { return JavaValue(country); });
}

} // namespace java
