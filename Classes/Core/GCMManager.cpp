/*
 * Defines the singleton's accessors and an init that simply reports success.
 */
#include "Core/GCMManager.h"

VARNHELM_DEFINE_SINGLETON(GCMManager)

bool GCMManager::init() {
    return true;
}

void GCMManager::checkNeedRegister() {}
