#pragma once
// Install attribution. The attribution service gets a random install id of its own, never the
// login passport, so a leak on its side cannot log anyone in.

#include <string>

#include "Java/JniTypes.h"

class JavaEnv;

class AppsFlyerJni {
public:
    // Hands the install id to the attribution service as its user id.
    static void saveNativeUUID();
    // The install id, made from the system's entropy on first need and kept as the protected
    // string "cached_install_id".
    static std::string getInstallId();
    // A fresh random UUID (version 4) in its usual text form.
    static std::string makeRandomUuid();
};

// Native callback of "com/hollowmere/varnhelm/AppsFlyerUtil": the install id as a Java string.
extern "C" jstring Java_com_hollowmere_varnhelm_AppsFlyerUtil_getUUID(JavaEnv* env, jclass clazz);
