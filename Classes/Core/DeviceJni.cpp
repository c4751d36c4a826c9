/*
 * Reads device facts through static Java calls, with 0 and false as fallbacks.
 */
#include "Core/DeviceJni.h"

#include "Core/JniBridge.h"

int DeviceJni::getDpi() {
    return jni::callStaticInt(java::kDeviceUtilClass, "getDpi", 0);
}

bool DeviceJni::isNetworkAvailable() {
    return jni::callStaticBoolean(java::kDeviceUtilClass, "isNetworkAvailable", false);
}
