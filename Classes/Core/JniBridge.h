#pragma once
// One place for the static Java calls of the bridge classes: look the method up, convert the
// strings, call, convert the result back, release the local references. A method that cannot
// be found makes the call do nothing and a query return the caller's neutral value.

#include <cstdint>
#include <string>

#include "Java/JavaClasses.h"

namespace jni {

bool hasStaticMethod(const char* className, const char* method, const char* signature);

void callStaticVoid(const char* className, const char* method);
void callStaticVoidDouble(const char* className, const char* method, double value);
int64_t callStaticLong(const char* className, const char* method, int64_t fallback);
std::string callStaticString(const char* className, const char* method, const std::string& fallback);

// Instance calls on the activity object (found through its static getJavaActivity).
bool hasActivityMethod(const char* method, const char* signature);
void callActivityVoid(const char* method);
bool callActivityBoolean(const char* method, bool fallback);

// The preference store's calls: (key[, value]) and the protected (store key, key, value) forms.
int32_t callPrefInt(const char* method, const std::string& key, int32_t value, bool query);
float callPrefFloat(const char* method, const std::string& key, float value, bool query);
bool callPrefBoolean(const char* method, const std::string& key, bool value, bool query);
std::string callPrefString(const char* method, const std::string& key, const std::string& value, bool query);
std::string callPrefSecureString(const char* method, const std::string& storeKey, const std::string& key,
                                 const std::string& value, bool query);

} // namespace jni
