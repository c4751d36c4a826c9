#include "Util/DeviceUtil.h"

#include "Core/DeviceJni.h"

int DeviceUtil::getDpi() {
    return DeviceJni::getDpi();
}

bool DeviceUtil::isNetworkAvailable() {
    return DeviceJni::isNetworkAvailable();
}
