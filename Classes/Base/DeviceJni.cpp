#include "Base/DeviceJni.h"

#include "Base/JniBridge.h"

int DeviceJni::getDpi() {
    return jni::callStaticInt(java::kDeviceUtilClass, "getDpi", 0);
}

bool DeviceJni::isNetworkAvailable() {
    return jni::callStaticBoolean(java::kDeviceUtilClass, "isNetworkAvailable", false);
}
