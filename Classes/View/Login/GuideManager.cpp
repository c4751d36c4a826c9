#include "View/Login/GuideManager.h"

VARNHELM_DEFINE_SINGLETON(GuideManager)

bool GuideManager::init() {
    return true;
}

void GuideManager::triggerSignal(const std::string&) {}

void GuideManager::showGuideType(int) {}
