#include "View/Login/GuideManager.h"

VARNHELM_DEFINE_SINGLETON(GuideManager)

bool GuideManager::init() {
    return true;
}
