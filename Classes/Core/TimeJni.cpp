/*
 * Asks the Java side for the time zone offset through the JNI bridge.
 */
#include "Core/TimeJni.h"

#include "Core/JniBridge.h"

int64_t TimeJni::getTimeZoneRawOffset() {
    return jni::callStaticLong(java::kTimeUtilClass, "getTimeZoneRawOffset", 0);
}
