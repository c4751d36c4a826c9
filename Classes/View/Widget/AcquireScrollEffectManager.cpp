/*
 * Turns both kinds of announced gain into one Element and hands it to keep, which appends it and
 * drops the oldest beyond the limit.
 */
#include "View/Widget/AcquireScrollEffectManager.h"

#include "Service/GoodsUtil.h"

VARNHELM_DEFINE_SINGLETON(AcquireScrollEffectManager)

void AcquireScrollEffectManager::addScrollElement(const std::string& text, int amount) { keep({text, -1, amount}); }

void AcquireScrollEffectManager::addScrollElement(int resourceType, int amount) { keep({"", resourceType, amount}); }

void AcquireScrollEffectManager::keep(Element element) {
    m_recent.push_back(std::move(element));
    while (m_recent.size() > kKeptElements) m_recent.pop_front();
}

void AcquireScrollEffectManager::installAsGainEffect() {
    // Gains arriving through this hook carry a name, so they are stored with resource type -1.
    GoodsUtil::gainEffect.install(
        [](const std::string& name, int amount) { getInstance()->addScrollElement(name, amount); });
}
