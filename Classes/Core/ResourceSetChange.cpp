/*
 * Compares its own clones of the loaded set with the next set, so both lists stay valid while the
 * manager's record changes.
 */
#include "Core/ResourceSetChange.h"

#include "Core/ResourceManager.h"

void ResourceSetChange::prepare(ResourceSetting next) {
    m_loaded = ResourceSetting();
    m_next = std::move(next);
    ResourceManager::getInstance()->getLoadedResourceSetting(m_loaded);
    m_toUnload.clear();
    m_toLoad.clear();
    // With A and B loaded and B and C needed, A is unloaded and C loaded.
    m_loaded.getMoreItems(m_next, m_toUnload);
    m_next.getMoreItems(m_loaded, m_toLoad);
    m_nextToLoad = 0;
    m_unloaded = false;
}

void ResourceSetChange::unloadAll() {
    if (m_unloaded) return;
    m_unloaded = true;
    for (BaseResource* item : m_toUnload) item->unload();
}

BaseResource* ResourceSetChange::takeNextToLoad() {
    if (!hasMoreToLoad()) return nullptr;
    return m_toLoad[m_nextToLoad++];
}
