/*
 * Defines the singleton and an init that always reports success.
 */
#include "Net/NetHttpManager.h"

VARNHELM_DEFINE_SINGLETON(NetHttpManager)

bool NetHttpManager::init() {
    return true;
}
