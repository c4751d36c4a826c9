/*
 * Asks the Java time utility for the offset, with 0 as the fallback.
 */
#include "Base/TimeJni.h"

#include "Base/JniBridge.h"

int64_t TimeJni::getTimeZoneRawOffset() {
    return jni::callStaticLong(java::kTimeUtilClass, "getTimeZoneRawOffset", 0);
}
