#include "Model/ConfigManager.h"

VARNHELM_DEFINE_SINGLETON(ConfigManager)

bool ConfigManager::init() {
    return true;
}

void ConfigManager::clear() {}
