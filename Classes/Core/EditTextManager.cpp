#include "Core/EditTextManager.h"

VARNHELM_DEFINE_SINGLETON(EditTextManager)

bool EditTextManager::init() {
    return true;
}
