#include "Core/UITexMemoryManager.h"

VARNHELM_DEFINE_SINGLETON(UITexMemoryManager)

bool UITexMemoryManager::init() {
    return true;
}
