#include "View/Widget/AcquireScrollEffectManager.h"

#include "Service/GoodsUtil.h"

VARNHELM_DEFINE_SINGLETON(AcquireScrollEffectManager)

void AcquireScrollEffectManager::addScrollElement(const std::string&, int) {}

void AcquireScrollEffectManager::addScrollElement(int, int) {}

void AcquireScrollEffectManager::installAsGainEffect() {
    GoodsUtil::gainEffect.install(
        [](const std::string& name, int amount) { getInstance()->addScrollElement(name, amount); });
}
