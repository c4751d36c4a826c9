#include "Net/NetSocketManager.h"

VARNHELM_DEFINE_SINGLETON(NetSocketManager)

bool NetSocketManager::init() {
    return true;
}

void NetSocketManager::close() {}
