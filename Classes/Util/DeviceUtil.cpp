#include "Util/DeviceUtil.h"

#include "Base/DeviceJni.h"

int DeviceUtil::getDpi() {
    return DeviceJni::getDpi();
}

bool DeviceUtil::isNetworkAvailable() {
    return DeviceJni::isNetworkAvailable();
}
