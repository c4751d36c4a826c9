#include "Model/DataManager.h"

VARNHELM_DEFINE_SINGLETON(DataManager)

bool DataManager::init() {
    return true;
}

void DataManager::clearLogin() {}

void DataManager::clearQueues() {}

void DataManager::clearUnionChatItems() {}
