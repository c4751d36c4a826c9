#include "View/Widget/AcquireScrollEffectManager.h"

VARNHELM_DEFINE_SINGLETON(AcquireScrollEffectManager)

void AcquireScrollEffectManager::addScrollElement(const std::string&, int) {}

void AcquireScrollEffectManager::addScrollElement(int, int) {}
